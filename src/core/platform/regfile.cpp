/*
 * Builds an in-memory registry tree from Registry Editor export files and Wine registry files, and
 * hands out read-only keys from it. Both parsers decode the text by its leading mark and join hex
 * continuation lines through logicalLines. Each header line then opens or creates a key through
 * ensureKey, and each "name"=value line stores a typed value under its lower-cased name. A text
 * value from a Wine file that holds a drive path also keeps a shared mapping supplied by the
 * caller, and that mapping is applied at every read. open walks the tree by lower-cased key names
 * and returns a DataKey that shares ownership of the whole tree.
 */
#include "core/platform/regfile.h"

#include "core/platform/text.h"

#include <cctype>
#include <map>
#include <memory>
#include <vector>

namespace tallyvane::platform {

namespace {

// Splits text into lines, joining lines that end in a backslash (hex value lists).
// Each continuation is appended in place, so a long value costs time linear in its size.
std::vector<std::string> logicalLines(std::string_view text, bool joinContinuations) {
    std::vector<std::string> out;
    std::string current;
    bool continuing = false;
    bool hasHex = false; // whether the logical line so far holds "=hex"
    std::size_t pos = 0;
    // The loop runs once more at the end of the text, so empty text gives one empty line, and text
    // that ends in a line end gives an empty last line.
    while (pos <= text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) {
            stop = text.size();
        }
        std::string_view line = text.substr(pos, stop - pos);
        if (continuing) {
            line = trim(line);
        }
        // Only the seam and the new text can hold a new "=hex".
        const std::size_t searchFrom = current.size() >= 3 ? current.size() - 3 : 0;
        current.append(line);
        // hasHex stays set once it is found, so a later continuation line without the marker still
        // joins. Backing up three characters catches a marker split across the seam, such as "=he"
        // followed by a line starting with "x".
        hasHex = hasHex || current.find("=hex", searchFrom) != std::string::npos;
        const std::string_view t = trim(current);
        // Only a line with a hex value joins the next one, so a quoted string that ends in a
        // backslash stays a single line.
        continuing = joinContinuations && hasHex && !t.empty() && t.back() == '\\';
        if (continuing) {
            // Leading blanks and the final backslash, together with any blanks before it, are cut
            // from current: `  "a"=hex:01,\` becomes `"a"=hex:01,`.
            const std::size_t lead = static_cast<std::size_t>(t.data() - current.data());
            current.resize(lead + t.size() - 1);
            if (lead > 0) {
                current.erase(0, lead);
            }
        } else {
            out.push_back(std::move(current));
            current.clear();
            hasHex = false;
        }
        if (stop >= text.size()) {
            break;
        }
        pos = stop + 1;
        if (text[stop] == '\r' && pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
    // A continuation on the last line leaves text in current, and that text is kept as a final
    // line.
    if (!current.empty()) {
        out.push_back(std::move(current));
    }
    return out;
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
            // Up to four hex digits form one code point, which is written as UTF-8; \x41 gives A.
            while (digits < 4 && pos < text.size() && hexDigitValue(text[pos]) >= 0) {
                cp = cp * 16 + static_cast<char32_t>(hexDigitValue(text[pos++]));
                ++digits;
            }
            appendUtf8(out, cp);
            break;
        }
        default:
            // One to three octal digits form one code point: \101 is 1×64 + 0×8 + 1 = 65, an A.
            // Any other escaped character stands for itself.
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

// Pairs hex digits into bytes. Any other character, such as a comma, drops a half-read pair, so
// "41,4,42" gives two bytes, 0x41 and 0x42, and the lone 4 is lost.
std::string hexBytes(std::string_view list) {
    std::string bytes;
    int high = -1;
    for (char c : list) {
        const int v = hexDigitValue(c);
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

// Every trailing zero character is removed, so "ab" followed by two zero bytes becomes "ab"; zeros
// inside the text stay.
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
        // Only the first quoted string counts, and any text after its closing quote is ignored.
        if (auto s = readQuoted(v, pos, wine)) {
            return RegistryData::Value{Type::Text, *s};
        }
        return std::nullopt;
    }
    // The quote of an expandable string starts right after the seven-character prefix.
    if (v.starts_with("str(2):")) {
        pos = 7;
        if (auto s = readQuoted(v, pos, wine)) {
            return RegistryData::Value{Type::ExpandText, *s};
        }
        return std::nullopt;
    }
    auto fromHex = [&](std::string_view list, Type type) {
        std::string bytes = hexBytes(list);
        // With unicodeHex set, the bytes are read as UTF-16LE and become UTF-8 before the trailing
        // zeros are stripped.
        std::string text = unicodeHex ? utf16leToUtf8(bytes) : bytes;
        return RegistryData::Value{type, stripTrailingNuls(std::move(text))};
    };
    if (v.starts_with("hex(2):")) {
        return fromHex(v.substr(7), Type::ExpandText);
    }
    if (v.starts_with("hex(1):")) {
        return fromHex(v.substr(7), Type::Text);
    }
    // A deletion gives nothing, and so does a broken quoted form; addRegFile tells the two apart
    // by checking for "-" again.
    if (v == "-") {
        return std::nullopt;
    }
    // Any other form is kept as its raw text with type Other, which DataKey::readText never
    // returns.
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
    // "@" names the default value, which is stored under the empty name. The "=" must follow the
    // name directly, so a line like "a" =1 is rejected.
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

// A letter and a colon, either alone or followed by a separator: "C:", "c:\x" and "D:/y" match,
// but "C:x" does not.
bool looksLikeDrivePath(const std::string& text) {
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           text[1] == ':' && (text.size() == 2 || text[2] == '\\' || text[2] == '/');
}

} // namespace

struct RegistryData::Node {
    // A text value that holds a drive path of a Wine prefix, with the mapping that
    // turns it into a path here when it is read.
    struct Stored {
        Value value;
        std::shared_ptr<const PathMapper> mapPath;
    };

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Takes the subtree apart without recursion: a key may be nested thousands deep.
    ~Node() {
        std::vector<std::unique_ptr<Node>> pending;
        const auto release = [&pending](Node& node) {
            for (auto& entry : node.children) {
                pending.push_back(std::move(entry.second));
            }
            node.children.clear();
        };
        release(*this);
        // Each popped child hands its own children to pending before it is destroyed, so
        // destroying it never recurses.
        while (!pending.empty()) {
            std::unique_ptr<Node> node = std::move(pending.back());
            pending.pop_back();
            release(*node);
        }
    }

    // Both maps are keyed by names lowered with asciiLower, so two names that differ only in
    // letter case share one entry.
    std::map<std::string, std::unique_ptr<Node>, std::less<>> children; // by lower-case name
    std::map<std::string, Stored, std::less<>> values;                  // by lower-case name
};

namespace {

// Calls visit for each key name of a path ("\" between names, empty names skipped),
// lower-cased for lookup.
template <typename Visit>
void forEachKeyName(std::string_view path, Visit visit) {
    std::string name;
    std::size_t pos = 0;
    while (pos < path.size()) {
        std::size_t stop = path.find('\\', pos);
        if (stop == std::string_view::npos) {
            stop = path.size();
        }
        // Leading, trailing and repeated backslashes give empty names, which are skipped, so
        // `\a\\b\` visits a and then b. Returning false from visit stops the walk.
        if (stop > pos) {
            name = asciiLower(path.substr(pos, stop - pos));
            if (!visit(name)) {
                return;
            }
        }
        pos = stop + 1;
    }
}

} // namespace

RegistryData::RegistryData()
    : currentUser_(std::make_shared<Node>()), localMachine_(std::make_shared<Node>()) {}

RegistryData::~RegistryData() = default;

bool RegistryData::empty() const {
    return currentUser_->children.empty() && currentUser_->values.empty() &&
           localMachine_->children.empty() && localMachine_->values.empty();
}

RegistryData::Node& RegistryData::ensureKey(RootKey root, std::string_view keyPath) {
    // Every ancestor of a key exists too.
    Node* node = root == RootKey::CurrentUser ? currentUser_.get() : localMachine_.get();
    forEachKeyName(keyPath, [&node](const std::string& name) {
        auto it = node->children.find(name);
        if (it == node->children.end()) {
            it = node->children.emplace(name, std::make_unique<Node>()).first;
        }
        node = it->second.get();
        return true;
    });
    return *node;
}

void RegistryData::addKey(RootKey root, std::string_view keyPath) {
    (void)ensureKey(root, keyPath);
}

void RegistryData::setValue(RootKey root, std::string_view keyPath, std::string_view name,
                            Value value) {
    // Replaces any earlier value with the same name, and drops any path mapping that value had.
    ensureKey(root, keyPath).values[asciiLower(name)] = Node::Stored{std::move(value), nullptr};
}

bool RegistryData::addRegFile(std::string_view bytes) {
    const std::string text = decodeText(bytes);
    const std::vector<std::string> lines = logicalLines(text, true);
    // Blank lines before the header are allowed; the first other line must be exactly one of the
    // two headers.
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
        // Version 5 files hold hex text values as UTF-16LE, while REGEDIT4 hex values are taken as
        // bytes without conversion.
        unicode = true;
    } else {
        return false;
    }

    Node* current = nullptr;
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            // Each header closes the previous key first, so the entries that follow a skipped
            // header are ignored until the next valid header.
            current = nullptr;
            // The last "]" ends the name, so a "]" inside the name is kept; "[]" fails the close <
            // 2 test.
            const std::size_t close = line.rfind(']');
            if (close == std::string_view::npos || close < 2 || line[1] == '-') {
                continue; // deletions and broken headers open nothing
            }
            const std::string_view full = line.substr(1, close - 1);
            const std::size_t sep = full.find('\\');
            // Without a backslash the whole text is the root name and rest is empty, so the root
            // itself is opened: [HKCU] opens the current-user root.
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
            current = &ensureKey(root, rest);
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
        // A later line for the same name overwrites an earlier one, and "name"=- removes the
        // value. A broken quoted value also gives nothing and is just skipped.
        if (auto value = parseValue(rest, false, unicode)) {
            current->values[asciiLower(name)] = Node::Stored{std::move(*value), nullptr};
        } else if (trim(rest) == "-") {
            current->values.erase(asciiLower(name));
        }
    }
    return true;
}

bool RegistryData::addWineFile(std::string_view bytes, RootKey root, PathMapper mapPath) {
    const std::string text = decodeText(bytes);
    const std::vector<std::string> lines = logicalLines(text, true);
    // The Wine marker must be on the very first logical line; unlike in Registry Editor files,
    // blank lines before it are not skipped.
    if (lines.empty() || !startsWithNoCase(trim(lines[0]), "WINE REGISTRY Version")) {
        return false;
    }
    // One mapping object is shared by every drive-path value from this file; with no mapping those
    // values read as they are stored.
    const auto mapper = mapPath ? std::make_shared<const PathMapper>(std::move(mapPath)) : nullptr;
    Node* current = nullptr;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            current = nullptr;
            // Key names escape "\" as "\\"; the name ends at the first unescaped "]".
            std::string key;
            std::size_t pos = 1;
            bool closed = false;
            while (pos < line.size()) {
                const char c = line[pos++];
                // A backslash makes the next character literal. "\\" therefore adds one backslash,
                // which forEachKeyName then treats as a separator, and "\]" does not end the name.
                // Any text after the closing "]" is ignored.
                if (c == '\\' && pos < line.size()) {
                    key.push_back(line[pos++]);
                } else if (c == ']') {
                    closed = true;
                    break;
                } else {
                    key.push_back(c);
                }
            }
            // A header with no closing "]" opens nothing, and its entries are skipped.
            if (closed) {
                current = &ensureKey(root, key);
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
        // A "-" value is skipped here and never removes an earlier value. Hex values from Wine
        // files are always read as UTF-16LE.
        if (auto value = parseValue(rest, true, true)) {
            // Only text values shaped like "C:\..." get the mapping; the test looks at the stored
            // text, while the mapping itself runs later, at each read.
            const bool drivePath = value->type != Type::Other && looksLikeDrivePath(value->text);
            current->values[asciiLower(name)] =
                Node::Stored{std::move(*value), drivePath ? mapper : nullptr};
        }
    }
    return true;
}

namespace {

// An open key shares the tree it was opened in, so it stays valid on its own.
class DataKey final : public RegistryKey {
public:
    explicit DataKey(std::shared_ptr<const RegistryData::Node> node) : node_(std::move(node)) {}

