// File-name patterns with "*" and "?", matched without regard to letter case, as the
// platform's directory enumeration matches them.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane::platform {

class WildcardPattern {
public:
    // "*" stands for any run of characters (also none), "?" for exactly one character;
    // every other character stands for itself in either letter case.
    explicit WildcardPattern(std::string_view pattern);

    bool matches(std::string_view name) const;

    const std::string& text() const { return text_; }

private:
    std::string text_;  // as given
    std::string upper_; // upper-cased, what names are compared with
    // The common shape "*" + literal (such as "*.3dm") with an ASCII literal is matched
    // by comparing the end of the name; asciiSuffix_ holds that literal upper-cased.
    bool suffixOnly_ = false;
    std::string asciiSuffix_;
};

} // namespace tallyvane::platform
