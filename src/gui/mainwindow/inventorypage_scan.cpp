// Version and source choice and the scans of a page.
//
// A version or source change empties the page's list and, from the second version choice
// on, asks through the rescan prompt whether to scan at once. A scan walks the kind's
// folders on a worker thread while the scan wait window is shown, then hands the new
// table to the query and shows the list with its filter and sort controls.
#include "core/inventory/scanner.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/program/discovery.h"
#include "core/query/query.h"
#include "core/texts/pagetexts.h"
#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/app/pause.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/mainwindow/fieldlink.h"
#include "gui/mainwindow/inventorypage.h"
#include "gui/widgets/busycursor.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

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

void InventoryPage::onVersionChosen() {
    guarded([&] { versionChange(); });
}

void InventoryPage::onSourceChosen() {
    guarded([&] { sourceChange(); });
}

void InventoryPage::onScanClicked() {
    guarded([&] { scan(); });
}

// The preview stops following the list and its name and picture are hidden.
void InventoryPage::detachPreview() {
    const InventoryTab& t = controls_;
    if (rowNameLink_ == nullptr) {
        return;
    }
    rowNameLink_->detach();
    t.previewCaption->hide();
    t.previewName->hide();
    t.previewName->setCursor(Qt::ArrowCursor);
    t.previewPanel->hide();
}

// The filter edits emptied and category item 0 selected, without running the filter
// handler, which stays detached until the end of the next scan.
void InventoryPage::resetFilterControls() {
    const InventoryTab& t = controls_;
    filterAttached_ = false;
    t.nameFilterEdit->clear();
    if (t.pathFilterEdit != nullptr) {
        t.pathFilterEdit->clear();
    }
    if (t.categorySelector != nullptr) {
        t.categorySelector->setCurrentIndex(0);
    }
}

// Both sort options disabled, the first one checked without running the sort handler.
void InventoryPage::resetSortOptions() {
    const InventoryTab& t = controls_;
    t.sortByName->setEnabled(false);
    t.sortByPath->setEnabled(false);
    const QSignalBlocker block1(t.sortByName);
    const QSignalBlocker block2(t.sortByPath);
    t.sortByName->setChecked(true);
}

// Disabled buttons show their glyphs grey.
void InventoryPage::setExportsEnabled(bool on) {
    controls_.workbookButton->setEnabled(on);
    controls_.csvButton->setEnabled(on);
}

// All source buttons (on a page that has them) disabled.
void InventoryPage::setSourcesEnabled(bool on) {
    for (QRadioButton* source : controls_.sourceButtons) {
        if (source != nullptr) {
            source->setEnabled(on);
        }
    }
}

void InventoryPage::emptyTable() {
    Query& q = query();
    q.setTable(InventoryTable::emptyTable(q.layout()));
}

