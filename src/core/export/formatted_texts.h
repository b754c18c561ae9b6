// The texts of the formatted workbook in the three interface languages: sheet titles,
// header line labels and values, sort texts, column titles and the footer.
#pragma once

#include <string_view>

namespace tallyvane {

// The interface language's row in the tables: 0 "ENG", 1 "GER", 2 "FRA"; any other
// code reads as "ENG".
int formattedLanguageIndex(std::string_view language);

struct FormattedTexts {
    std::string_view title;          // cell A1
    std::string_view searchLabel;    // "Search filter : "
    std::string_view noFilter;       // "None"
    std::string_view categoryLabel;  // "Category filter : "
    std::string_view allCategories;  // "All categories"
    std::string_view sortLabel;      // "Sort order : "
    std::string_view sortOnName;     // sort option 1
    std::string_view sortOnPath;     // sort option 2
    std::string_view nameTitle;      // column A
    std::string_view pathTitle;      // column B (Models, Textures: "Resource path")
    std::string_view directoryTitle; // column C on Models and Textures, B on the others
    std::string_view linkTitle;      // the link column
    std::string_view footer;         // "Created by Tallyvane -", without the signature
};

// The texts for a tab (page index 0 Models ... 4 GBS) and a language code.
FormattedTexts formattedTexts(int pageIndex, std::string_view language);

// The author's signature that follows the footer text after a blank.
inline constexpr std::string_view kFooterSignature = "The Tallyvane developers";

} // namespace tallyvane
