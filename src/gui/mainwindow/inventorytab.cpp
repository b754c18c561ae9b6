/*
 * Builds the widgets of one inventory tab on a given page and records them in an InventoryTab.
 * buildInventoryTab names the page, then fills the struct in up to four steps: the list area, the
 * command column, the filter panel and, when the design asks for one, the preview. Each step reads
 * tab.kind and tab.page, so both are set first. Every control takes its name from controlName,
 * which puts the kind's letter in place of '?'. Controls a design does not call for stay null in
 * the struct, and several start hidden or disabled.
 */
#include "gui/mainwindow/inventorytab.h"
#include "gui/mainwindow/inventorypage.h"

#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"
#include "gui/widgets/namelabel.h"
#include "gui/widgets/uppercasevalidator.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QTabWidget>

namespace tallyvane::gui {

namespace {

// Command column and list geometry on a tab page.
constexpr int kColumnLeft = 1032;
// Widths and offsets below are inside this column: the three round buttons at +0, +64 and +128,
// each 55 wide, end at +183, within the 232.
constexpr int kColumnWidth = 232;
constexpr int kSortTop = 208;
// The filter panel starts below the sort panel: 208 + 66 (the sort panel's height) + 8 of gap =
// 282.
constexpr int kFilterTop = kSortTop + 66 + 8;
// The clear buttons sit beside their edits, clear of the captions above and below, which
// may run the panel's whole width.
constexpr QRect kEraseName{194, 18, 25, 25};
// This sits 48 below kEraseName, as the path edit (y 68) sits 48 below the name edit (y 20). The x
// of 194 leaves 7 pixels after the edits' right edge at 10 + 177 = 187.
constexpr QRect kErasePath{194, 66, 25, 25};
// 282 + 105 + 10 = 397. The preview starts below the taller form of the filter panel (105, the
// path design), so under the 89-high category panel the gap is larger.
constexpr int kPreviewTop = kFilterTop + 105 + 10;

// The category selectors list the same items in every language.
const char* const kCategories[] = {
    "",
    "Fahrwege (Splines)",
    "Gleisobjekte Gleise",
    "Gleisobjekte Straßen",
    "Gleisobjekte Straßenbahngleise",
    "Gleisobjekte Wasserwege",
    "Güter",
    "Immobilien",
    "Landschaftselemente",
    "Rollmaterial",
    "Signalsystem",
};

// Every panel built here has the dynamic property "panel" set, which a style sheet can match with
// a property selector.
QFrame* makePanel(QWidget* parent, const QString& name, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setProperty("panel", true);
    panel->setGeometry(geometry);
    return panel;
}

QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& text, QRect at) {
    QRadioButton* radio = makeRadioButton(parent, name, text, at);
    // Every source and sort option built in this file comes through here, so all of them start
    // disabled.
    radio->setEnabled(false);
    return radio;
}

// A filter edit: capitals only.
QLineEdit* makeEdit(QWidget* parent, const QString& name, QRect at) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(at);
    // The validator is parented to the edit, so Qt deletes it together with the edit.
    edit->setValidator(new UpperCaseValidator(edit));
    return edit;
}

void buildListArea(InventoryTab& tab, const PageDesign& design) {
    const InventoryKind k = tab.kind;
    tab.list = new DataGrid(tab.page, controlName("DBG?Lijst", k), {500, 496});
    tab.list->setGeometry(8, 10, 1020, 597);
    tab.list->setColumnTitle(0, QStringLiteral("Model filename (3dm)"));
    tab.list->setColumnTitle(1, QStringLiteral("Resource path"));
    qsizetype titles = 0;
    // Counts the export titles up to the first null, at most four. Titles {"A", "B", null, …} give
    // two columns; entries after the first null are not read.
    while (titles < 4 && design.exportTitles.at(static_cast<std::size_t>(titles)) != nullptr) {
        ++titles;
    }
    // Each export column is 500 pixels wide; with no titles the grid has no columns.
    const QList<int> simpleWidths(titles, 500);
    tab.exportList = new DataGrid(tab.page, controlName("DBG?Lijstsimple", k), simpleWidths);
    tab.exportList->hide();
    for (int c = 0; c < simpleWidths.size(); ++c) {
        tab.exportList->setColumnTitle(
            c, QString::fromLatin1(design.exportTitles.at(static_cast<std::size_t>(c))));
    }
    tab.countCaption = makeLabel(tab.page, controlName("L?Count", k),
                                 QStringLiteral("Models found :"), {8, 614}, 150);
    tab.countLabel =
        makeLabel(tab.page, controlName("L?Counted", k), QStringLiteral("0"), {160, 614}, 200);
    setStyleRole(tab.countLabel, "counted");
}

