/*
 * Checks WildcardPattern::matches against a table of pattern, name and expected result. The table
 * covers letter case ignored even for non-ASCII letters, "?" taking one whole character, "*"
 * matching an empty name, and matching that must span the whole name, so trailing text or a
 * trailing space fails.
 */
#include "core/platform/wildcard.h"

#include <gtest/gtest.h>

using namespace tallyvane::platform;

TEST(Wildcard, MatchesWithoutRegardToLetterCase) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.3dm", "Haus_01.3dm", true},
        {"*.3dm", "HAUS.3DM", true},
        {"*.3dm", "haus.3dmx", false},
        {"*.3dm", "haus.3dm.bak", false},
        {"*.3dm", ".3dm", true},
        {"*.3dm", "3dm", false},
        {"*.dds", "äpfel.DDS", true},
        {"*.DDS", "Straße.dds", true},
        {"?.3dm", "ä.3dm", true}, // "?" is one character, not one byte
        {"?.3dm", "ab.3dm", false},
        {"a*b?c", "AxxbYc", true},
        {"a*b?c", "abc", false},
        {"*", "", true},
        {"*.ä", "X.Ä", true}, // a non-ASCII literal goes through the full comparison
        {"*.pdf", "Handbuch.pdf ", false},
    };
    for (const auto& c : cases) {
        // A new pattern is built for each row, so nothing carries from one case to the next; the
        // streamed pattern and name identify a failing row.
        EXPECT_EQ(WildcardPattern(c.pattern).matches(c.name), c.matches)
            << c.pattern << " / " << c.name;
    }
}
