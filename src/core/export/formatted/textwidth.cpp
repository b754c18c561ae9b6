#include "core/export/formatted/textwidth.h"

#include "core/platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tallyvane::automation {

namespace {

// Advance widths (1/1000 em) of the printable ASCII characters, from " " to "~".
constexpr std::array<short, 95> kRegular = {
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '../
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                               // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                              // :..@
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                // A..M
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                // N..Z
    278, 278, 278, 469, 556, 333,                                                    // [..`
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                // a..m
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                // n..z
    334, 260, 334, 584};                                                             // {..~

constexpr std::array<short, 95> kBold = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                               // 0..9
    333, 333, 584, 584, 584, 611, 975,                                              // :..@
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,                // A..M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                // N..Z
    333, 278, 333, 584, 556, 333,                                                   // [..`
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,                // a..m
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,                // n..z
    389, 280, 389, 584};                                                            // {..~

// How wide a font runs against Arial, for the few fonts a workbook is likely to name.
double fontScale(std::string_view fontName) {
    if (fontName.empty() || platform::equalsNoCase(fontName, "Calibri")) {
        return 0.9;
    }
    if (platform::equalsNoCase(fontName, "Tahoma") || platform::equalsNoCase(fontName, "Verdana")) {
        return 1.1;
    }
    return 1.0;
}

} // namespace

double textPixels(std::string_view text, std::string_view fontName, double points, bool bold) {
    const auto& widths = bold ? kBold : kRegular;
    const short otherWidth = bold ? 611 : 556;
    double units = 0;
    // Only the printable ASCII characters have widths of their own: every character
    // beyond ASCII (its first byte is 0x80 or above), a stray byte and DEL take the
    // common width, control characters none.
    for (std::size_t pos = 0; pos < text.size(); pos += platform::sequenceLength(text, pos)) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead >= 0x20 && lead < 0x7F) {
            units += widths[lead - 0x20];
        } else if (lead >= 0x20) {
            units += otherWidth;
        }
    }
    return units / 1000.0 * points * 96.0 / 72.0 * fontScale(fontName);
}

double columnWidthForText(double pixels) {
    if (pixels <= 0) {
        return 0;
    }
    // A few pixels of margin beside the text, then the cell padding of 5 pixels comes
    // off: the application adds it back when it draws the column.
    const double columnPixels = std::ceil(pixels) + 7;
    return std::min((columnPixels - 5) / 7.0, kMaxColumnWidth);
}

} // namespace tallyvane::automation
