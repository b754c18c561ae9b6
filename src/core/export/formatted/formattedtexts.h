// The texts of the formatted workbook for one tab and language, from the interface
// texts (core/texts/workbooktexts.cpp).
#pragma once

#include "core/inventory/kinds.h"

#include <string>
#include <string_view>

namespace tallyvane {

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
    std::string_view pathTitle;      // column B on Models and Textures ("Resource path")
    std::string_view directoryTitle; // column C on Models and Textures, B on the others
    std::string_view linkTitle;      // the link column
    std::string footer;              // "Created by Tallyvane -", a blank, the signature
};

// The texts for a kind's tab in a language; a code other than "ENG", "GER" or "FRA"
// reads as "ENG".
FormattedTexts formattedTexts(InventoryKind kind, std::string_view language);

} // namespace tallyvane
