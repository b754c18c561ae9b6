// Version and source choice and the scans of the five tabs.
//
// A version or source change empties the tab's list and, from the second version choice
// on, asks through the rescan prompt whether to scan at once. A scan walks the kind's
// folders on a worker thread while the scan wait window is shown, then hands the new
// table to the query and shows the list with its filter and sort controls.
#include "app/busy.h"
#include "app/discovery.h"
#include "app/errorguard.h"
#include "app/mainwindow.h"
#include "app/modal.h"
#include "app/pause.h"
#include "app/programstate.h"
#include "app/widgets.h"
#include "browse/fieldlink.h"
#include "inventory/rescanprompt.h"
#include "inventory/scanner.h"
#include "inventory/scanwait.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tallyvane::gui {

namespace {

ResourceSource checkedSource(const InventoryTab& tab) {
    if (tab.res[2]->isChecked()) {
        return ResourceSource::Both;
    }
    return tab.res[1]->isChecked() ? ResourceSource::ResourcenUnp : ResourceSource::Resourcen;
}

} // namespace

void MainWindow::CBMKVZChange() {
    guarded([&] { versionChange(KindModels); });
}
void MainWindow::CBTKVZChange() {
    guarded([&] { versionChange(KindTextures); });
}
void MainWindow::CBDKVZChange() {
    guarded([&] { versionChange(KindDocs); });
}
void MainWindow::CBLKVZChange() {
    guarded([&] { versionChange(KindScripts); });
}
void MainWindow::CBGKVZChange() {
    guarded([&] { versionChange(KindGbs); });
}
void MainWindow::RBMRes1Click() {
    guarded([&] { sourceChange(KindModels); });
}
void MainWindow::RBTRes1Click() {
    guarded([&] { sourceChange(KindTextures); });
}
void MainWindow::BMScanClick() {
    guarded([&] { scan(KindModels); });
}
void MainWindow::BTScanClick() {
    guarded([&] { scan(KindTextures); });
}
void MainWindow::BDScanClick() {
    guarded([&] { scan(KindDocs); });
}
void MainWindow::BLScanClick() {
    guarded([&] { scan(KindScripts); });
}
void MainWindow::BGScanClick() {
    guarded([&] { scan(KindGbs); });
}

void MainWindow::runScanHandler(int kind) {
    using Handler = void (MainWindow::*)();
    static constexpr std::array<Handler, 5> handlers = {
        &MainWindow::BMScanClick, &MainWindow::BTScanClick, &MainWindow::BDScanClick,
        &MainWindow::BLScanClick, &MainWindow::BGScanClick};
    (this->*handlers.at(static_cast<std::size_t>(kind)))();
}

// The preview stops following the list and its name and picture are hidden.
void MainWindow::detachPreview(int kind) {
    InventoryTab& t = tab(kind);
    if (!hasModelShape(kind)) {
        return;
    }
    veldLinks_.at(static_cast<std::size_t>(kind))->detach();
    t.previewCaption->hide();
    t.previewName->hide();
    t.previewName->setCursor(Qt::ArrowCursor);
    t.imagePanel->hide();
}

// The filter edits emptied and category item 0 selected, without running the filter
// handler, which stays detached until the end of the next scan.
void MainWindow::resetFilterControls(int kind) {
    InventoryTab& t = tab(kind);
    filterAttached_.at(static_cast<std::size_t>(kind)) = false;
    t.filterName->clear();
    if (t.filterPath != nullptr) {
        t.filterPath->clear();
    }
    if (t.category != nullptr) {
        t.category->setCurrentIndex(0);
    }
}

// Both sort options disabled, the first one checked without running the sort handler.
void MainWindow::resetSortOptions(int kind) {
    InventoryTab& t = tab(kind);
    t.sort1->setEnabled(false);
    t.sort2->setEnabled(false);
    const QSignalBlocker block1(t.sort1);
    const QSignalBlocker block2(t.sort2);
    t.sort1->setChecked(true);
}

// Disabled buttons show their glyphs grey.
void MainWindow::setExportsEnabled(int kind, bool on) {
    tab(kind).exportExcel->setEnabled(on);
    tab(kind).exportCsv->setEnabled(on);
}

void MainWindow::emptyTable(int kind) {
    Query& q = query(kind);
    q.setTable(InventoryTable::emptyTable(q.layout()));
}

// Each source button is enabled when its folder exists under the base directory; "Both"
// when the other two are enabled.
void MainWindow::applySourceRule(int kind) {
    InventoryTab& t = tab(kind);
    const std::string base = KVZPad(kind)->text().toStdString();
    const auto exists = [&](const char* folder) {
        if (base.empty()) {
            return false;
        }
        std::string path = base;
        path += platform::kPathSeparator;
        path += folder;
        return platform::directoryExists(path);
    };
    t.res[0]->setEnabled(exists("Resourcen"));
    t.res[1]->setEnabled(exists("Resourcen.unp"));
    t.res[2]->setEnabled(t.res[0]->isEnabled() && t.res[1]->isEnabled());
}

// Shows the rescan prompt; whether the user asked for a scan at once.
bool MainWindow::askForRescan(int kind) {
    bool& answer = program::rescanAnswer.at(static_cast<std::size_t>(kind));
    answer = false;
    if (program::Form4 != nullptr) {
        showModal(program::Form4);
    }
    return answer;
}

