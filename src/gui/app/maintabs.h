// The five inventory tabs of the main window. Every tab has the same arrangement: the
// list on the left, the command column on the right. The models and textures tabs have
// source buttons, a category filter and a preview; the documentation, scripts and GBS
// tabs have a path filter instead.
#pragma once

#include "inventory/kinds.h"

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

// The kinds by the names the window code uses for their tabs.
inline constexpr InventoryKind KindModels = InventoryKind::Models;
inline constexpr InventoryKind KindTextures = InventoryKind::Textures;
inline constexpr InventoryKind KindDocs = InventoryKind::Documents;
inline constexpr InventoryKind KindScripts = InventoryKind::Scripts;
inline constexpr InventoryKind KindGbs = InventoryKind::Gbs;

// Whether a kind has the models-and-textures shape.
constexpr bool hasModelShape(InventoryKind kind) {
    return kind == KindModels || kind == KindTextures;
}

// The controls of one tab (each also found by its name, e.g. "BTScan").
struct InventoryTab {
    InventoryKind kind = KindModels;
    QWidget* page = nullptr;                      // TSModels ...
    DataGrid* list = nullptr;                     // DBGMLijst
    DataGrid* exportList = nullptr;               // DBGMLijstsimple, hidden
    QLabel* countCaption = nullptr;               // LMCount
    QLabel* countLabel = nullptr;                 // LMCounted
    QComboBox* versionSelector = nullptr;         // CBMKVZ
    std::array<QRadioButton*, 3> sourceButtons{}; // RBMRes1 ... RBMRes3
    QPushButton* scanButton = nullptr;            // BMScan (BGscan on the GBS tab)
    QPushButton* workbookButton = nullptr;        // BMExportExcel
    QPushButton* csvButton = nullptr;             // BMExportCSV
    QRadioButton* sortByName = nullptr;           // RBMSort1
    QRadioButton* sortByPath = nullptr;           // RBMSort2
    QFrame* filterPanel = nullptr;                // PMFilter
    QLineEdit* nameFilterEdit = nullptr;          // EMFiltermodel
    QComboBox* categorySelector = nullptr;        // CBMFiltercategory (models, textures)
    QPushButton* clearNameButton = nullptr;       // BMErase (models, textures), BDErase1
    QLineEdit* pathFilterEdit = nullptr;          // EDFilterpath
    QPushButton* clearPathButton = nullptr;       // BDErase2
    QLabel* previewCaption = nullptr;             // LMModelname (models, textures)
    QLabel* previewName = nullptr;                // LMModel
    QFrame* previewPanel = nullptr;               // PMImage
    QLabel* previewImage = nullptr;               // IMModel (ITModel on the textures tab)
    QLineEdit* rowNameField = nullptr;            // DBMVeld, hidden: the current row's Modelname
};

// The name of a control of a kind: controlName("B?Scan", KindTextures) is "BTScan".
QString controlName(const char* pattern, InventoryKind kind);

// Adds the kind's tab sheet to the page control and builds its controls in their
// design states.
InventoryTab buildInventoryTab(QTabWidget* tabs, InventoryKind kind);

} // namespace tallyvane::gui
