#include "platform/regfile.h"

#include "platform/text.h"

#include <cctype>
#include <vector>

namespace tallyvane::platform {

namespace {

std::string_view rootTag(RootKey root) {
    return root == RootKey::CurrentUser ? "hkcu:" : "hklm:";
}

// Splits text into lines, joining lines that end in a backslash (hex value lists).
std::vector<std::string> logicalLines(std::string_view text, bool joinContinuations) {
    std::vector<std::string> out;
    std::string current;
    bool continuing = false;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) {
            stop = text.size();
        }
        std::string_view line = text.substr(pos, stop - pos);
        if (continuing) {
            line = trim(line);
        }
        current.append(line);
        const std::string_view t = trim(current);
        continuing = joinContinuations && !t.empty() && t.back() == '\\' &&
                     t.find("=hex") != std::string_view::npos;
        if (continuing) {
            current = std::string(t.substr(0, t.size() - 1));
        } else {
            out.push_back(std::move(current));
            current.clear();
        }
        if (stop >= text.size()) {
            break;
        }
        pos = stop + 1;
        if (text[stop] == '\r' && pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
    if (!current.empty()) {
        out.push_back(std::move(current));
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads a quoted string starting at text[pos] == '"'. Registry Editor files know the
// escapes \\ and \"; Wine files also \n, \r, \t, \a, \b, \e, \f, \v, \xHHHH and octal.
// On success pos stands after the closing quote.
std::optional<std::string> readQuoted(std::string_view text, std::size_t& pos, bool wine) {
    if (pos >= text.size() || text[pos] != '"') {
        return std::nullopt;
    }
    std::string out;
    ++pos;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == '"') {
            return out;
        }
        if (c != '\\' || pos >= text.size()) {
            out.push_back(c);
            continue;
        }
        const char e = text[pos++];
        if (!wine) {
            out.push_back(e == '\\' || e == '"' ? e : '\\');
            if (e != '\\' && e != '"') {
                out.push_back(e);
            }
            continue;
        }
        switch (e) {
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'a':
            out.push_back('\a');
            break;
        case 'b':
            out.push_back('\b');
            break;
        case 'e':
            out.push_back('\x1B');
            break;
        case 'f':
            out.push_back('\f');
            break;
        case 'v':
            out.push_back('\v');
            break;
        case 'x': {
            char32_t cp = 0;
            int digits = 0;
            while (digits < 4 && pos < text.size() && hexValue(text[pos]) >= 0) {
                cp = cp * 16 + static_cast<char32_t>(hexValue(text[pos++]));
                ++digits;
            }
            appendUtf8(out, cp);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                char32_t cp = static_cast<char32_t>(e - '0');
                int digits = 1;
                while (digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7') {
                    cp = cp * 8 + static_cast<char32_t>(text[pos++] - '0');
                    ++digits;
                }
                appendUtf8(out, cp);
            } else {
                out.push_back(e);
            }
        }
    }
    return std::nullopt; // no closing quote
}

std::string hexBytes(std::string_view list) {
    std::string bytes;
    int high = -1;
    for (char c : list) {
        const int v = hexValue(c);
        if (v < 0) {
            high = -1;
            continue;
        }
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    return bytes;
}

std::string stripTrailingNuls(std::string text) {
    while (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

// The value part of "name"=value; nothing for a deletion ("-") or an unknown form.
std::optional<RegistryData::Value> parseValue(std::string_view v, bool wine, bool unicodeHex) {
    using Type = RegistryData::Type;
    v = trim(v);
    std::size_t pos = 0;
    if (!v.empty() && v.front() == '"') {
        if (auto s = readQuoted(v, pos, wine)) {
            return RegistryData::Value{Type::Text, *s};
        }
        return std::nullopt;
    }
    if (v.starts_with("str(2):")) {
        pos = 7;
        if (auto s = readQuoted(v, pos, wine)) {
            return RegistryData::Value{Type::ExpandText, *s};
        }
        return std::nullopt;
    }
    auto fromHex = [&](std::string_view list, Type type) {
        std::string bytes = hexBytes(list);
        std::string text = unicodeHex ? utf16leToUtf8(bytes) : bytes;
        return RegistryData::Value{type, stripTrailingNuls(std::move(text))};
    };
    if (v.starts_with("hex(2):")) {
        return fromHex(v.substr(7), Type::ExpandText);
    }
    if (v.starts_with("hex(1):")) {
        return fromHex(v.substr(7), Type::Text);
    }
    if (v == "-") {
        return std::nullopt;
    }
    return RegistryData::Value{Type::Other, std::string(v)};
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string decodeText(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        return utf16leToUtf8(bytes.substr(2));
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return std::string(bytes.substr(3));
    }
    return std::string(bytes);
}

// Splits `"name"=value` or `@=value`; false for lines of another shape.
bool splitEntry(std::string_view line, bool wine, std::string& name, std::string_view& rest) {
    std::size_t pos = 0;
    if (!line.empty() && line.front() == '@') {
        name.clear();
        pos = 1;
    } else if (auto n = readQuoted(line, pos, wine)) {
        name = *n;
    } else {
        return false;
    }
    if (pos >= line.size() || line[pos] != '=') {
        return false;
    }
    rest = line.substr(pos + 1);
    return true;
}

bool looksLikeDrivePath(const std::string& text) {
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           text[1] == ':' && (text.size() == 2 || text[2] == '\\' || text[2] == '/');
}

} // namespace

std::string registryLookupPath(RootKey root, std::string_view path) {
    std::string out(rootTag(root));
    bool pendingSeparator = false;
    for (char c : path) {
        if (c == '\\') {
            pendingSeparator = out.size() > rootTag(root).size();
            continue;
        }
        if (pendingSeparator) {
            out.push_back('\\');
            pendingSeparator = false;
        }
        out.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c);
    }
    return out;
}

void RegistryData::addKey(RootKey root, std::string_view keyPath) {
    const std::string full = registryLookupPath(root, keyPath);
    // Every ancestor of a key exists too.
    for (std::size_t pos = full.find('\\'); pos != std::string::npos;
         pos = full.find('\\', pos + 1)) {
        keys_.try_emplace(full.substr(0, pos));
    }
    keys_.try_emplace(full);
}

void RegistryData::setValue(RootKey root, std::string_view keyPath, std::string_view name,
                            Value value) {
    addKey(root, keyPath);
    keys_[registryLookupPath(root, keyPath)][asciiLower(name)] = std::move(value);
}

bool RegistryData::addRegFile(std::string_view bytes) {
    const std::string text = decodeText(bytes);
    const std::vector<std::string> lines = logicalLines(text, true);
    std::size_t first = 0;
    while (first < lines.size() && trim(lines[first]).empty()) {
        ++first;
    }
    if (first == lines.size()) {
        return false;
    }
    const std::string_view header = trim(lines[first]);
    bool unicode;
    if (header == "REGEDIT4") {
        unicode = false;
    } else if (header == "Windows Registry Editor Version 5.00") {
        unicode = true;
    } else {
        return false;
    }

    std::optional<std::pair<RootKey, std::string>> current;
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            current.reset();
            const std::size_t close = line.rfind(']');
            if (close == std::string_view::npos || close < 2 || line[1] == '-') {
                continue; // deletions and broken headers open nothing
            }
            const std::string_view full = line.substr(1, close - 1);
            const std::size_t sep = full.find('\\');
            const std::string_view rootName = full.substr(0, sep);
            const std::string_view rest =
                sep == std::string_view::npos ? std::string_view() : full.substr(sep + 1);
            RootKey root;
            if (equalsNoCase(rootName, "HKEY_CURRENT_USER") || equalsNoCase(rootName, "HKCU")) {
                root = RootKey::CurrentUser;
            } else if (equalsNoCase(rootName, "HKEY_LOCAL_MACHINE") ||
                       equalsNoCase(rootName, "HKLM")) {
                root = RootKey::LocalMachine;
            } else {
                continue;
            }
            addKey(root, rest);
            current.emplace(root, std::string(rest));
            continue;
        }
        if (!current) {
            continue;
        }
        std::string name;
        std::string_view rest;
        if (!splitEntry(line, false, name, rest)) {
            continue;
        }
        if (auto value = parseValue(rest, false, unicode)) {
            setValue(current->first, current->second, name, std::move(*value));
        } else if (trim(rest) == "-") {
            keys_[registryLookupPath(current->first, current->second)].erase(asciiLower(name));
        }
    }
    return true;
}

bool RegistryData::addWineFile(std::string_view bytes, RootKey root,
                               const std::function<std::string(const std::string&)>& mapPath) {
    const std::string text = decodeText(bytes);
    const std::vector<std::string> lines = logicalLines(text, true);
    if (lines.empty() || !startsWithNoCase(trim(lines[0]), "WINE REGISTRY Version")) {
        return false;
    }
    std::optional<std::string> current;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            current.reset();
            // Key names escape "\" as "\\"; the name ends at the first unescaped "]".
            std::string key;
            std::size_t pos = 1;
            bool closed = false;
            while (pos < line.size()) {
                const char c = line[pos++];
                if (c == '\\' && pos < line.size()) {
                    key.push_back(line[pos++]);
                } else if (c == ']') {
                    closed = true;
                    break;
                } else {
                    key.push_back(c);
                }
            }
            if (closed) {
                addKey(root, key);
                current = std::move(key);
            }
            continue;
        }
        if (!current) {
            continue;
        }
        std::string name;
        std::string_view rest;
        if (!splitEntry(line, true, name, rest)) {
            continue;
        }
        if (auto value = parseValue(rest, true, true)) {
            if (mapPath && value->type != Type::Other && looksLikeDrivePath(value->text)) {
                value->text = mapPath(value->text);
            }
            setValue(root, *current, name, std::move(*value));
        }
    }
    return true;
}