    // True for every stored value, including values of type Other that readText does not return.
    bool hasValue(std::string_view name) const override {
        return node_->values.count(asciiLower(name)) != 0;
    }

    std::optional<std::string> readText(std::string_view name) const override {
        const auto it = node_->values.find(asciiLower(name));
        if (it == node_->values.end() || it->second.value.type == RegistryData::Type::Other) {
            return std::nullopt;
        }
        // A drive-path value goes through the mapping on every read; the stored text itself never
        // changes.
        if (it->second.mapPath) {
            return (*it->second.mapPath)(it->second.value.text);
        }
        return it->second.value.text;
    }

private:
    std::shared_ptr<const RegistryData::Node> node_;
};

} // namespace

std::unique_ptr<RegistryKey> RegistryData::open(RootKey root, std::string_view path,
                                                std::uint32_t /*access*/) const {
    const std::shared_ptr<Node>& tree = root == RootKey::CurrentUser ? currentUser_ : localMachine_;
    const Node* node = tree.get();
    // The walk stops at the first missing name, and an empty path opens the root.
    forEachKeyName(path, [&node](const std::string& name) {
        const auto it = node->children.find(name);
        node = it == node->children.end() ? nullptr : it->second.get();
        return node != nullptr;
    });
    if (node == nullptr) {
        return nullptr;
    }
    // An aliasing shared_ptr owns the whole tree while pointing at this node, so the key stays
    // valid even after this RegistryData is destroyed.
    return std::make_unique<DataKey>(std::shared_ptr<const Node>(tree, node));
}

std::string wineToHostPath(const std::filesystem::path& prefix, const std::string& windowsPath) {
    namespace fs = std::filesystem;
    // Windows paths have at most 32,767 characters; a longer text names nothing, and
    // resolving it folder by folder would cost time growing with the square of its length.
    constexpr std::size_t kLongestWindowsPath = 32767;
    if (!looksLikeDrivePath(windowsPath) || windowsPath.size() > kLongestWindowsPath) {
        return windowsPath;
    }
    const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0])));
    std::error_code ec;
    // The drive's link under dosdevices is tried first. Only drive C falls back to drive_c when
    // that link is missing; any other drive comes back unchanged.
    fs::path base = prefix / "dosdevices" / std::string{drive, ':'};
    if (!fs::exists(base, ec)) {
        if (drive != 'c') {
            return windowsPath;
        }
        base = prefix / "drive_c";
    }
    // Resolves the drive link to its target where that works; on error the unresolved path is
    // kept.
    const fs::path resolved = fs::weakly_canonical(base, ec);
    if (!ec) {
        base = resolved;
    }
    std::string_view rest = std::string_view(windowsPath).substr(2);
    const bool trailing = !rest.empty() && (rest.back() == '\\' || rest.back() == '/');
    // ".." goes back one folder, as Windows does, and never above the drive's root.
    std::size_t depth = 0;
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
        if (part == "..") {
            // depth counts the names added below the drive root, so "C:\..\x" gives x in the
            // drive's root and never reaches the prefix.
            if (depth > 0) {
                base = base.parent_path();
                --depth;
            }
            continue;
        }
        ++depth;
        fs::path next = base / part;
        // A name that does not exist as written is compared against the folder's entries without
        // regard to letter case. With no match it is appended as written, and the later names
        // follow it: "C:\windows\FOO" gives the drive root's Windows/FOO when only a folder
        // Windows exists.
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
    // A separator at the end of the input gives a "/" at the end of the output.
    if (trailing && (out.empty() || out.back() != '/')) {
        out.push_back('/');
    }
    return out;
}

} // namespace tallyvane::platform
