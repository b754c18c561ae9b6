// The five inventory tabs of the main window. Every tab has the same arrangement: the
// list on the left, the command column on the right. The models and textures tabs have
// source buttons, a category filter and a preview; the documentation, scripts and GBS
// tabs have a path filter instead.
#pragma once

#include <QString>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace tallyvane::gui {

class DataGrid;

// Page index of each kind on PGTabs, and the letter its controls carry.
enum Kind { KindModels = 0, KindTextures = 1, KindDocs = 2, KindScripts = 3, KindGbs = 4 };
inline constexpr std::array<char, 5> kKindLetters = {'M', 'T', 'D', 'L', 'G'};

// Whether a kind has the models-and-textures shape.
constexpr bool hasModelShape(int kind) {
    return kind == KindModels || kind == KindTextures;
}

// The controls of one tab (each also found by its name, e.g. "BTScan").
struct InventoryTab {
    int kind = 0;
    QWidget* sheet = nullptr;           // TSModels ...
    DataGrid* list = nullptr;           // DBGMLijst
    DataGrid* listSimple = nullptr;     // DBGMLijstsimple, hidden
    QLabel* count = nullptr;            // LMCount
    QLabel* counted = nullptr;          // LMCounted
    QComboBox* version = nullptr;       // CBMKVZ
    std::array<QRadioButton*, 3> res{}; // RBMRes1 ... RBMRes3
    QPushButton* scan = nullptr;        // BMScan (BGscan on the GBS tab)
    QPushButton* exportExcel = nullptr;
    QPushButton* exportCsv = nullptr;
    QRadioButton* sort1 = nullptr;
    QRadioButton* sort2 = nullptr;
    QFrame* filterPanel = nullptr;    // PMFilter
    QLineEdit* filterName = nullptr;  // EMFiltermodel
    QComboBox* category = nullptr;    // CBMFiltercategory (models, textures)
    QPushButton* erase = nullptr;     // BMErase (models, textures)
    QLineEdit* filterPath = nullptr;  // EDFilterpath
    QPushButton* erase1 = nullptr;    // BDErase1
    QPushButton* erase2 = nullptr;    // BDErase2
    QLabel* previewCaption = nullptr; // LMModelname (models, textures)
    QLabel* previewName = nullptr;    // LMModel
    QFrame* imagePanel = nullptr;     // PMImage
    QLabel* image = nullptr;          // IMModel (ITModel on the textures tab)
    QLineEdit* veld = nullptr;        // DBMVeld, hidden: the current row's Modelname
};

// The name of a control of a kind: controlName("B?Scan", KindTextures) is "BTScan".
QString controlName(const char* pattern, int kind);

// Adds the kind's tab sheet to the page control and builds its controls in their
// design states.
InventoryTab buildInventoryTab(QTabWidget* tabs, int kind);

} // namespace tallyvane::gui
