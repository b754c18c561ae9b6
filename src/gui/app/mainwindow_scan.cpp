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
#include "browse/query.h"
#include "inventory/rescanprompt.h"
#include "inventory/scanner.h"
#include "inventory/scanwait.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "texts/pagetexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace tallyvane::gui {

namespace {

ResourceSource checkedSource(const InventoryTab& tab) {
    if (tab.sourceButtons[2]->isChecked()) {
        return ResourceSource::Both;
    }
    return tab.sourceButtons[1]->isChecked() ? ResourceSource::ResourcenUnp
                                             : ResourceSource::Resourcen;
}

} // namespace

void MainWindow::onVersionChosen(InventoryKind kind) {
    guarded([&] { versionChange(kind); });
}

void MainWindow::onSourceChosen(InventoryKind kind) {
    guarded([&] { sourceChange(kind); });
}

void MainWindow::onScanClicked(InventoryKind kind) {
    guarded([&] { scan(kind); });
}

// The preview stops following the list and its name and picture are hidden.
void MainWindow::detachPreview(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    if (!hasModelShape(kind)) {
        return;
    }
    rowNameLinks_[kind]->detach();
    t.previewCaption->hide();
    t.previewName->hide();
    t.previewName->setCursor(Qt::ArrowCursor);
    t.previewPanel->hide();
}

// The filter edits emptied and category item 0 selected, without running the filter
// handler, which stays detached until the end of the next scan.
void MainWindow::resetFilterControls(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    filterAttached_[kind] = false;
    t.nameFilterEdit->clear();
    if (t.pathFilterEdit != nullptr) {
        t.pathFilterEdit->clear();
    }
    if (t.categorySelector != nullptr) {
        t.categorySelector->setCurrentIndex(0);
    }
}

// Both sort options disabled, the first one checked without running the sort handler.
void MainWindow::resetSortOptions(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    t.sortByName->setEnabled(false);
    t.sortByPath->setEnabled(false);
    const QSignalBlocker block1(t.sortByName);
    const QSignalBlocker block2(t.sortByPath);
    t.sortByName->setChecked(true);
}

// Disabled buttons show their glyphs grey.
void MainWindow::setExportsEnabled(InventoryKind kind, bool on) {
    tab(kind).workbookButton->setEnabled(on);
    tab(kind).csvButton->setEnabled(on);
}

void MainWindow::emptyTable(InventoryKind kind) {
    Query& q = query(kind);
    q.setTable(InventoryTable::emptyTable(q.layout()));
}

// Each source button is enabled when its folder exists under the base directory; "Both"
// when the other two are enabled.
void MainWindow::applySourceRule(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    const std::string base = baseDirectoryHolder(kind)->text().toStdString();
    const auto exists = [&](const char* folder) {
        if (base.empty()) {
            return false;
        }
        std::string path = platform::withOneSeparator(base);
        path += folder;
        return platform::directoryExists(path);
    };
    t.sourceButtons[0]->setEnabled(exists("Resourcen"));
    t.sourceButtons[1]->setEnabled(exists("Resourcen.unp"));
    t.sourceButtons[2]->setEnabled(t.sourceButtons[0]->isEnabled() &&
                                   t.sourceButtons[1]->isEnabled());
}

// Shows the rescan prompt; whether the user asked for a scan at once.
bool MainWindow::askForRescan(InventoryKind kind) {
    if (rescanPrompt_ == nullptr) {
        return false;
    }
    rescanPrompt_->clearAnswer();
    showModal(rescanPrompt_.get());
    return rescanPrompt_->rescanRequested(kind);
}

// What a version or source change does first: the preview detached, the filter, source,
// sort and export controls reset and disabled, the list emptied and the count label 0.
void MainWindow::emptyList(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    detachPreview(kind);
    resetFilterControls(kind);
    t.filterPanel->hide();
    if (hasModelShape(kind)) {
        for (QRadioButton* source : t.sourceButtons) {
            source->setEnabled(false);
        }
    }
    resetSortOptions(kind);
    setExportsEnabled(kind, false);
    emptyTable(kind);
    t.countLabel->setText(QStringLiteral("0"));
    query(kind).close();
}

void MainWindow::versionChange(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    const bool modelShape = hasModelShape(kind);
    emptyList(kind);
    if (modelShape) {
        const QSignalBlocker block1(t.sourceButtons[0]);
        const QSignalBlocker block2(t.sourceButtons[1]);
        const QSignalBlocker block3(t.sourceButtons[2]);
        t.sourceButtons[0]->setChecked(true);
    }

    if (t.versionSelector->currentIndex() >= 0) {
        const std::string chosen = t.versionSelector->currentText().toStdString();
        for (int v = kFirstSimulatorVersion; v <= kLastSimulatorVersion; ++v) {
            if (chosen == versionLabel(v)) {
                baseDirectoryHolder(kind)->setText(installationHolder(v)->text());
            }
        }
        t.scanButton->setEnabled(true);
        if (modelShape) {
            applySourceRule(kind);
        }
    }

    if (!state_.firstSelection[kind]) {
        if (askForRescan(kind)) {
            onScanClicked(kind);
        } else if (modelShape) {
            applySourceRule(kind);
        }
    }
    state_.firstSelection[kind] = false;
}