void buildCommands(InventoryTab& tab, const PageDesign& design) {
    const InventoryKind k = tab.kind;
    tab.versionSelector = new QComboBox(tab.page);
    tab.versionSelector->setObjectName(controlName("CB?KVZ", k));
    tab.versionSelector->setGeometry(kColumnLeft, 26, kColumnWidth, 24);
    tab.versionSelector->setIconSize(QSize(16, 16));
    QLabel* versionLabel =
        makeLabel(tab.page, controlName("L?KVZ", k), QStringLiteral("KVZ version"),
                  {kColumnLeft + 1, 8}, kColumnWidth);
    // With the selector as buddy, the label's keyboard mnemonic, if it has one, moves focus to the
    // selector.
    versionLabel->setBuddy(tab.versionSelector);

    if (design.sourceChoice) {
        QFrame* sources =
            makePanel(tab.page, controlName("P?Sources", k), {kColumnLeft, 58, kColumnWidth, 66});
        // Makes three options 19 pixels apart (y 5, 24, 43), named RB?Res1 to RB?Res3 from i + 1,
        // and the first one starts checked. Designs without sourceChoice leave all three
        // sourceButtons entries null.
        const char* const captions[] = {"Resourcen", "Resourcen.unp", "Both"};
        for (int i = 0; i < 3; ++i) {
            tab.sourceButtons[static_cast<std::size_t>(i)] =
                makeRadio(sources, controlName("RB?Res", k) + QString::number(i + 1),
                          QString::fromUtf8(captions[i]), {8, 5 + 19 * i, 215, 18});
        }
        tab.sourceButtons[0]->setChecked(true);
    }

    const int buttonsTop = 134;
    tab.scanButton = makeRoundButton(tab.page, controlName(design.scanButtonName, k),
                                     QStringLiteral("scan"), {kColumnLeft, buttonsTop, 55, 55});
    tab.workbookButton =
        makeRoundButton(tab.page, controlName("B?ExportExcel", k), QStringLiteral("excel"),
                        {kColumnLeft + 64, buttonsTop, 55, 55});
    tab.csvButton = makeRoundButton(tab.page, controlName("B?ExportCSV", k), QStringLiteral("csv"),
                                    {kColumnLeft + 128, buttonsTop, 55, 55});
    tab.scanButton->setToolTip(QStringLiteral("Scan"));
    tab.workbookButton->setToolTip(QStringLiteral("Export to an Excel-file"));
    tab.csvButton->setToolTip(QStringLiteral("Export to a CSV-file"));
    // All three command buttons start disabled.
    for (QPushButton* b : {tab.scanButton, tab.workbookButton, tab.csvButton}) {
        b->setEnabled(false);
    }

    // Room for two lines per option: some captions need them.
    QFrame* sortPanel =
        makePanel(tab.page, controlName("P?Sort", k), {kColumnLeft, kSortTop, kColumnWidth, 66});
    // Each option is 29 high, room for two lines, at y 3 and 34 in the 66-high panel; sorting by
    // name starts checked.
    tab.sortByName = makeRadio(sortPanel, controlName("RB?Sort1", k),
                               QStringLiteral("Sort on model name"), {6, 3, 222, 29});
    tab.sortByPath = makeRadio(sortPanel, controlName("RB?Sort2", k),
                               QStringLiteral("Sort on resource path"), {6, 34, 222, 29});
    tab.sortByName->setChecked(true);
}