namespace {

class DataKey final : public RegistryKey {
public:
    explicit DataKey(std::map<std::string, RegistryData::Value> values)
        : values_(std::move(values)) {}

    bool hasValue(std::string_view name) const override {
        return values_.count(asciiLower(name)) != 0;
    }

    std::optional<std::string> readText(std::string_view name) const override {
        const auto it = values_.find(asciiLower(name));
        if (it == values_.end() || it->second.type == RegistryData::Type::Other) {
            return std::nullopt;
        }
        return it->second.text;
    }

private:
    std::map<std::string, RegistryData::Value> values_;
};

} // namespace

std::unique_ptr<RegistryKey> RegistryData::open(RootKey root, std::string_view path,
                                                std::uint32_t /*access*/) const {
    const auto it = keys_.find(registryLookupPath(root, path));
    if (it == keys_.end()) {
        return nullptr;
    }
    return std::make_unique<DataKey>(it->second);
}

std::string wineToHostPath(const std::filesystem::path& prefix, const std::string& windowsPath) {
    namespace fs = std::filesystem;
    if (!looksLikeDrivePath(windowsPath)) {
        return windowsPath;
    }
    const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0])));
    std::error_code ec;
    fs::path base = prefix / "dosdevices" / std::string{drive, ':'};
    if (!fs::exists(base, ec)) {
        if (drive != 'c') {
            return windowsPath;
        }
        base = prefix / "drive_c";
    }
    const fs::path resolved = fs::weakly_canonical(base, ec);
    if (!ec) {
        base = resolved;
    }
    std::string_view rest = std::string_view(windowsPath).substr(2);
    const bool trailing = !rest.empty() && (rest.back() == '\\' || rest.back() == '/');
    std::size_t pos = 0;
    while (pos < rest.size()) {
        std::size_t stop = rest.find_first_of("\\/", pos);
        if (stop == std::string_view::npos) {
            stop = rest.size();
        }
        const std::string part(rest.substr(pos, stop - pos));
        pos = stop + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        fs::path next = base / part;
        if (!fs::exists(next, ec)) {
            const std::string wanted = toUpper(part);
            for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
                if (toUpper(it->path().filename().string()) == wanted) {
                    next = it->path();
                    break;
                }
            }
        }
        base = next;
    }
    std::string out = base.string();
    if (trailing && (out.empty() || out.back() != '/')) {
        out.push_back('/');
    }
    return out;
}

} // namespace tallyvane::platform
