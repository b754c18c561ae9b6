// The pages as the main window knows them: the active page, tab changes, the status-bar
// notices and the commands that act on the active page.
#include "core/texts/pagetexts.h"
#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

#include <QTabWidget>
#include <QTimer>

namespace tallyvane::gui {

// The one place where a page of tabWidget becomes a kind.
std::optional<InventoryKind> MainWindow::activeKind() const {
    return kindFromPage(tabWidget_->currentIndex());
}

const InventoryTab& MainWindow::tab(InventoryKind kind) const {
    return pages_[kind]->controls();
}

Query& MainWindow::query(InventoryKind kind) {
    return pages_[kind]->query();
}

const Query& MainWindow::query(InventoryKind kind) const {
    return pages_[kind]->query();
}

std::size_t MainWindow::tableRowCount(InventoryKind kind) const {
    return pages_[kind]->tableRowCount();
}

QueryModel* MainWindow::rowSource(InventoryKind kind) const {
    return pages_[kind]->rowSource();
}

FilterState MainWindow::filterState(InventoryKind kind) const {
    return pages_[kind]->filterState();
}

void MainWindow::finishScan(InventoryKind kind, std::shared_ptr<const InventoryTable> found) {
    pages_[kind]->finishScan(std::move(found));
}

// The list of the tab now shown takes the keyboard focus; nothing is rerun.
void MainWindow::onTabChanged() {
    guarded([&] {
        if (const auto kind = activeKind()) {
            tab(*kind).list->setFocus();
        }
    });
}

// Every 30 seconds: the next of the six notice steps in the first status-bar panel
// (English and German; in French the panel is left as it is). With ShowInfo 0 nothing
// happens, not even the step.
void MainWindow::onNoticeTimer() {
    guarded([&] {
        if (state_.settings.ShowInfo == 0) {
            return;
        }
        const auto notice = texts::statusNotice(state_.settings.Language, noticeStep_);
        if (notice) {
            setPanelText(1, QString::fromStdString(*notice));
        }
        noticeStep_ = (noticeStep_ + 1) % texts::kNoticeSteps;
    });
}

// The export commands act on the page shown.
void MainWindow::exportWorkbook() {
    guarded([&] { pages_[activeKind().value()]->exportWorkbook(); });
}

void MainWindow::exportCsv() {
    guarded([&] { pages_[activeKind().value()]->exportCsv(); });
}

} // namespace tallyvane::gui
