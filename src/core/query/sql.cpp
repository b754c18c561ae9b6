/*
 * Turns a statement of the query subset into tokens and then into an SqlStatement. Lexer walks the
 * text once, one character at a time, records where each token starts, and stops after the first
 * End or Invalid token. Parser then follows the grammar top-down over that list with one cursor.
 * Any mismatch throws a QueryError, built by queryErrorMessage from the token at the cursor.
 * parseStatement runs the two stages in that order, and tokenize exposes the first alone.
 */
#include "core/query/sql.h"

#include "core/platform/text.h"

namespace tallyvane {

namespace {

// The six ASCII white-space characters; anything else, including non-ASCII bytes, starts or
// continues a token.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Bytes at or above 0x80 count as word bytes, so every byte of a multi-byte UTF-8 character stays
// inside the word and a name such as Größe is one Word token.
bool isWordByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '_' ||
           b >= 0x80;
}

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // Line and column are taken after the blanks, so each token reports where its first character
    // stands. The list always ends in exactly one End or Invalid token, and the parser relies on
    // that to stop.
    std::vector<SqlToken> run() {
        std::vector<SqlToken> tokens;
        for (;;) {
            skipBlanks();
            SqlToken token;
            token.line = line_;
            token.column = column_;
            if (pos_ >= text_.size()) {
                token.kind = SqlToken::Kind::End;
                tokens.push_back(std::move(token));
                return tokens;
            }
            const std::size_t start = pos_;
            // No token may start at or past byte 65536. The rest of the text, cut to 64 by
            // platform::firstCharacters, is reported and lexing stops.
            if (start >= kMaxStatementBytes) {
                tokens.push_back(tooLong(std::move(token), text_.substr(start)));
                return tokens;
            }
            const char c = text_[pos_];
            if (c == '"' || c == '\'') {
                readLiteral(token, c);
            } else if (isWordByte(c)) {
                while (pos_ < text_.size() && isWordByte(text_[pos_])) {
                    advance();
                }
                token.kind = SqlToken::Kind::Word;
            } else {
                // Any other single character, such as a comma, a semicolon or an equals sign,
                // becomes Other; no grammar rule accepts Other, so the parser fails on it.
                token.kind = c == '*'   ? SqlToken::Kind::Star
                             : c == '(' ? SqlToken::Kind::LeftParen
                             : c == ')' ? SqlToken::Kind::RightParen
                                        : SqlToken::Kind::Other;
                advance();
            }
            token.text = std::string(text_.substr(start, pos_ - start));
            // A token may end exactly at the limit but not past it: a 10-byte word starting at
            // byte 65530 ends at 65540 and is replaced by a too-long token carrying the word's own
            // text.
            if (pos_ > kMaxStatementBytes) {
                const std::string written = token.text;
                token = tooLong(std::move(token), written);
            }
            // An Invalid token, from an unclosed literal or the length limit, ends the list in
            // place of End.
            const bool last = token.kind == SqlToken::Kind::Invalid;
            tokens.push_back(std::move(token));
            if (last) {
                return tokens;
            }
        }
    }

private:
    // Keeps the token's line and column and clears any literal value gathered so far, so only the
    // error and the shortened text remain.
    static SqlToken tooLong(SqlToken token, std::string_view text) {
        token.kind = SqlToken::Kind::Invalid;
        token.error = "statement too long";
        token.text = std::string(platform::firstCharacters(text, 64));
        token.value.clear();
        return token;
    }

