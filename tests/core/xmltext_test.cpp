// Escaping of workbook cell texts: the table of replacements, and well-formed UTF-8 out of
// any bytes in.
#include "core/export/xmltext.h"

#include "core/platform/text.h"

#include <gtest/gtest.h>

namespace {

std::string escaped(std::string_view value) {
    std::string out = "[";
    tallyvane::appendEscapedXml(out, value);
    return out;
}

} // namespace

TEST(XmlText, EscapesByTheTable) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain text 123", "plain text 123"},
        {std::string("\x00\x01\x08", 3), "%00%01%08"},
        {"\x0B\x0C\x0E\x1F", "%0B%0C%0E%1F"},
        {"a\tb\nc\rd", "a\tb\nc\rd"},
        {"\"q\"", "&quot;q&quot;"},
        {"50%", "50&#37;"},
        {"A&B", "A&amp;B"},
        {"it's", "it&apos;s"},
        {"<tag>", "&lt;tag&gt;"},
        {"\x7F", "\x7F"},
        // Characters beyond ASCII pass through as UTF-8, except the degree sign.
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},
        {"45\xC2\xB0 Kurve", "45&#176; Kurve"},
        {"\xE2\x82\xAC \xF0\x9F\x9A\x82", "\xE2\x82\xAC \xF0\x9F\x9A\x82"},
        // A byte 0xB0 inside another character's sequence is part of that character.
        {"\xE0\xB0\xB0", "\xE0\xB0\xB0"},
        {"\xE2\xB0\x80", "\xE2\xB0\x80"},
        // Bytes that are not UTF-8 are read as Windows-1252 characters.
        {"\xE4pfel", "\xC3\xA4pfel"},
        {"\xB0", "&#176;"},
        {"\x80\x81\x9F", "\xE2\x82\xAC\xC2\x81\xC5\xB8"},
        {"\xC3", "\xC3\x83"},                             // a sequence cut short
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // an overlong form is not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // nor is a surrogate
        // U+FFFE and U+FFFF may not stand in XML (found by fuzzing); U+FFFD and U+FFFC may.
        {"a\xEF\xBF\xBE\xEF\xBF\xBF"
         "b",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b"},
        {"\xEF\xBF\xBD\xEF\xBF\xBC", "\xEF\xBF\xBD\xEF\xBF\xBC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const std::string result = escaped(c.in);
        EXPECT_EQ(result, "[" + c.out);
        EXPECT_TRUE(tallyvane::platform::isValidUtf8(result));
    }
}

TEST(XmlText, AppendsToWhatIsThere) {
    std::string out = "<t>";
    tallyvane::appendEscapedXml(out, "a<b");
    tallyvane::appendEscapedXml(out, "");
    EXPECT_EQ(out, "<t>a&lt;b");
}

TEST(XmlText, WorkbookCellTexts) {
    const struct {
        std::string in;
        bool escapeHex;
        std::string out;
    } cases[] = {
        {"plain <&> text", true, "plain <&> text"},
        {"\xE4pfel", true, "\xC3\xA4pfel"},
        {"a\xEF\xBF\xBE\xEF\xBF\xBF", true, "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"_x0041_", true, "_x005F_x0041_"},
        {"_X00aF__x0041_", true, "_x005F_X00aF__x005F_x0041_"},
        {"_x004_ _x00410 x0041_", true, "_x004_ _x00410 x0041_"},
        {"_x0041_", false, "_x0041_"},
        {"\xC3\xA4\xE2\x82\xAC", true, "\xC3\xA4\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tallyvane::workbookCellText(c.in, c.escapeHex), c.out) << c.in;
    }
}