void buildFilter(InventoryTab& tab, const PageDesign& design) {
    const InventoryKind k = tab.kind;
    // model is true for designs with a category filter. Those get the shorter 89-pixel panel with
    // a category selector; the others get a 105-pixel panel with a second edit for the path.
    const bool model = design.categoryFilter;
    tab.filterPanel = makePanel(tab.page, controlName("P?Filter", k),
                                {kColumnLeft, kFilterTop, kColumnWidth, model ? 89 : 105});
    // The whole filter panel starts hidden.
    tab.filterPanel->hide();
    makeLabel(tab.filterPanel, controlName("L?Filtermodel", k), QStringLiteral("Filter on model"),
              {11, 4}, 218);
    tab.nameFilterEdit =
        makeEdit(tab.filterPanel, controlName("E?Filtermodel", k), {10, 20, 177, 21});
    if (model) {
        // The clear button is named B?Erase here but B?Erase1 in the path design, where B?Erase2
        // clears the path. pathFilterEdit and clearPathButton stay null in this branch, and
        // categorySelector stays null in the other.
        tab.clearNameButton = makeRoundButton(tab.filterPanel, controlName("B?Erase", k),
                                              QStringLiteral("erase"), kEraseName);
        tab.categorySelector = new QComboBox(tab.filterPanel);
        tab.categorySelector->setObjectName(controlName("CB?Filtercategory", k));
        tab.categorySelector->setGeometry(10, 60, 209, 22);
        for (const char* item : kCategories) {
            tab.categorySelector->addItem(QString::fromUtf8(item));
        }
        // The first list entry, index 0, is chosen at the start.
        tab.categorySelector->setCurrentIndex(0);
        QLabel* categoryLabel = makeLabel(tab.filterPanel, controlName("L?Filtercategory", k),
                                          QStringLiteral("Filter on category"), {11, 44}, 218);
        categoryLabel->setBuddy(tab.categorySelector);
    } else {
        tab.clearNameButton = makeRoundButton(tab.filterPanel, controlName("B?Erase1", k),
                                              QStringLiteral("erase"), kEraseName);
        makeLabel(tab.filterPanel, controlName("L?Filterpath", k), QStringLiteral("Filter on path"),
                  {11, 52}, 218);
        tab.pathFilterEdit =
            makeEdit(tab.filterPanel, controlName("E?Filterpath", k), {10, 68, 177, 21});
        tab.clearPathButton = makeRoundButton(tab.filterPanel, controlName("B?Erase2", k),
                                              QStringLiteral("erase"), kErasePath);
    }
}

// Stacks the caption at kPreviewTop, the name 18 below it (42 high, ending at +60) and the picture
// panel at +62, all in the command column. The preview widgets and the row name field are all
// created hidden.
void buildPreview(InventoryTab& tab) {
    const InventoryKind k = tab.kind;
    tab.previewCaption =
        makeLabel(tab.page, controlName("L?Modelname", k), QStringLiteral("Model name (KVZ) :"),
                  {kColumnLeft, kPreviewTop}, kColumnWidth);
    // The display name: bold green, wrapped (long words too), in an area of 200 x 42.
    tab.previewName = new NameLabel(tab.page);
    tab.previewName->setObjectName(controlName("L?Model", k));
    tab.previewName->setGeometry(kColumnLeft, kPreviewTop + 18, 200, 42);
    setStyleRole(tab.previewName, "previewName");
    // The picture: 195 x 142 in a lowered panel of 200 x 145, centred and scaled down
    // proportionally, never enlarged (the picture display does the scaling).
    tab.previewPanel = new QFrame(tab.page);
    tab.previewPanel->setObjectName(controlName("P?Image", k));
    tab.previewPanel->setGeometry(kColumnLeft, kPreviewTop + 62, 200, 145);
    setStyleRole(tab.previewPanel, "picturePanel");
    tab.previewImage = new QLabel(tab.previewPanel);
    tab.previewImage->setObjectName(controlName("I?Model", k));
    tab.previewImage->setGeometry(2, 1, 195, 142);
    tab.previewImage->setAlignment(Qt::AlignCenter);
    tab.previewImage->setCursor(Qt::PointingHandCursor);
    tab.rowNameField = new QLineEdit(tab.page);
    tab.rowNameField->setObjectName(controlName("DB?Veld", k));
    // The row name field is read-only and placed on the page itself, not in the picture panel.
    tab.rowNameField->setReadOnly(true);
    tab.rowNameField->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(tab.previewCaption), static_cast<QWidget*>(tab.previewName),
          static_cast<QWidget*>(tab.previewPanel)}) {
        w->hide();
    }
}

} // namespace

// Replaces every '?', not just the first, and reads the pattern as Latin-1. A pattern without '?'
// comes back unchanged.
QString controlName(const char* pattern, InventoryKind kind) {
    QString name = QString::fromLatin1(pattern);
    name.replace(QLatin1Char('?'), QLatin1Char(kindInfo(kind).letter));
    return name;
}

// Sets kind and page before the builders run, because they read both. buildPreview runs only when
// the design's preview is not None, so otherwise the preview pointers stay null. The struct is
// returned by value because it holds only pointers; the widgets belong to the page as their Qt
// parent.
InventoryTab buildInventoryTab(QWidget* page, const PageDesign& design) {
    InventoryTab tab;
    tab.kind = design.kind;
    tab.page = page;
    page->setObjectName(QString::fromLatin1(design.sheetName));
    buildListArea(tab, design);
    buildCommands(tab, design);
    buildFilter(tab, design);
    if (design.preview != PagePreview::None) {
        buildPreview(tab);
    }
    return tab;
}

} // namespace tallyvane::gui
