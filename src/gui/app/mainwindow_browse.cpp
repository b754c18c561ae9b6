// Browsing on the five tabs: the queries behind the lists, the filters and sorting, the
// lists and their painting, tab changes, the status-bar notices, double-clicks and
// opening files. The version and source choice and the scans are in mainwindow_scan.cpp.
#include "app/busy.h"
#include "app/errorguard.h"
#include "app/mainwindow.h"
#include "app/modal.h"
#include "app/pause.h"
#include "app/program.h"
#include "app/programstate.h"
#include "app/shell.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "browse/fieldlink.h"
#include "browse/handover.h"
#include "browse/listpainter.h"
#include "browse/modelinfo.h"
#include "browse/querymodel.h"
#include "browse/textureinfo.h"
#include "inventory/scanwait.h"
#include "platform/files.h"
#include "texts/pagetexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace tallyvane::gui {

namespace {

using Handler = void (MainWindow::*)();

constexpr std::array<Handler, 5> kFilterHandlers = {
    &MainWindow::EMFiltermodelChange, &MainWindow::ETFiltermodelChange,
    &MainWindow::EDFiltermodelChange, &MainWindow::ELFiltermodelChange,
    &MainWindow::EGFiltermodelChange};

} // namespace

// The five queries, the models of the ten lists and the two model-name edits.
void MainWindow::buildQueries() {
    for (InventoryTab& t : tabs_) {
        const auto k = static_cast<std::size_t>(t.kind);
        const RecordLayout layout = kindInfo(static_cast<InventoryKind>(t.kind)).layout;
        queries_.at(k) = std::make_shared<Query>(layout);
        showQueryInGrid(t.list, new QueryModel(queries_.at(k), 2, t.list));
        t.list->setItemDelegate(new CellPainter(
            [this](QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) { DBGMLijstDrawColumnCell(painter, option, index); },
            t.list));
        t.list->viewport()->installEventFilter(this);
        // The hidden simple grid keeps the export titles; its rows are read through this
        // model, which no view shows (a hidden view would only redo its row bookkeeping
        // on every keystroke).
        auto* rows = new QueryModel(queries_.at(k), t.listSimple->columnCount(), t.listSimple);
        for (int c = 0; c < rows->columnCount(); ++c) {
            rows->setHeaderData(c, Qt::Horizontal, t.listSimple->columnTitle(c));
        }
        simpleModels_.at(k) = rows;
        if (t.veld != nullptr) {
            veldLinks_.at(k) = new FieldLink(t.veld, "Modelname", t.veld);
        }
    }
    tab(KindModels).previewName->installEventFilter(this);
}

void MainWindow::connectBrowseHandlers() {
    const std::array<Handler, 5> versionChange = {
        &MainWindow::CBMKVZChange, &MainWindow::CBTKVZChange, &MainWindow::CBDKVZChange,
        &MainWindow::CBLKVZChange, &MainWindow::CBGKVZChange};
    const std::array<Handler, 5> scan = {&MainWindow::BMScanClick, &MainWindow::BTScanClick,
                                         &MainWindow::BDScanClick, &MainWindow::BLScanClick,
                                         &MainWindow::BGScanClick};
    for (const InventoryTab& tab : tabs_) {
        const auto k = static_cast<std::size_t>(tab.kind);
        // Every pick in the version selector is a choice, also of the entry already shown
        // (a version that scanned empty can be chosen again); changes the program makes
        // itself run nothing.
        connect(tab.version, &QComboBox::activated, this, versionChange.at(k));
        connect(tab.scan, &QPushButton::clicked, this, scan.at(k));
        // The filter controls run the handler only while it is attached to them.
        const auto filterChange = [this, k] {
            if (filterAttached_.at(k)) {
                (this->*kFilterHandlers.at(k))();
            }
        };
        connect(tab.filterName, &QLineEdit::textChanged, this, filterChange);
        if (tab.filterPath != nullptr) {
            connect(tab.filterPath, &QLineEdit::textChanged, this, filterChange);
        }
        if (tab.category != nullptr) {
            connect(tab.category, &QComboBox::currentIndexChanged, this, filterChange);
        }
        for (QPushButton* erase : {tab.erase, tab.erase1, tab.erase2}) {
            if (erase != nullptr) {
                connect(erase, &QPushButton::clicked, this, &MainWindow::BMEraseClick);
            }
        }
        // Option buttons act when they become checked; checking the checked one does
        // nothing.
        for (QRadioButton* sort : {tab.sort1, tab.sort2}) {
            connect(sort, &QRadioButton::toggled, this, [this](bool checked) {
                if (checked) {
                    RBMSort1Click();
                }
            });
        }
        const Handler sourceClick =
            tab.kind == KindModels ? &MainWindow::RBMRes1Click : &MainWindow::RBTRes1Click;
        for (QRadioButton* source : tab.res) {
            if (source != nullptr) {
                connect(source, &QRadioButton::toggled, this, [this, sourceClick](bool checked) {
                    if (checked) {
                        (this->*sourceClick)();
                    }
                });
            }
        }
        if (tab.veld != nullptr) {
            connect(tab.veld, &QLineEdit::textChanged, this,
                    tab.kind == KindModels ? &MainWindow::DBMVeldChange
                                           : &MainWindow::DBTVeldChange);
        }
    }
    connect(PGTabs, &QTabWidget::currentChanged, this, &MainWindow::PGTabsChange);
    connect(ICounter, &QTimer::timeout, this, &MainWindow::ICounterTimer);
}

