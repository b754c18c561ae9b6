// The SQL subset the inventory queries understand, read into a statement.
//
//   statement := SELECT * FROM table [WHERE predicate {AND predicate}] [ORDER BY column]
//   predicate := UPPER ( column ) LIKE literal
//
// Keywords and UPPER in any letter case; literals between double or single quotes, a
// doubled closing quote staying in the value; no escape character.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// A statement that cannot be compiled. The message has the form
// " syntax error at line : 1, Column: 12, token: C" (note the leading space).
class QueryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Statements longer than this are refused with a query error.
inline constexpr std::size_t kMaxStatementBytes = 64 * 1024;

struct SqlToken {
    enum class Kind { Word, Literal, Star, LeftParen, RightParen, Other, End, Invalid };
    Kind kind = Kind::End;
    std::string text;  // as written (a literal with its quotes)
    std::string value; // a literal's value
    int line = 1;      // counted from 1
    int column = 1;    // counted from 1, in characters
    std::string error; // for Invalid: what is wrong ("syntax error", "statement too long")
};

struct SqlPredicate {
    SqlToken column;     // the column under UPPER
    std::string pattern; // the LIKE pattern
};

struct SqlStatement {
    SqlToken table;
    std::vector<SqlPredicate> conditions; // all must hold
    std::optional<SqlToken> orderBy;
};

// Splits a statement into tokens; the last one is End or Invalid.
std::vector<SqlToken> tokenize(std::string_view text);

// Reads a statement; throws QueryError naming the first token that does not fit.
SqlStatement parseStatement(std::string_view text);

// " <message> at line : <line>, Column: <column>, token: <token text>"
std::string queryErrorMessage(std::string_view message, const SqlToken& at);

} // namespace tallyvane
