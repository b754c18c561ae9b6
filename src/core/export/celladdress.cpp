/*
 * Converts column numbers to and from letters, reads A1 addresses with optional "$" marks, and
 * moves a formula's cell references by a number of rows and columns. parseRef is the one reader of
 * references. parseCellAddress drops its "$" flags, while moveFormula uses them to choose which
 * parts shift. moveFormula scans the formula once, copying quoted runs as they are, passing other
 * single characters through, and trying each run of name characters as a reference.
 */
#include "core/export/celladdress.h"

#include <cctype>

namespace tallyvane::automation {

namespace {

// Characters that make up one token. Every byte at or above 0x80 counts, so a UTF-8 name stays in
// one token and is never split into pieces.
bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == '_' || c == '.' || c == '$' || u >= 0x80;
}

struct ParsedRef {
    bool absoluteColumn = false;
    bool absoluteRow = false;
    CellRef cell;
};

// The whole text must be the reference: an optional "$", one to three letters, an optional "$",
// then one to seven digits, with nothing after. For example, "$D$9" gives column 4 and row 9, both
// absolute.
std::optional<ParsedRef> parseRef(std::string_view text) {
    ParsedRef ref;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '$') {
        ref.absoluteColumn = true;
        ++pos;
    }
    long column = 0;
    std::size_t letters = 0;
    while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos])) != 0) {
        // Letters add up in base 26: "BC" gives 2*26+3 = 55.
        column = column * 26 + (std::toupper(static_cast<unsigned char>(text[pos])) - 'A' + 1);
        ++pos;
        // Stopping at the fourth letter or eighth digit keeps the running totals far inside a
        // long.
        if (++letters > 3) {
            return std::nullopt;
        }
    }
    if (letters == 0) {
        return std::nullopt;
    }
    if (pos < text.size() && text[pos] == '$') {
        ref.absoluteRow = true;
        ++pos;
    }
    long row = 0;
    std::size_t digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) {
        row = row * 10 + (text[pos] - '0');
        ++pos;
        if (++digits > 7) {
            return std::nullopt;
        }
    }
    // The column needs only the upper bound, because at least one letter makes it at least 1.
    // "XFE" is 16385 and fails.
    if (digits == 0 || pos != text.size() || row < 1 || row > kSheetRows ||
        column > kSheetColumns) {
        return std::nullopt;
    }
    ref.cell = {static_cast<int>(row), static_cast<int>(column)};
    return ref;
}

} // namespace

std::string columnLetters(int column) {
    std::string letters;
    while (column > 0) {
        // Subtracting one first is needed because no letter stands for zero. 28 gives rest 1 ("B")
        // and then 1, which gives "A", so the result is "AB". 26 gives "Z" and ends.
        const int rest = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

std::string cellAddress(int row, int column) {
    return columnLetters(column) + std::to_string(row);
}

std::optional<CellRef> parseCellAddress(std::string_view text) {
    const auto ref = parseRef(text);
    if (!ref) {
        return std::nullopt;
    }
    return ref->cell;
}

std::string moveFormula(std::string_view formula, int rows, int columns) {
    std::string out;
    out.reserve(formula.size() + 4);
    std::size_t pos = 0;
    while (pos < formula.size()) {
        const char c = formula[pos];
        if (c == '"' || c == '\'') {
            // A quoted text or sheet name, with doubled quotes inside, copied as it is.
            std::size_t end = pos + 1;
            while (end < formula.size()) {
                if (formula[end] == c) {
                    if (end + 1 < formula.size() && formula[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            // An unclosed quote runs to the end, so the rest of the formula is copied untouched.
            out.append(formula.substr(pos, end - pos));
            pos = end;
            continue;
        }
        if (!isNameChar(c)) {
            out.push_back(c);
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < formula.size() && isNameChar(formula[end])) {
            ++end;
        }
        const std::string_view token = formula.substr(pos, end - pos);
        std::size_t next = end;
        // A "(" after spaces still marks a call. A name such as "LOG10" reads as a reference but
        // is kept as it is.
        while (next < formula.size() && formula[next] == ' ') {
            ++next;
        }
        const bool isCall = next < formula.size() && formula[next] == '(';
        const auto ref = isCall ? std::nullopt : parseRef(token);
        if (!ref) {
            out.append(token);
        } else {
            // The sum is computed in long so that a large offset cannot overflow an int. For
            // example, "B2" moved by -2 rows gives row 0 and becomes "#REF!", while "$B2" moved by
            // 5 columns stays in column B.
            const long row = ref->absoluteRow ? ref->cell.row : long{ref->cell.row} + rows;
            const long column =
                ref->absoluteColumn ? ref->cell.column : long{ref->cell.column} + columns;
            if (row < 1 || row > kSheetRows || column < 1 || column > kSheetColumns) {
                out.append("#REF!");
            } else {
                if (ref->absoluteColumn) {
                    out.push_back('$');
                }
                out.append(columnLetters(static_cast<int>(column)));
                if (ref->absoluteRow) {
                    out.push_back('$');
                }
                out.append(std::to_string(row));
            }
        }
        // Spaces after the token are not skipped here. The next passes copy them one by one.
        pos = end;
    }
    return out;
}

// Parentheses inside either kind of quote do not count, and a doubled quote stays inside its
// quote. ")(" fails at the first ")" even though the depth would end at 0.
bool formulaIsWellFormed(std::string_view formula) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (quote != 0) {
            if (c == quote) {
                if (i + 1 < formula.size() && formula[i + 1] == quote) {
                    ++i;
                } else {
                    quote = 0;
                }
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0) {
                return false;
            }
        }
    }
    return depth == 0 && quote == 0;
}

} // namespace tallyvane::automation