int MainWindow::activeKind() const {
    return PGTabs->currentIndex();
}

std::size_t MainWindow::tableRowCount(int kind) const {
    return query(kind).table()->rowCount();
}

QueryModel* MainWindow::rowSource(int kind) const {
    return simpleModels_.at(static_cast<std::size_t>(kind));
}

FilterState MainWindow::filterState(int kind) const {
    const InventoryTab& t = tab(kind);
    FilterState state;
    state.nameFilter = t.filterName->text().toStdString();
    if (t.filterPath != nullptr) {
        state.pathFilter = t.filterPath->text().toStdString();
    }
    if (t.category != nullptr) {
        state.category = std::max(0, t.category->currentIndex());
    }
    state.sort = t.sort2->isChecked() ? SortOption::Path : SortOption::Name;
    return state;
}

// The filter handler: the statement rebuilt from the tab's filter controls, the query
// reopened (the list shows the result from its first row) and the count label set. A
// statement broken by a double quote throws here; the list then stays empty and the
// count label keeps its text.
//
// The preview runs once on the closed query (it empties) and again when the query opens
// on a first row with a name. Detaching the model-name edit clears it quietly: its
// handler would only redo the old row's preview, files and all, which the run on the
// closed query replaces at once.
void MainWindow::rerunFilter(int kind) {
    InventoryTab& t = tab(kind);
    const auto k = static_cast<std::size_t>(kind);
    const auto inventoryKind = static_cast<InventoryKind>(kind);
    const FilterState state = filterState(kind);
    Query& q = query(kind);
    FieldLink* veld = veldLinks_.at(k);
    if (veld != nullptr) {
        const QSignalBlocker quiet(t.veld);
        veld->detach();
    }
    q.setStatement(buildStatement(inventoryKind, state));
    if (veld != nullptr) {
        veld->attach(queries_.at(k));
        runPreviewHandler(kind);
    }
    q.open();
    t.counted->setText(QString::fromStdString(
        countText(q.recordCount(), static_cast<std::size_t>(program::foundCount.at(k)),
                  filterActive(inventoryKind, state))));
}

void MainWindow::runFilterHandler(int kind) {
    (this->*kFilterHandlers.at(static_cast<std::size_t>(kind)))();
}

void MainWindow::runPreviewHandler(int kind) {
    if (kind == KindModels) {
        DBMVeldChange();
    } else if (kind == KindTextures) {
        DBTVeldChange();
    }
}

void MainWindow::EMFiltermodelChange() {
    guarded([&] { rerunFilter(KindModels); });
}
void MainWindow::ETFiltermodelChange() {
    guarded([&] { rerunFilter(KindTextures); });
}
void MainWindow::EDFiltermodelChange() {
    guarded([&] { rerunFilter(KindDocs); });
}
void MainWindow::ELFiltermodelChange() {
    guarded([&] { rerunFilter(KindScripts); });
}
void MainWindow::EGFiltermodelChange() {
    guarded([&] { rerunFilter(KindGbs); });
}

