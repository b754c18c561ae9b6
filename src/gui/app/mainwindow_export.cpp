// The export commands, shared by all five tabs (the active page tells the kind).
#include "app/errorguard.h"
#include "app/mainwindow.h"

#include <QPushButton>

namespace tallyvane::gui {

void TForm1::connectExportHandlers() {
    for (const InventoryTab& tab : tabs_) {
        connect(tab.exportExcel, &QPushButton::clicked, this, &TForm1::BMExportExcelClick);
        connect(tab.exportCsv, &QPushButton::clicked, this, &TForm1::BMExportCSVClick);
    }
}

void TForm1::BMExportExcelClick() {}
void TForm1::BMExportCSVClick() {}

} // namespace tallyvane::gui
