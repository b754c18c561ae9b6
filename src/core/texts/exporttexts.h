// Texts of the export commands' progress window, which joins the tab's count into its
// line of text.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane::texts {

enum class ExportKind { Csv, Workbook };

// The progress window's caption for the command; empty for an unknown language.
std::string_view progressCaption(std::string_view language, ExportKind command);

// The progress window's line with the count label's text joined in: "Exporting 37/412
// records..."; empty for an unknown language.
std::string progressText(std::string_view language, std::string_view count);

} // namespace tallyvane::texts
