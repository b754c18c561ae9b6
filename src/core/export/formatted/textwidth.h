// Estimated widths of texts on screen, for the built-in spreadsheet engine's column
// auto-fit: the engine has no fonts of its own, so it measures with the advance widths
// of the Arial/Helvetica family (other fonts are scaled to it).
#pragma once

#include <string_view>

namespace tallyvane::automation {

// Width in pixels at 96 pixels per inch of a UTF-8 text in the given font.
double textPixels(std::string_view text, std::string_view fontName, double points, bool bold);

// The column width, in the application's character units (digits of the standard
// font, 7 pixels each, plus 5 pixels of cell padding), of a column that shows a text of
// the given pixel width with a small margin. The result lies on the pixel grid.
double columnWidthForText(double textPixels);

// The width of a column nobody has sized (the standard font's 8.43 characters).
inline constexpr double kStandardColumnWidth = 8.43;
// The widest column the application allows.
inline constexpr double kMaxColumnWidth = 255.0;

} // namespace tallyvane::automation
