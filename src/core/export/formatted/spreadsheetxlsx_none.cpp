// Builds without libxlsxwriter (the Windows cross build) cannot save the built-in
// engine's workbook: the formatted export then fails with this reason.
#include "core/export/formatted/automation.h"
#include "core/export/formatted/sheetmodel.h"

namespace tallyvane::automation {

void saveWorkbookXlsx(const std::vector<const SheetModel*>& /*sheets*/,
                      const std::filesystem::path& /*file*/) {
    throw AutomationError("this build of the program cannot write formatted workbooks");
}

} // namespace tallyvane::automation
