// What the information windows read of the pages, and opening files above a window.
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/system/handover.h"

namespace tallyvane::gui {

CurrentRow MainWindow::currentRow(InventoryKind kind) const {
    return pages_[kind]->currentRow();
}

std::filesystem::path MainWindow::textureFileOf(const CurrentRow& row) const {
    return pages_[KindTextures]->textureFileOf(row);
}

void MainWindow::openFile(const std::filesystem::path& file, int waitMilliseconds, QWidget* owner) {
    openOrReport(openWaitWindow(), owner, file, waitMilliseconds, state_.settings.Language);
}

} // namespace tallyvane::gui