    // Moves past one character (a whole UTF-8 sequence), keeping line and column.
    void advance() {
        // Only a line feed starts a new line; a carriage return before it counts as one column,
        // which the line feed then resets.
        if (text_[pos_] == '\n') {
            ++line_;
            column_ = 1;
            ++pos_;
            return;
        }
        // Column counts characters, not bytes: the whole sequence whose length
        // platform::sequenceLength gives is passed for one column.
        pos_ += platform::sequenceLength(text_, pos_);
        ++column_;
    }

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            advance();
        }
    }

    // Reads from the opening quote to the matching closing one; the other quote character is
    // ordinary content, and line feeds inside still advance the line count.
    void readLiteral(SqlToken& token, char quote) {
        advance(); // the opening quote
        for (;;) {
            // Reaching the end without a closing quote makes the token Invalid, and its text runs
            // from the quote to the end of the statement.
            if (pos_ >= text_.size()) {
                token.kind = SqlToken::Kind::Invalid;
                token.error = "syntax error";
                return;
            }
            if (text_[pos_] == quote) {
                // For the literal 'it''s' the value becomes it''s.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
                    // A doubled quote does not end the literal; both stay in the value.
                    token.value.append(2, quote);
                    advance();
                    advance();
                    continue;
                }
                advance();
                token.kind = SqlToken::Kind::Literal;
                return;
            }
            // Copies one whole character at a time, so a multi-byte sequence is never split.
            const std::size_t from = pos_;
            advance();
            token.value.append(text_.substr(from, pos_ - from));
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

class Parser {
public:
    explicit Parser(std::vector<SqlToken> tokens) : tokens_(std::move(tokens)) {}

    SqlStatement run() {
        SqlStatement statement;
        keyword("SELECT");
        expect(SqlToken::Kind::Star);
        keyword("FROM");
        statement.table = expect(SqlToken::Kind::Word);
        // WHERE, AND and ORDER are recognised only as Word tokens, in any letter case; both
        // clauses are optional.
        if (atKeyword("WHERE")) {
            ++pos_;
            statement.conditions.push_back(predicate());
            while (atKeyword("AND")) {
                ++pos_;
                statement.conditions.push_back(predicate());
            }
        }
        if (atKeyword("ORDER")) {
            ++pos_;
            keyword("BY");
            statement.orderBy = expect(SqlToken::Kind::Word);
        }
        // Anything left after the statement, such as a trailing semicolon, fails here.
        expect(SqlToken::Kind::End);
        return statement;
    }

private:
    // The stored pattern is the literal's value without its quotes; the column token is kept
    // whole, with its line and column.
    SqlPredicate predicate() {
        SqlPredicate p;
        keyword("UPPER");
        expect(SqlToken::Kind::LeftParen);
        p.column = expect(SqlToken::Kind::Word);
        expect(SqlToken::Kind::RightParen);
        keyword("LIKE");
        p.pattern = expect(SqlToken::Kind::Literal).value;
        return p;
    }

    const SqlToken& current() const { return tokens_[pos_]; }

    bool atKeyword(std::string_view word) const {
        return current().kind == SqlToken::Kind::Word &&
               platform::equalsNoCase(current().text, word);
    }

    // An Invalid token reports its own error, so an overlong statement reads "statement too long"
    // rather than a syntax error. For SELECT * FROM t WHERE x the failing token is x at column 23,
    // giving " syntax error at line : 1, Column: 23, token: x".
    [[noreturn]] void fail() const {
        const SqlToken& at = current();
        throw QueryError(
            queryErrorMessage(at.kind == SqlToken::Kind::Invalid ? at.error : "syntax error", at));
    }

    void keyword(std::string_view word) {
        if (!atKeyword(word)) {
            fail();
        }
        ++pos_;
    }

    // Returns a reference into tokens_; run copies what it keeps into the statement.
    const SqlToken& expect(SqlToken::Kind kind) {
        if (current().kind != kind) {
            fail();
        }
        // The End token is never passed, so the parser never reads beyond the list.
        return kind == SqlToken::Kind::End ? current() : tokens_[pos_++];
    }

    std::vector<SqlToken> tokens_;
    std::size_t pos_ = 0;
};

} // namespace

std::vector<SqlToken> tokenize(std::string_view text) {
    return Lexer(text).run();
}

SqlStatement parseStatement(std::string_view text) {
    return Parser(tokenize(text)).run();
}

// The token text is used as it stands; a too-long token's text was already cut to 64 by the lexer.
std::string queryErrorMessage(std::string_view message, const SqlToken& at) {
    std::string out = " ";
    out += message;
    out += " at line : ";
    out += std::to_string(at.line);
    out += ", Column: ";
    out += std::to_string(at.column);
    out += ", token: ";
    out += at.text;
    return out;
}

} // namespace tallyvane
