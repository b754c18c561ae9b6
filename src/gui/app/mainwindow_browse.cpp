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
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace tallyvane::gui {

// The five queries, the models of the ten lists and the two model-name edits.
void MainWindow::buildQueries() {
    for (InventoryTab& t : tabs_) {
        const InventoryKind kind = t.kind;
        const RecordLayout layout = kindInfo(kind).layout;
        queries_[kind] = std::make_shared<Query>(layout);
        showQueryInGrid(t.list, new QueryModel(queries_[kind], 2, t.list));
        t.list->setItemDelegate(new CellPainter(
            [this](QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) { paintListCell(painter, option, index); },
            t.list));
        t.list->viewport()->installEventFilter(this);
        // The hidden simple grid keeps the export titles; its rows are read through this
        // model, which no view shows (a hidden view would only redo its row bookkeeping
        // on every keystroke).
        auto* rows = new QueryModel(queries_[kind], t.exportList->columnCount(), t.exportList);
        for (int c = 0; c < rows->columnCount(); ++c) {
            rows->setHeaderData(c, Qt::Horizontal, t.exportList->columnTitle(c));
        }
        exportRowSources_[kind] = rows;
        if (t.rowNameField != nullptr) {
            rowNameLinks_[kind] = new FieldLink(t.rowNameField, "Modelname", t.rowNameField);
        }
    }
    tab(KindModels).previewName->installEventFilter(this);
}

void MainWindow::connectBrowseHandlers() {
    for (const InventoryTab& tab : tabs_) {
        const InventoryKind kind = tab.kind;
        // Every pick in the version selector is a choice, also of the entry already shown
        // (a version that scanned empty can be chosen again); changes the program makes
        // itself run nothing.
        connect(tab.versionSelector, &QComboBox::activated, this,
                [this, kind] { onVersionChosen(kind); });
        connect(tab.scanButton, &QPushButton::clicked, this, [this, kind] { onScanClicked(kind); });
        // The filter controls run the handler only while it is attached to them.
        const auto filterChange = [this, kind] {
            if (filterAttached_[kind]) {
                onFilterChanged(kind);
            }
        };
        connect(tab.nameFilterEdit, &QLineEdit::textChanged, this, filterChange);
        if (tab.pathFilterEdit != nullptr) {
            connect(tab.pathFilterEdit, &QLineEdit::textChanged, this, filterChange);
        }
        if (tab.categorySelector != nullptr) {
            connect(tab.categorySelector, &QComboBox::currentIndexChanged, this, filterChange);
        }
        for (QPushButton* erase : {tab.clearNameButton, tab.clearPathButton}) {
            if (erase != nullptr) {
                connect(erase, &QPushButton::clicked, this, &MainWindow::onClearFilterClicked);
            }
        }
        // Option buttons act when they become checked; checking the checked one does
        // nothing.
        for (QRadioButton* sort : {tab.sortByName, tab.sortByPath}) {
            connect(sort, &QRadioButton::toggled, this, [this](bool checked) {
                if (checked) {
                    onSortChosen();
                }
            });
        }
        for (QRadioButton* source : tab.sourceButtons) {
            if (source != nullptr) {
                connect(source, &QRadioButton::toggled, this, [this, kind](bool checked) {
                    if (checked) {
                        onSourceChosen(kind);
                    }
                });
            }
        }
        if (tab.rowNameField != nullptr) {
            connect(tab.rowNameField, &QLineEdit::textChanged, this,
                    tab.kind == KindModels ? &MainWindow::onModelRowChanged
                                           : &MainWindow::onTextureRowChanged);
        }
    }
    connect(tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    connect(noticeTimer, &QTimer::timeout, this, &MainWindow::onNoticeTimer);
}

// The one place where a page of tabWidget becomes a kind.
std::optional<InventoryKind> MainWindow::activeKind() const {
    return kindFromPage(tabWidget->currentIndex());
}

std::size_t MainWindow::tableRowCount(InventoryKind kind) const {
    return query(kind).table()->rowCount();
}

QueryModel* MainWindow::rowSource(InventoryKind kind) const {
    return exportRowSources_[kind];
}

FilterState MainWindow::filterState(InventoryKind kind) const {
    const InventoryTab& t = tab(kind);
    FilterState state;
    state.nameFilter = t.nameFilterEdit->text().toStdString();
    if (t.pathFilterEdit != nullptr) {
        state.pathFilter = t.pathFilterEdit->text().toStdString();
    }
    if (t.categorySelector != nullptr) {
        state.category = std::max(0, t.categorySelector->currentIndex());
    }
    state.sort = t.sortByPath->isChecked() ? SortOption::Path : SortOption::Name;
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
void MainWindow::rerunFilter(InventoryKind kind) {
    InventoryTab& t = tab(kind);
    const FilterState state = filterState(kind);
    Query& q = query(kind);
    FieldLink* veld = rowNameLinks_[kind];
    if (veld != nullptr) {
        const QSignalBlocker quiet(t.rowNameField);
        veld->detach();
    }
    // The list learns of the new rows once, not of the closed query first.
    const QueryModel::RowsTogether together(qobject_cast<QueryModel*>(t.list->model()));
    q.setStatement(buildStatement(kind, state));
    if (veld != nullptr) {
        veld->attach(queries_[kind]);
        updatePreview(kind);
    }
    q.open();
    t.countLabel->setText(QString::fromStdString(
        countText(q.recordCount(), static_cast<std::size_t>(state_.foundCount[kind]),
                  filterActive(kind, state))));
}

void MainWindow::updatePreview(InventoryKind kind) {
    if (kind == KindModels) {
        onModelRowChanged();
    } else if (kind == KindTextures) {
        onTextureRowChanged();
    }
}

void MainWindow::onFilterChanged(InventoryKind kind) {
    guarded([&] { rerunFilter(kind); });
}

// The clear buttons: the name filter of the active tab, or its path filter for the
// second button of the documents, scripts and GBS tabs. The category stays.
void MainWindow::onClearFilterClicked() {
    guarded([&] {
        InventoryTab& t = tab(activeKind().value());
        if (sender() != nullptr && sender() == t.clearPathButton) {
            t.pathFilterEdit->clear();
        } else {
            t.nameFilterEdit->clear();
        }
    });
}

// A sort option became checked: the active tab's list is rebuilt in the new order while
// the wait window says so, and the window stays for the fixed two seconds. When the
// rerun fails the window goes at once and the error is shown.
void MainWindow::onSortChosen() {
    guarded([&] {
        ScanWaitWindow* wait = scanWait_.get();
        HideWhenDone hideWait(wait);
        if (wait != nullptr) {
            wait->show();
            wait->messageLabel->setText(qs(texts::sortingText(state_.settings.Language)));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        rerunFilter(activeKind().value());
        fixedPause(2000);
    });
}

// The list of the tab now shown takes the keyboard focus; nothing is rerun.
void MainWindow::onTabChanged() {
    guarded([&] {
        if (const auto kind = activeKind()) {
            tab(*kind).list->setFocus();
        }
    });
}

void MainWindow::paintListCell(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const auto* model = qobject_cast<const QueryModel*>(index.model());
    if (model == nullptr) {
        return;
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const RowLook look = rowLook(static_cast<std::size_t>(index.row()) + 1, selected,
                                 state_.settings.UseRowScreenColors);
    drawCell(painter, option.rect, model->text(index.row(), index.column()), look, option.font);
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

// A double-click on a list (or on the model's display name) opens the current item: the
// information window on the models and textures tabs, the file itself on the others.
// An empty table does nothing.
void MainWindow::onListDoubleClicked() {
    guarded([&] {
        const auto active = activeKind();
        if (!active || tableRowCount(*active) == 0) {
            return;
        }
        const InventoryKind kind = *active;
        if (kind == KindModels) {
            if (modelInfo_ != nullptr) {
                showModal(modelInfo_.get());
            }
        } else if (kind == KindTextures) {
            if (textureInfo_ != nullptr) {
                showModal(textureInfo_.get());
            }
        } else {
            openCurrentFile(kind);
        }
    });
}

// The open wait window for a second, then the current row's file (Directory followed by
// Docname) handed to the system. A filter that leaves no row hands nothing over.
void MainWindow::openCurrentFile(InventoryKind kind) {
    const Query& q = query(kind);
    std::filesystem::path file;
    if (tableRowCount(kind) != 0 && q.recNo() != 0) {
        std::string name(q.fieldValue("Directory"));
        name += q.fieldValue("Docname");
        file = platform::pathFromUtf8(name);
    }
    openFile(file, 1000, this);
}

} // namespace tallyvane::gui
