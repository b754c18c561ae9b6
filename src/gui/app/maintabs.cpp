/*
 * Builds one inventory tab page per kind from fixed pixel geometry. buildInventoryTab creates the
 * page, adds it to the tab widget, and then fills it in order: list area, command column, filter
 * panel and, for model-shaped kinds only, the preview. Each builder reads tab.sheet and tab.kind
 * and stores its controls in the InventoryTab. Control names come from patterns whose '?'
 * controlName replaces with the kind's letter. The widgets are owned by their Qt parents, so the
 * returned struct only points at them.
 */
#include "app/maintabs.h"

#include "app/widgets.h"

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
// The column runs from x 1032 to 1264; the list ends at 1028, just left of it.
constexpr int kColumnWidth = 232;
// The sort panel sits at 208, below the round buttons, which end at 134 + 55 = 189.
constexpr int kSortTop = 208;
// 208 + 66 + 8 = 282: the sort panel's top, plus its height of 66, plus an 8-pixel gap.
constexpr int kFilterTop = kSortTop + 66 + 8;
// The clear buttons sit beside their edits, clear of the captions above and below, which
// may run the panel's whole width.
constexpr QRect kEraseName{194, 18, 25, 25};
// Each edit ends at 10 + 177 = 187, so the 25-pixel button starts 7 pixels to its right. Its y of
// 18 (or 66) centres it on the edit, which is 21 high at 20 (or 68).
constexpr QRect kErasePath{194, 66, 25, 25};
// 282 + 105 + 10 = 397: the taller filter panel's height of 105, plus 10. The preview therefore
// clears the filter panel of either shape.
constexpr int kPreviewTop = kFilterTop + 105 + 10;

// A page's object name and its tab caption.
struct SheetDesign {
    const char* name;
    const char* caption;
};

// Indexed by kind, in the same order as the kinds: models, textures, documents, scripts, GBS.
constexpr std::array<SheetDesign, 5> kSheets = {{
    {"TSModels", "Models (3dm)"},
    {"TSTextures", "Textures (bmp - dds - tga - png)"},
    {"TSDocs", "Documentation (pdf)"},
    {"TSLUA", "Scriptfiles (LUA)"},
    {"TSGBS", "GBS"},
}};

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

// A framed panel at the given geometry, owned by the parent.
QFrame* makePanel(QWidget* parent, const QString& name, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setProperty("panel", true);
    panel->setGeometry(geometry);
    return panel;
}

// A radio button that starts disabled in its design state.
QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& text, QRect at) {
    QRadioButton* radio = makeRadioButton(parent, name, text, at);
    radio->setEnabled(false);
    return radio;
}

// A filter edit: capitals only.
QLineEdit* makeEdit(QWidget* parent, const QString& name, QRect at) {
    // The validator is parented to the edit, so it is deleted along with it.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(at);
    edit->setValidator(new UpperCaseValidator(edit));
    return edit;
}

// The hidden lists' titles, the same in every language.
const char* const kSimpleTitles[5][4] = {
    {"Model name", "Resource path", "Directory", "Link"},
    {"Texture name", "Resource path", "Directory", "Link"},
    {"Document name", "Directory", "Link", nullptr},
    {"Script name", "Directory", "Link", nullptr},
    {"GBS name", "Directory", "Link", nullptr},
};

// Model-shaped kinds get a four-column hidden list and the others three. For example, textures
// gets four columns, each 500 wide, titled from row 1 of kSimpleTitles; the nullptr entries in
// rows 2 to 4 are never reached.
void buildListArea(InventoryTab& tab) {
    const int k = tab.kind;
    // Two columns of 500 each.
    tab.list = new DataGrid(tab.sheet, controlName("DBG?Lijst", k), {500, 496});
    // The list fills x 8 to 1028 and y 10 to 607. The count labels sit below it at y 614.
    tab.list->setGeometry(8, 10, 1020, 597);
    tab.list->setColumnTitle(0, QStringLiteral("Model filename (3dm)"));
    tab.list->setColumnTitle(1, QStringLiteral("Resource path"));
    const QList<int> simpleWidths(hasModelShape(k) ? 4 : 3, 500);
    tab.listSimple = new DataGrid(tab.sheet, controlName("DBG?Lijstsimple", k), simpleWidths);
    tab.listSimple->hide();
    for (int c = 0; c < simpleWidths.size(); ++c) {
        // c stays below simpleWidths.size(), which matches the number of non-null titles in row k.
        tab.listSimple->setColumnTitle(c, QString::fromLatin1(kSimpleTitles[k][c]));
    }
    tab.count = makeLabel(tab.sheet, controlName("L?Count", k), QStringLiteral("Models found :"),
                          {8, 614}, 150);
    tab.counted =
        makeLabel(tab.sheet, controlName("L?Counted", k), QStringLiteral("0"), {160, 614}, 200);
    setStyleRole(tab.counted, "counted");
}

