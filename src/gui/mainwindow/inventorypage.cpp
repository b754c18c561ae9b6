// The designs of the five pages, building a page, its query and its lists.
#include "gui/mainwindow/inventorypage.h"

#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/mainwindow/fieldlink.h"
#include "gui/mainwindow/listpainter.h"
#include "gui/mainwindow/querymodel.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tallyvane::gui {

namespace {

// In page order. The hidden lists' titles are the same in every language.
const std::array<PageDesign, kKindCount> kPages = {{
    {KindModels,
     0,
     "TSModels",
     "Models (3dm)",
     "model",
     {"Model name", "Resource path", "Directory", "Link"},
     "B?Scan",
     true,
     true,
     PagePreview::CataloguePicture,
     RowOpening::ModelInformation,
     true},
    {KindTextures,
     1,
     "TSTextures",
     "Textures (bmp - dds - tga - png)",
     "texture",
     {"Texture name", "Resource path", "Directory", "Link"},
     "B?Scan",
     true,
     true,
     PagePreview::TextureFile,
     RowOpening::TextureInformation,
     false},
    {KindDocs,
     2,
     "TSDocs",
     "Documentation (pdf)",
     "document",
     {"Document name", "Directory", "Link", nullptr},
     "B?Scan",
     false,
     false,
     PagePreview::None,
     RowOpening::File,
     false},
    {KindScripts,
     3,
     "TSLUA",
     "Scriptfiles (LUA)",
     "script",
     {"Script name", "Directory", "Link", nullptr},
     "B?Scan",
     false,
     false,
     PagePreview::None,
     RowOpening::File,
     false},
    {KindGbs,
     4,
     "TSGBS",
     "GBS",
     "gbs",
     {"GBS name", "Directory", "Link", nullptr},
     "BGscan",
     false,
     false,
     PagePreview::None,
     RowOpening::File,
     false},
}};

} // namespace

const PageDesign& pageDesign(InventoryKind kind) {
    for (const PageDesign& design : kPages) {
        if (design.kind == kind) {
            return design;
        }
    }
    return kPages.front();
}

std::span<const PageDesign> pageDesigns() {
    return kPages;
}

std::optional<InventoryKind> kindFromPage(int pageIndex) {
    for (const PageDesign& design : kPages) {
        if (design.pageIndex == pageIndex) {
            return design.kind;
        }
    }
    return std::nullopt;
}

InventoryPage::InventoryPage(const PageDesign& design, ProgramState& state, PageHost& host,
                             ExportComponents& exports, PictureDisplay* pictures)
    : design_(design), state_(state), host_(host), exports_(exports), pictures_(pictures) {
    controls_ = buildInventoryTab(this, design_);
    buildQuery();
    connectHandlers();
}

InventoryPage::~InventoryPage() = default;

const std::string& InventoryPage::baseDirectory() const {
    return state_.baseDirectories[kind()];
}

void InventoryPage::setBaseDirectory(const std::string& directory) {
    state_.baseDirectories[kind()] = directory;
    if (baseDirectoryHolder_ != nullptr) {
        baseDirectoryHolder_->setText(QString::fromStdString(directory));
    }
}

// The query, the models of the two lists and the model-name edit the preview follows.
void InventoryPage::buildQuery() {
    const InventoryTab& t = controls_;
    query_ = std::make_shared<Query>(kindInfo(kind()).layout);
    showQueryInGrid(t.list, new QueryModel(query_, 2, t.list));
    t.list->setItemDelegate(
        new CellPainter([this](QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) { paintListCell(painter, option, index); },
                        t.list));
    t.list->viewport()->installEventFilter(this);
    // The hidden simple grid keeps the export titles; its rows are read through this
    // model, which no view shows (a hidden view would only redo its row bookkeeping on
    // every keystroke).
    exportRows_ = new QueryModel(query_, t.exportList->columnCount(), t.exportList);
    for (int c = 0; c < exportRows_->columnCount(); ++c) {
        exportRows_->setHeaderData(c, Qt::Horizontal, t.exportList->columnTitle(c));
    }
    if (t.rowNameField != nullptr) {
        rowNameLink_ = new FieldLink(t.rowNameField, "Modelname", t.rowNameField);
    }
    if (design_.nameOpensRow && t.previewName != nullptr) {
        t.previewName->installEventFilter(this);
    }
    if (t.previewImage != nullptr) {
        t.previewImage->installEventFilter(this);
    }
}

void InventoryPage::connectHandlers() {
    const InventoryTab& t = controls_;
    // Every pick in the version selector is a choice, also of the entry already shown (a
    // version that scanned empty can be chosen again); changes the program makes itself
    // run nothing.
    connect(t.versionSelector, &QComboBox::activated, this, &InventoryPage::onVersionChosen);
    connect(t.scanButton, &QPushButton::clicked, this, &InventoryPage::onScanClicked);
    // The filter controls run the handler only while it is attached to them.
    const auto filterChange = [this] {
        if (filterAttached_) {
            onFilterChanged();
        }
    };
    connect(t.nameFilterEdit, &QLineEdit::textChanged, this, filterChange);
    if (t.pathFilterEdit != nullptr) {
        connect(t.pathFilterEdit, &QLineEdit::textChanged, this, filterChange);
    }
    if (t.categorySelector != nullptr) {
        connect(t.categorySelector, &QComboBox::currentIndexChanged, this, filterChange);
    }
    for (QPushButton* erase : {t.clearNameButton, t.clearPathButton}) {
        if (erase != nullptr) {
            connect(erase, &QPushButton::clicked, this, &InventoryPage::onClearFilterClicked);
        }
    }
    // Option buttons act when they become checked; checking the checked one does nothing.
    for (QRadioButton* sort : {t.sortByName, t.sortByPath}) {
        connect(sort, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                onSortChosen();
            }
        });
    }
    for (QRadioButton* source : t.sourceButtons) {
        if (source != nullptr) {
            connect(source, &QRadioButton::toggled, this, [this](bool checked) {
                if (checked) {
                    onSourceChosen();
                }
            });
        }
    }
    if (t.rowNameField != nullptr) {
        connect(t.rowNameField, &QLineEdit::textChanged, this, &InventoryPage::onRowChanged);
    }
    connect(t.workbookButton, &QPushButton::clicked, this, &InventoryPage::exportWorkbook);
    connect(t.csvButton, &QPushButton::clicked, this, &InventoryPage::exportCsv);
}

std::size_t InventoryPage::tableRowCount() const {
    return query_->table()->rowCount();
}

FilterState InventoryPage::filterState() const {
    const InventoryTab& t = controls_;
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

void InventoryPage::setHintsShown(bool on) {
    for (QPushButton* button :
         {controls_.scanButton, controls_.workbookButton, controls_.csvButton}) {
        setShowHint(button, on);
    }
}

void InventoryPage::paintListCell(QPainter* painter, const QStyleOptionViewItem& option,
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

// A double-click on the preview picture, anywhere on the list's rows area, or (where the
// design says so) on the preview's name.
bool InventoryPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == controls_.previewImage) {
            onPreviewDoubleClicked();
            return true;
        }
        if (watched == controls_.list->viewport() ||
            (design_.nameOpensRow && watched == controls_.previewName)) {
            onListDoubleClicked();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallyvane::gui