// Each source button is enabled when its folder exists under the base directory; "Both"
// when the other two are enabled.
void InventoryPage::applySourceRule() {
    if (!design_.sourceChoice) {
        return;
    }
    const InventoryTab& t = controls_;
    const std::string& base = baseDirectory();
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
bool InventoryPage::askForRescan() {
    RescanPrompt* prompt = host_.rescanPrompt();
    if (prompt == nullptr) {
        return false;
    }
    prompt->clearAnswer();
    showModal(prompt);
    return prompt->rescanRequested(kind());
}

// What a version or source change does first: the preview detached, the filter, source,
// sort and export controls reset and disabled, the list emptied and the count label 0.
void InventoryPage::emptyList() {
    const InventoryTab& t = controls_;
    detachPreview();
    resetFilterControls();
    t.filterPanel->hide();
    setSourcesEnabled(false);
    resetSortOptions();
    setExportsEnabled(false);
    emptyTable();
    t.countLabel->setText(QStringLiteral("0"));
    query().close();
}

void InventoryPage::versionChange() {
    const InventoryTab& t = controls_;
    const InventoryKind kind = this->kind();
    emptyList();
    if (design_.sourceChoice) {
        const QSignalBlocker block1(t.sourceButtons[0]);
        const QSignalBlocker block2(t.sourceButtons[1]);
        const QSignalBlocker block3(t.sourceButtons[2]);
        t.sourceButtons[0]->setChecked(true);
    }

    if (t.versionSelector->currentIndex() >= 0) {
        const std::string chosen = t.versionSelector->currentText().toStdString();
        for (int v = kFirstSimulatorVersion; v <= kLastSimulatorVersion; ++v) {
            if (chosen == versionLabel(v)) {
                setBaseDirectory(state_.installationDirectory(v));
            }
        }
        t.scanButton->setEnabled(true);
        applySourceRule();
    }

    if (!state_.firstSelection[kind]) {
        if (askForRescan()) {
            onScanClicked();
        } else {
            applySourceRule();
        }
    }
    state_.firstSelection[kind] = false;
}

// A source button was checked by the user: the list is emptied and the source buttons
// stay disabled until a scan finds files or the version changes.
void InventoryPage::sourceChange() {
    emptyList();
    controls_.scanButton->setEnabled(true);
    if (askForRescan()) {
        onScanClicked();
    }
}

namespace {

// After a scan that could not read some folders: how many, in the first status-bar
// panel, and the first few of them in its tool tip.
void sayUnreadableFolders(QWidget& window, PageHost& host, const std::string& language,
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
    host.setPanelText(
        1, QString::fromStdString(texts::unreadableFoldersNotice(language, folders.size())));
    panel->setToolTip(names.join(QLatin1Char('\n')));
}

} // namespace

void InventoryPage::scan() {
    const InventoryTab& t = controls_;
    const InventoryKind kind = this->kind();

    ScanWaitWindow* wait = host_.scanWaitWindow();
    if (wait != nullptr) {
        wait->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    HideWhenDone hideWait(wait);
    state_.foundCount[kind] = 0;
    detachPreview();
    resetFilterControls();
    setSourcesEnabled(false);
    t.sortByName->setEnabled(false);
    t.sortByPath->setEnabled(false);
    t.filterPanel->hide();
    t.countLabel->setText(QStringLiteral("0"));
    setExportsEnabled(false);
    query().close();
    emptyTable();

    ScanOptions options;
    options.baseDirectory = baseDirectory();
    if (design_.sourceChoice) {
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
    finishScan(std::move(found));
    sayUnreadableFolders(*window(), host_, state_.settings.Language, *unreadable);
}

void InventoryPage::finishScan(std::shared_ptr<const InventoryTable> found) {
    const InventoryTab& t = controls_;
    // The query reopens with the statement of the emptied filter and the kept sort
    // option (a statement a filter text had broken would otherwise end the scan here).
    Query& q = query();
    const bool foundFiles = found->rowCount() > 0;
    q.setTable(std::move(found));
    q.setStatement(buildStatement(kind(), filterState()));
    q.open();
    filterAttached_ = true;
    if (foundFiles) {
        showScanResult();
    } else {
        t.list->setCursor(Qt::ArrowCursor);
    }
    t.list->setFocus();
}

// The end of a scan that found files: the controls that work on the list come back and
// the filter handler runs once over the new table.
void InventoryPage::showScanResult() {
    const InventoryTab& t = controls_;
    const InventoryKind kind = this->kind();
    state_.foundCount[kind] = static_cast<int>(tableRowCount());
    setExportsEnabled(true);
    if (rowNameLink_ != nullptr) {
        t.previewCaption->show();
        t.previewName->show();
        t.previewName->setCursor(Qt::PointingHandCursor);
    }
    t.sortByName->setEnabled(true);
    t.sortByPath->setEnabled(true);
    if (rowNameLink_ != nullptr) {
        rowNameLink_->attach(query_);
    }
    t.countLabel->setText(QString::number(state_.foundCount[kind]));
    applySourceRule();
    t.filterPanel->show();
    if (t.categorySelector != nullptr) {
        const QSignalBlocker block(t.categorySelector);
        t.categorySelector->setCurrentIndex(0);
    }
    onFilterChanged();
    t.list->setCursor(Qt::PointingHandCursor);
}

} // namespace tallyvane::gui
