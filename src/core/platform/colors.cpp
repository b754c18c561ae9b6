/*
 * Converts colour values to and from text. namedColors is the one table both directions search, so
 * a name read back gives the value it was written from. A value whose top byte is 0xFF is a system
 * colour whose low byte indexes kSystemRgb, and colorToRgb resolves it to a fixed RGB value.
 * colorNameToHex combines parsing and resolving to turn a colour name into a "$00BBGGRR" text.
 */
#include "core/platform/colors.h"

#include "core/platform/numbers.h"
#include "core/platform/text.h"

#include <array>
#include <cstdio>

namespace tallyvane::platform {

namespace {

// Top byte that marks a system colour; the low byte holds its index, so clHighlight is 0xFF00000D.
constexpr ColorValue kSystem = 0xFF000000u;

// Default Windows RGB values of the system colours, by index (0x00BBGGRR).
constexpr std::array<ColorValue, 31> kSystemRgb = {
    0xC8C8C8, // 0 scroll bar
    0x000000, // 1 background
    0xD1B499, // 2 active caption
    0xDBCDBF, // 3 inactive caption
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 caption text
    0xB4B4B4, // 10 active border
    0xFCF7F4, // 11 inactive border
    0xABABAB, // 12 application workspace
    0xFF9933, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x000000, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 info text
    0xE1FFFF, // 24 info background
    0xB5B5B5, // 25 (unused index)
    0xCC6600, // 26 hot light
    0xEAD1B9, // 27 gradient active caption
    0xF2E4D7, // 28 gradient inactive caption
    0xFF9933, // 29 menu highlight
    0xF0F0F0, // 30 menu bar
};

} // namespace

const std::vector<NamedColor>& namedColors() {
    // Built on the first call and kept for the life of the program; lookups search it from the
    // start, in order.
    static const std::vector<NamedColor> table = {
        {"clBlack", 0x000000},
        {"clMaroon", 0x000080},
        {"clGreen", 0x008000},
        {"clOlive", 0x008080},
        {"clNavy", 0x800000},
        {"clPurple", 0x800080},
        {"clTeal", 0x808000},
        {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},
        {"clLime", 0x00FF00},
        {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},
        {"clFuchsia", 0xFF00FF},
        {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},
        {"clMoneyGreen", 0xC0DCC0},
        {"clSkyBlue", 0xF0CAA6},
        {"clCream", 0xF0FBFF},
        {"clMedGray", 0xA4A0A0},
        {"clScrollBar", kSystem | 0},
        {"clBackground", kSystem | 1},
        {"clActiveCaption", kSystem | 2},
        {"clInactiveCaption", kSystem | 3},
        {"clMenu", kSystem | 4},
        {"clWindow", kSystem | 5},
        {"clWindowFrame", kSystem | 6},
        {"clMenuText", kSystem | 7},
        {"clWindowText", kSystem | 8},
        {"clCaptionText", kSystem | 9},
        {"clActiveBorder", kSystem | 10},
        {"clInactiveBorder", kSystem | 11},
        {"clAppWorkSpace", kSystem | 12},
        {"clHighlight", kSystem | 13},
        {"clHighlightText", kSystem | 14},
        {"clBtnFace", kSystem | 15},
        {"clBtnShadow", kSystem | 16},
        {"clGrayText", kSystem | 17},
        {"clBtnText", kSystem | 18},
        {"clInactiveCaptionText", kSystem | 19},
        {"clBtnHighlight", kSystem | 20},
        {"cl3DDkShadow", kSystem | 21},
        {"cl3DLight", kSystem | 22},
        {"clInfoText", kSystem | 23},
        {"clInfoBk", kSystem | 24},
        {"clHotLight", kSystem | 26},
        {"clGradientActiveCaption", kSystem | 27},
        {"clGradientInactiveCaption", kSystem | 28},
        {"clMenuHighlight", kSystem | 29},
        {"clMenuBar", kSystem | 30},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
    };
    return table;
}

std::optional<ColorValue> parseColor(std::string_view text) {
    // Names are tried before numbers, so a text that matches a name never reaches parseInteger.
    const std::string_view t = trim(text);
    for (const auto& named : namedColors()) {
        if (equalsNoCase(named.name, t)) {
            return named.value;
        }
    }
    if (auto number = parseInteger(t)) {
        return static_cast<ColorValue>(*number);
    }
    return std::nullopt;
}

std::string colorToText(ColorValue value) {
    for (const auto& named : namedColors()) {
        if (named.value == value) {
            return std::string(named.name);
        }
    }
    char buf[16];
    // Eight upper-case digits with leading zeros. For example, 0x00123456 gives "$00123456".
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(value));
    return buf;
}

ColorValue colorToRgb(ColorValue value) {
    // Only a top byte of exactly 0xFF counts as a system colour. For example, 0xFF00000D takes
    // index 13 and gives 0xFF9933, and an index of 31 or more gives 0. Any other value just loses
    // its top byte, so 0x1FFFFFFF becomes 0xFFFFFF.
    if ((value & 0xFF000000u) == kSystem) {
        const std::uint32_t index = value & 0xFFu;
        return index < kSystemRgb.size() ? kSystemRgb[index] : 0;
    }
    return value & 0x00FFFFFFu;
}

std::string colorNameToHex(std::string_view text) {
    // The "cl" test is case-sensitive, unlike parseColor, so "CLRED" comes back unchanged.
    if (text.size() < 2 || text.substr(0, 2) != "cl") {
        return std::string(text);
    }
    const auto value = parseColor(text);
    if (!value) {
        return std::string(text);
    }
    const ColorValue rgb = colorToRgb(*value);
    char buf[16];
    // The digits come out from the high byte down, matching 0x00BBGGRR. For example, clRed
    // (0x0000FF) gives "$000000FF", and clHighlight resolves to 0xFF9933 and gives "$00FF9933".
    std::snprintf(buf, sizeof buf, "$00%02X%02X%02X", static_cast<unsigned>((rgb >> 16) & 0xFF),
                  static_cast<unsigned>((rgb >> 8) & 0xFF), static_cast<unsigned>(rgb & 0xFF));
    return buf;
}

} // namespace tallyvane::platform