// The clear buttons: the name filter of the active tab, or its path filter for the
// second button of the documents, scripts and GBS tabs. The category stays.
void MainWindow::BMEraseClick() {
    guarded([&] {
        InventoryTab& t = tab(activeKind());
        if (sender() != nullptr && sender() == t.erase2) {
            t.filterPath->clear();
        } else {
            t.filterName->clear();
        }
    });
}

// A sort option became checked: the active tab's list is rebuilt in the new order while
// the wait window says so, and the window stays for the fixed two seconds. When the
// rerun fails the window goes at once and the error is shown.
void MainWindow::RBMSort1Click() {
    guarded([&] {
        ScanWaitWindow* wait = program::Form2;
        HideWhenDone hideWait(wait);
        if (wait != nullptr) {
            wait->show();
            wait->LText->setText(qs(texts::sortingText(program::settings.Language)));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        rerunFilter(activeKind());
        fixedPause(2000);
    });
}

// The list of the tab now shown takes the keyboard focus; nothing is rerun.
void MainWindow::PGTabsChange() {
    guarded([&] {
        const int kind = activeKind();
        if (kind >= 0 && kind < program::kKinds) {
            tab(kind).list->setFocus();
        }
    });
}

void MainWindow::DBGMLijstDrawColumnCell(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    const auto* model = qobject_cast<const QueryModel*>(index.model());
    if (model == nullptr) {
        return;
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const RowLook look = rowLook(static_cast<std::size_t>(index.row()) + 1, selected,
                                 program::settings.UseRowScreenColors);
    drawCell(painter, option.rect, model->text(index.row(), index.column()), look, option.font);
}

// Every 30 seconds: the next of the six notice steps in the first status-bar panel
// (English and German; in French the panel is left as it is). With ShowInfo 0 nothing
// happens, not even the step.
void MainWindow::ICounterTimer() {
    guarded([&] {
        if (program::settings.ShowInfo == 0) {
            return;
        }
        const auto notice = texts::statusNotice(program::settings.Language, program::noticeStep);
        if (notice) {
            setPanelText(1, QString::fromStdString(*notice));
        }
        program::noticeStep = (program::noticeStep + 1) % texts::kNoticeSteps;
    });
}

// A double-click on a list (or on the model's display name) opens the current item: the
// information window on the models and textures tabs, the file itself on the others.
// An empty table does nothing.
void MainWindow::DBGMLijstDblClick() {
    guarded([&] {
        const int kind = activeKind();
        if (kind < 0 || kind >= program::kKinds || tableRowCount(kind) == 0) {
            return;
        }
        if (kind == KindModels) {
            if (program::Form5M != nullptr) {
                showModal(program::Form5M);
            }
        } else if (kind == KindTextures) {
            if (program::Form5T != nullptr) {
                showModal(program::Form5T);
            }
        } else {
            openCurrentFile(kind);
        }
    });
}

// The open wait window for a second, then the current row's file (Directory followed by
// Docname) handed to the system. A filter that leaves no row hands nothing over. Where the
// system says nothing when it cannot open a file, a file that is gone is not handed over,
// and the program says that the file could not be opened.
void MainWindow::openCurrentFile(int kind) {
    const Query& q = query(kind);
    std::filesystem::path file;
    if (tableRowCount(kind) != 0 && q.recNo() != 0) {
        std::string name(q.fieldValue("Directory"));
        name += q.fieldValue("Docname");
        file = platform::pathFromUtf8(name);
    }
    const bool reported = systemReportsOpenFailures();
    const bool gone = !reported && !file.empty() && !platform::fileExists(file);
    const bool taken = handOver(gone ? std::filesystem::path() : file, 1000);
    if (!reported && (gone || !taken)) {
        showNotOpened(file);
    }
}

// "The file "..." could not be opened." in the interface language, over the main window.
void MainWindow::showNotOpened(const std::filesystem::path& file) {
    QString text =
        textOf("OpenMessages", program::settings.Language, "NotOpened", texts::What::Caption);
    if (text.isEmpty()) {
        text = QStringLiteral("The file \"%1\" could not be opened.");
    }
    QMessageBox box(QMessageBox::Warning, qs(kProgramTitle),
                    text.arg(QString::fromStdString(platform::pathToUtf8(file))), QMessageBox::Ok,
                    this);
    box.setObjectName("NotOpened");
    showModal(&box);
}

} // namespace tallyvane::gui