// Fills the right-hand column from the top: version selector, source radios (model-shaped kinds
// only), the three round buttons in a row, and the sort panel.
void buildCommands(InventoryTab& tab) {
    const int k = tab.kind;
    tab.version = new QComboBox(tab.sheet);
    tab.version->setObjectName(controlName("CB?KVZ", k));
    // The selector is at y 26 and its caption at y 8, directly above it.
    tab.version->setGeometry(kColumnLeft, 26, kColumnWidth, 24);
    tab.version->setIconSize(QSize(16, 16));
    QLabel* versionLabel =
        makeLabel(tab.sheet, controlName("L?KVZ", k), QStringLiteral("KVZ version"),
                  {kColumnLeft + 1, 8}, kColumnWidth);
    // The caption's buddy is the selector, so the label's shortcut focuses it.
    versionLabel->setBuddy(tab.version);

    if (hasModelShape(k)) {
        QFrame* sources =
            makePanel(tab.sheet, controlName("P?Sources", k), {kColumnLeft, 58, kColumnWidth, 66});
        const char* const captions[] = {"Resourcen", "Resourcen.unp", "Both"};
        // The radios stack at y 5, 24 and 43 inside the 66-high panel. Their names end in 1 to 3,
        // for example RBMRes1 on the models tab.
        for (int i = 0; i < 3; ++i) {
            tab.res[static_cast<std::size_t>(i)] =
                makeRadio(sources, controlName("RB?Res", k) + QString::number(i + 1),
                          QString::fromUtf8(captions[i]), {8, 5 + 19 * i, 215, 18});
        }
        // The first source is selected at the start.
        tab.res[0]->setChecked(true);
    }

    // 134 = 58 + 66 + 10: just below the sources panel. Kinds without that panel keep the same top
    // so all columns line up.
    const int buttonsTop = 134;
    // The GBS tab's scan button has the fixed name "BGscan" rather than a name from the pattern.
    tab.scan = makeRoundButton(tab.sheet,
                               k == KindGbs ? QStringLiteral("BGscan") : controlName("B?Scan", k),
                               QStringLiteral("scan"), {kColumnLeft, buttonsTop, 55, 55});
    tab.exportExcel =
        makeRoundButton(tab.sheet, controlName("B?ExportExcel", k), QStringLiteral("excel"),
                        {kColumnLeft + 64, buttonsTop, 55, 55});
    tab.exportCsv = makeRoundButton(tab.sheet, controlName("B?ExportCSV", k), QStringLiteral("csv"),
                                    {kColumnLeft + 128, buttonsTop, 55, 55});
    tab.scan->setToolTip(QStringLiteral("Scan"));
    tab.exportExcel->setToolTip(QStringLiteral("Export to an Excel-file"));
    tab.exportCsv->setToolTip(QStringLiteral("Export to a CSV-file"));
    // All three commands start disabled.
    for (QPushButton* b : {tab.scan, tab.exportExcel, tab.exportCsv}) {
        b->setEnabled(false);
    }

    // Room for two lines per option: some captions need them.
    QFrame* sortPanel =
        makePanel(tab.sheet, controlName("P?Sort", k), {kColumnLeft, kSortTop, kColumnWidth, 66});
    // The options are 29 high at y 3 and 34, filling the 66-high panel.
    tab.sort1 = makeRadio(sortPanel, controlName("RB?Sort1", k),
                          QStringLiteral("Sort on model name"), {6, 3, 222, 29});
    tab.sort2 = makeRadio(sortPanel, controlName("RB?Sort2", k),
                          QStringLiteral("Sort on resource path"), {6, 34, 222, 29});
    tab.sort1->setChecked(true);
}

