// The built-in spreadsheet engine: the automation interface of automation.h over an
// in-memory workbook (sheetmodel.h), saved as ".xlsx" through libxlsxwriter.
//
// Every connection starts an instance of its own: there is no shared instance whose
// user could lose work when the program quits it. Objects handed out (workbooks,
// sheets, ranges) must not outlive their application; after Application.Quit every
// call on them throws AutomationError.
#pragma once

#include "core/export/formatted/automation.h"
#include "core/export/formatted/sheetmodel.h"

#include <memory>

namespace tallyvane::automation {

// Starts a new instance of the built-in engine (the Connector of this platform).
std::unique_ptr<Application> startBuiltInSpreadsheet();

// The engine's record of a worksheet, for tests and tools; nullptr when the sheet is
// not one of the built-in engine's.
const SheetModel* builtInSheetModel(const Worksheet& sheet);

// Whether a worksheet name is one the application accepts: 1 to 31 characters, none of
// : \ / ? * [ ], not beginning or ending with an apostrophe, not "History".
bool isAcceptedSheetName(std::string_view name);

} // namespace tallyvane::automation
