// The fixed parts of the simple workbook package and the texts that frame its streamed
// sheet and shared-string parts.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace tallyvane::xlsx {

// Every part starts with this declaration.
inline constexpr std::string_view kDeclaration =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
inline constexpr std::string_view kLineEnd = "\r\n";

// The first worksheet's name when the writer is given no other.
inline constexpr std::string_view kKeyGenerator = "SMExport 5.0 (b56)";
// The theme's minor font, which every cell uses.
inline constexpr std::string_view kDefaultFont = "Calibri";

std::string packageRelationships();
std::string appProperties();
// The core properties with both dates at a moment, written in UTC.
std::string coreProperties(std::time_t moment);
std::string theme();
// An empty worksheet (the second and third sheets).
std::string emptySheet();
// The workbook with its three sheets; the first is named sheetName ("Sheet1" if empty).
std::string workbook(std::string_view sheetName);
std::string workbookRelationships();
std::string contentTypes();
// The style sheet; currencyPosition places the currency sign in the number formats
// (0 before, 1 after, 2 before with a blank, 3 after with a blank).
std::string styles(int currencyPosition);

// The data sheet's head up to and including the sheetData start tag and its line end;
// dimension and columns are the texts of the two reserved fields.
std::string sheetHead(std::string_view dimension, std::string_view columns);
std::string_view sheetTail();
// The shared-string part's two first lines; count and uniqueCount are the reserved fields.
std::string sharedStringsHead(std::string_view count, std::string_view uniqueCount);
std::string_view sharedStringsTail();

} // namespace tallyvane::xlsx