// The filter panel is 89 high for model-shaped kinds (name edit plus category selector) and 105
// high otherwise (name edit and path edit, each with a clear button). It is hidden in its design
// state.
void buildFilter(InventoryTab& tab) {
    const int k = tab.kind;
    const bool model = hasModelShape(k);
    tab.filterPanel = makePanel(tab.sheet, controlName("P?Filter", k),
                                {kColumnLeft, kFilterTop, kColumnWidth, model ? 89 : 105});
    tab.filterPanel->hide();
    makeLabel(tab.filterPanel, controlName("L?Filtermodel", k), QStringLiteral("Filter on model"),
              {11, 4}, 218);
    tab.filterName = makeEdit(tab.filterPanel, controlName("E?Filtermodel", k), {10, 20, 177, 21});
    // Only model-shaped kinds get a category selector. Their single clear button is stored in
    // erase, while the other kinds use erase1 and erase2.
    if (model) {
        tab.erase = makeRoundButton(tab.filterPanel, controlName("B?Erase", k),
                                    QStringLiteral("erase"), kEraseName);
        tab.category = new QComboBox(tab.filterPanel);
        tab.category->setObjectName(controlName("CB?Filtercategory", k));
        tab.category->setGeometry(10, 60, 209, 22);
        // The items are added in kCategories order, starting with the empty entry.
        for (const char* item : kCategories) {
            tab.category->addItem(QString::fromUtf8(item));
        }
        // Index 0, the empty entry, is selected at the start.
        tab.category->setCurrentIndex(0);
        QLabel* categoryLabel = makeLabel(tab.filterPanel, controlName("L?Filtercategory", k),
                                          QStringLiteral("Filter on category"), {11, 44}, 218);
        categoryLabel->setBuddy(tab.category);
    } else {
        // The path label at y 52 and its edit at y 68 fall below the name edit, which ends at y
        // 41.
        tab.erase1 = makeRoundButton(tab.filterPanel, controlName("B?Erase1", k),
                                     QStringLiteral("erase"), kEraseName);
        makeLabel(tab.filterPanel, controlName("L?Filterpath", k), QStringLiteral("Filter on path"),
                  {11, 52}, 218);
        tab.filterPath =
            makeEdit(tab.filterPanel, controlName("E?Filterpath", k), {10, 68, 177, 21});
        tab.erase2 = makeRoundButton(tab.filterPanel, controlName("B?Erase2", k),
                                     QStringLiteral("erase"), kErasePath);
    }
}

// Built only for model-shaped kinds, at kPreviewTop 397. The caption is at 397, the name at 415
// and the picture panel at 459, ending at 604. All of them start hidden.
void buildPreview(InventoryTab& tab) {
    const int k = tab.kind;
    tab.previewCaption =
        makeLabel(tab.sheet, controlName("L?Modelname", k), QStringLiteral("Model name (KVZ) :"),
                  {kColumnLeft, kPreviewTop}, kColumnWidth);
    // The display name: bold green, wrapped, in an area of 200 x 42.
    tab.previewName = makeLabel(tab.sheet, controlName("L?Model", k), QString(),
                                {kColumnLeft, kPreviewTop + 18}, 200);
    // The resize sets the two-line height; makeLabel is given only the width.
    tab.previewName->resize(200, 42);
    tab.previewName->setWordWrap(true);
    tab.previewName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setStyleRole(tab.previewName, "previewName");
    // The picture: 195 x 142 in a lowered panel of 200 x 145, centred and scaled down
    // proportionally, never enlarged (the picture display does the scaling).
    tab.imagePanel = new QFrame(tab.sheet);
    tab.imagePanel->setObjectName(controlName("P?Image", k));
    tab.imagePanel->setGeometry(kColumnLeft, kPreviewTop + 62, 200, 145);
    setStyleRole(tab.imagePanel, "picturePanel");
    tab.image = new QLabel(tab.imagePanel);
    tab.image->setObjectName(controlName("I?Model", k));
    // The label is inset at (2, 1) inside the panel of 200 x 145.
    tab.image->setGeometry(2, 1, 195, 142);
    tab.image->setAlignment(Qt::AlignCenter);
    tab.image->setCursor(Qt::PointingHandCursor);
    // A hidden read-only field that is never placed; it only carries a value.
    tab.veld = new QLineEdit(tab.sheet);
    tab.veld->setObjectName(controlName("DB?Veld", k));
    tab.veld->setReadOnly(true);
    tab.veld->hide();
    // The picture label is a child of the image panel, so hiding the panel hides the picture too.
    for (QWidget* w :
         {static_cast<QWidget*>(tab.previewCaption), static_cast<QWidget*>(tab.previewName),
          static_cast<QWidget*>(tab.imagePanel)}) {
        w->hide();
    }
}

} // namespace

// Every '?' in the pattern becomes the character at the kind's index in kKindLetters.
QString controlName(const char* pattern, int kind) {
    QString name = QString::fromLatin1(pattern);
    name.replace(QLatin1Char('?'), QLatin1Char(kKindLetters.at(static_cast<std::size_t>(kind))));
    return name;
}

// kSheets.at throws std::out_of_range for a kind past the fifth.
InventoryTab buildInventoryTab(QTabWidget* tabs, int kind) {
    InventoryTab tab;
    tab.kind = kind;
    const SheetDesign& design = kSheets.at(static_cast<std::size_t>(kind));
    // Created without a parent. addTab hands the page to the tab widget, which then owns it and
    // everything built on it.
    tab.sheet = new QWidget;
    tab.sheet->setObjectName(QString::fromLatin1(design.name));
    tabs->addTab(tab.sheet, QString::fromUtf8(design.caption));
    buildListArea(tab);
    buildCommands(tab);
    buildFilter(tab);
    // Documents, scripts and GBS get no preview, so those pointers stay null.
    if (hasModelShape(kind)) {
        buildPreview(tab);
    }
    return tab;
}

} // namespace tallyvane::gui
