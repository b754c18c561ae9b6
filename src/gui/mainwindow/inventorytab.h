// The controls of an inventory tab of the main window. Every tab has the same arrangement:
// the list on the left, the command column on the right. Its design (pageDesign) says
// whether it has source buttons, a category or a path filter and a preview.
#pragma once

#include "core/inventory/kinds.h"

#include <QString>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tallyvane::gui {

class DataGrid;
struct PageDesign;

// The kinds by the names the window code uses for their tabs.
inline constexpr InventoryKind KindModels = InventoryKind::Models;
inline constexpr InventoryKind KindTextures = InventoryKind::Textures;
inline constexpr InventoryKind KindDocs = InventoryKind::Documents;
inline constexpr InventoryKind KindScripts = InventoryKind::Scripts;
inline constexpr InventoryKind KindGbs = InventoryKind::Gbs;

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

// Builds the controls of a tab's design on its page in their design states.
InventoryTab buildInventoryTab(QWidget* page, const PageDesign& design);

} // namespace tallyvane::gui