// What a version or source change does first: the preview detached, the filter, source,
// sort and export controls reset and disabled, the list emptied and the count label 0.
void MainWindow::emptyList(int kind) {
    InventoryTab& t = tab(kind);
    detachPreview(kind);
    resetFilterControls(kind);
    t.filterPanel->hide();
    if (hasModelShape(kind)) {
        for (QRadioButton* source : t.res) {
            source->setEnabled(false);
        }
    }
    resetSortOptions(kind);
    setExportsEnabled(kind, false);
    emptyTable(kind);
    t.counted->setText(QStringLiteral("0"));
    query(kind).close();
}

void MainWindow::versionChange(int kind) {
    InventoryTab& t = tab(kind);
    const auto k = static_cast<std::size_t>(kind);
    const bool modelShape = hasModelShape(kind);
    emptyList(kind);
    if (modelShape) {
        const QSignalBlocker block1(t.res[0]);
        const QSignalBlocker block2(t.res[1]);
        const QSignalBlocker block3(t.res[2]);
        t.res[0]->setChecked(true);
    }

    if (t.version->currentIndex() >= 0) {
        const std::string chosen = t.version->currentText().toStdString();
        for (int v = kFirstSimulatorVersion; v <= kLastSimulatorVersion; ++v) {
            if (chosen == versionLabel(v)) {
                KVZPad(kind)->setText(LPad(v)->text());
            }
        }
        t.scan->setEnabled(true);
        if (modelShape) {
            applySourceRule(kind);
        }
    }

    if (!program::firstSelection.at(k)) {
        if (askForRescan(kind)) {
            runScanHandler(kind);
        } else if (modelShape) {
            applySourceRule(kind);
        }
    }
    program::firstSelection.at(k) = false;
}

// A source button was checked by the user: the list is emptied and the source buttons
// stay disabled until a scan finds files or the version changes.
void MainWindow::sourceChange(int kind) {
    emptyList(kind);
    tab(kind).scan->setEnabled(true);
    if (askForRescan(kind)) {
        runScanHandler(kind);
    }
}

void MainWindow::scan(int kind) {
    InventoryTab& t = tab(kind);
    const auto k = static_cast<std::size_t>(kind);
    const bool modelShape = hasModelShape(kind);

    ScanWaitWindow* wait = program::Form2;
    if (wait != nullptr) {
        wait->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    HideWhenDone hideWait(wait);
    program::foundCount.at(k) = 0;
    detachPreview(kind);
    resetFilterControls(kind);
    if (modelShape) {
        for (QRadioButton* source : t.res) {
            source->setEnabled(false);
        }
    }
    t.sort1->setEnabled(false);
    t.sort2->setEnabled(false);
    t.filterPanel->hide();
    t.counted->setText(QStringLiteral("0"));
    setExportsEnabled(kind, false);
    query(kind).close();
    emptyTable(kind);

    ScanOptions options;
    options.baseDirectory = KVZPad(kind)->text().toStdString();
    if (modelShape) {
        options.source = checkedSource(t);
    }
    options.useCatalogue = program::settings.UseCatalogue == 1;
    options.catalogueRoot = program::catalogueRoot;
    std::shared_ptr<const InventoryTable> found;
    {
        const BusyCursor busy;
        found = runWhileWindowsWait(
            [kind, options] { return scanInventory(static_cast<InventoryKind>(kind), options); });
    }
    fixedPause(2000);
    if (wait != nullptr) {
        wait->hide();
    }
    finishScan(kind, std::move(found));
}

void MainWindow::finishScan(int kind, std::shared_ptr<const InventoryTable> found) {
    InventoryTab& t = tab(kind);
    // The query reopens with the statement of the emptied filter and the kept sort
    // option (a statement a filter text had broken would otherwise end the scan here).
    Query& q = query(kind);
    const bool foundFiles = found->rowCount() > 0;
    q.setTable(std::move(found));
    q.setStatement(buildStatement(static_cast<InventoryKind>(kind), filterState(kind)));
    q.open();
    filterAttached_.at(static_cast<std::size_t>(kind)) = true;
    if (foundFiles) {
        showScanResult(kind);
    } else {
        t.list->setCursor(Qt::ArrowCursor);
    }
    t.list->setFocus();
}

// The end of a scan that found files: the controls that work on the list come back and
// the filter handler runs once over the new table.
void MainWindow::showScanResult(int kind) {
    InventoryTab& t = tab(kind);
    const auto k = static_cast<std::size_t>(kind);
    program::foundCount.at(k) = static_cast<int>(tableRowCount(kind));
    setExportsEnabled(kind, true);
    if (hasModelShape(kind)) {
        t.previewCaption->show();
        t.previewName->show();
        t.previewName->setCursor(Qt::PointingHandCursor);
    }
    t.sort1->setEnabled(true);
    t.sort2->setEnabled(true);
    if (hasModelShape(kind)) {
        veldLinks_.at(k)->attach(queries_.at(k));
    }
    t.counted->setText(QString::number(program::foundCount.at(k)));
    if (hasModelShape(kind)) {
        applySourceRule(kind);
    }
    t.filterPanel->show();
    if (t.category != nullptr) {
        const QSignalBlocker block(t.category);
        t.category->setCurrentIndex(0);
    }
    runFilterHandler(kind);
    t.list->setCursor(Qt::PointingHandCursor);
}

} // namespace tallyvane::gui