// A source button was checked by the user: the list is emptied and the source buttons
// stay disabled until a scan finds files or the version changes.
void MainWindow::sourceChange(InventoryKind kind) {
    emptyList(kind);
    tab(kind).scanButton->setEnabled(true);
    if (askForRescan(kind)) {
        onScanClicked(kind);
    }
}

namespace {

// After a scan that could not read some folders: how many, in the first status-bar
// panel, and the first few of them in its tool tip.
void sayUnreadableFolders(MainWindow& window, const std::string& language,
                          const std::vector<std::string>& folders) {
    QLabel* panel = window.findChild<QLabel*>(QStringLiteral("SBarPanel1"));
    if (panel == nullptr) {
        return;
    }
    if (folders.empty()) {
        panel->setToolTip(QString());
        return;
    }
    constexpr std::size_t kNamed = 5;
    QStringList names;
    for (std::size_t i = 0; i < folders.size() && i < kNamed; ++i) {
        names << QString::fromStdString(folders[i]);
    }
    if (folders.size() > kNamed) {
        names << QStringLiteral("...");
    }
    window.setPanelText(
        1, QString::fromStdString(texts::unreadableFoldersNotice(language, folders.size())));
    panel->setToolTip(names.join(QLatin1Char('\n')));
}

} // namespace

void MainWindow::scan(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    const bool modelShape = hasModelShape(kind);

    ScanWaitWindow* wait = scanWait_.get();
    if (wait != nullptr) {
        wait->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    HideWhenDone hideWait(wait);
    state_.foundCount[kind] = 0;
    detachPreview(kind);
    resetFilterControls(kind);
    if (modelShape) {
        for (QRadioButton* source : t.sourceButtons) {
            source->setEnabled(false);
        }
    }
    t.sortByName->setEnabled(false);
    t.sortByPath->setEnabled(false);
    t.filterPanel->hide();
    t.countLabel->setText(QStringLiteral("0"));
    setExportsEnabled(kind, false);
    query(kind).close();
    emptyTable(kind);

    ScanOptions options;
    options.baseDirectory = baseDirectoryHolder(kind)->text().toStdString();
    if (modelShape) {
        options.source = checkedSource(t);
    }
    options.useCatalogue = state_.settings.UseCatalogue == 1;
    options.catalogueRoot = state_.catalogueRoot;
    // The folders the walk could not read; it notes them on the scanning thread.
    auto unreadable = std::make_shared<std::vector<std::string>>();
    options.onUnreadableFolder = [unreadable](const std::string& folder, std::error_code) {
        unreadable->push_back(folder);
    };
    std::shared_ptr<const InventoryTable> found;
    {
        const BusyCursor busy;
        found = runWhileWindowsWait([kind, options] { return scanInventory(kind, options); });
    }
    // What the first open of the new table computes once is done during the fixed pause,
    // so the list appears at once when the wait window goes.
    auto prepared = std::async(std::launch::async, [found] { prepareForQueries(found); });
    fixedPause(2000);
    runWhileWindowsWait([&prepared] {
        prepared.get();
        return true;
    });
    if (wait != nullptr) {
        wait->hide();
    }
    finishScan(kind, std::move(found));
    sayUnreadableFolders(*this, state_.settings.Language, *unreadable);
}

void MainWindow::finishScan(InventoryKind kind, std::shared_ptr<const InventoryTable> found) {
    InventoryTab& t = tab(kind);
    // The query reopens with the statement of the emptied filter and the kept sort
    // option (a statement a filter text had broken would otherwise end the scan here).
    Query& q = query(kind);
    const bool foundFiles = found->rowCount() > 0;
    q.setTable(std::move(found));
    q.setStatement(buildStatement(kind, filterState(kind)));
    q.open();
    filterAttached_[kind] = true;
    if (foundFiles) {
        showScanResult(kind);
    } else {
        t.list->setCursor(Qt::ArrowCursor);
    }
    t.list->setFocus();
}

// The end of a scan that found files: the controls that work on the list come back and
// the filter handler runs once over the new table.
void MainWindow::showScanResult(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    state_.foundCount[kind] = static_cast<int>(tableRowCount(kind));
    setExportsEnabled(kind, true);
    if (hasModelShape(kind)) {
        t.previewCaption->show();
        t.previewName->show();
        t.previewName->setCursor(Qt::PointingHandCursor);
    }
    t.sortByName->setEnabled(true);
    t.sortByPath->setEnabled(true);
    if (hasModelShape(kind)) {
        rowNameLinks_[kind]->attach(queries_[kind]);
    }
    t.countLabel->setText(QString::number(state_.foundCount[kind]));
    if (hasModelShape(kind)) {
        applySourceRule(kind);
    }
    t.filterPanel->show();
    if (t.categorySelector != nullptr) {
        const QSignalBlocker block(t.categorySelector);
        t.categorySelector->setCurrentIndex(0);
    }
    onFilterChanged(kind);
    t.list->setCursor(Qt::PointingHandCursor);
}

} // namespace tallyvane::gui
