#include "core/platform/wildcard.h"

#include "core/platform/text.h"

namespace tallyvane::platform {

namespace {

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// Matches an upper-cased pattern against an upper-cased name; "?" takes one whole
// UTF-8 character. Iterative, with one back-tracking point per "*", so the cost stays
// proportional to name length times pattern length.
bool globMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
            continue;
        }
        if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += sequenceLength(name, n);
            continue;
        }
        if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
            continue;
        }
        if (starP == std::string_view::npos) {
            return false;
        }
        p = starP + 1;
        starN += sequenceLength(name, starN);
        n = starN;
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

WildcardPattern::WildcardPattern(std::string_view pattern)
    : text_(pattern), upper_(toUpper(pattern)) {
    if (!upper_.empty() && upper_.front() == '*') {
        const std::string_view rest = std::string_view(upper_).substr(1);
        if (rest.find_first_of("*?") == std::string_view::npos && isAscii(rest)) {
            suffixOnly_ = true;
            asciiSuffix_ = rest;
        }
    }
}

bool WildcardPattern::matches(std::string_view name) const {
    if (suffixOnly_ && name.size() >= asciiSuffix_.size()) {
        const std::string_view tail = name.substr(name.size() - asciiSuffix_.size());
        // An ASCII tail is a run of whole characters whose capitals are ASCII too, so
        // comparing it byte by byte is the same as comparing the upper-cased name.
        if (isAscii(tail)) {
            for (std::size_t i = 0; i < tail.size(); ++i) {
                if (asciiUpper(tail[i]) != asciiSuffix_[i]) {
                    return false;
                }
            }
            return true;
        }
    }
    return globMatch(upper_, toUpper(name));
}

} // namespace tallyvane::platform
