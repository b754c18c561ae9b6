// LIKE patterns: "%" stands for any run of characters (also none), "_" for exactly one
// character (a whole UTF-8 sequence); every other character only for itself, compared
// exactly. There is no escape character. A pattern matches the whole value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

class LikePattern {
public:
    explicit LikePattern(std::string_view pattern);

    bool matches(std::string_view value) const;

    // Whether every value matches (the pattern is made of "%" only).
    bool matchesEverything() const { return matchesEverything_; }

    // For a pattern of the shape "%text%" (text without wildcards): text. Such a
    // pattern holds exactly when the value contains text. Empty for other shapes.
    std::optional<std::string_view> containedText() const;

private:
    // A stretch of the pattern between two "%": literal text and single-character
    // wildcards. pieces alternates literal runs and runs of "_", starting with a literal
    // (possibly empty).
    struct Segment {
        std::vector<std::string> literals; // literals[i] precedes anyRuns[i]
        std::vector<std::size_t> anyRuns;  // number of "_" after literals[i]
        std::size_t minBytes = 0;
        bool plain() const { return anyRuns.empty(); }
    };

    static Segment makeSegment(std::string_view text);
    // Matches seg at value[pos...]; on success sets end past the match.
    static bool matchAt(const Segment& seg, std::string_view value, std::size_t pos,
                        std::size_t& end);
    // The leftmost match of seg starting at or after pos.
    static bool findFrom(const Segment& seg, std::string_view value, std::size_t pos,
                         std::size_t& end);

    bool anchoredStart_ = true;
    bool anchoredEnd_ = true;
    bool matchesEverything_ = false;
    std::vector<Segment> segments_;
    std::size_t minBytes_ = 0;
};

} // namespace tallyvane
