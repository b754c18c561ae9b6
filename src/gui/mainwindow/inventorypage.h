// One inventory tab of the main window: its controls, its query, filter, sorting, scan,
// preview and exports. The five tabs are five pages made from their designs (pageDesign);
// they differ by those designs only. The page's code is split by area:
//   inventorypage.cpp          the designs, building the page, the query and lists
//   inventorypage_scan.cpp     version and source choice, the scans
//   inventorypage_browse.cpp   filters, sorting, double-clicks, the previews
//   inventorypage_export.cpp   the export commands
#pragma once

#include "core/query/filter.h"
#include "core/query/query.h"
#include "gui/mainwindow/currentrow.h"
#include "gui/mainwindow/inventorytab.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

class QLabel;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

namespace tallyvane {
class ExportWriter;
enum class ExportCommand;
} // namespace tallyvane

namespace tallyvane::gui {

class ExportErrorNotice;
class FieldLink;
class ModelInfoWindow;
class PictureDisplay;
class ProgressWindow;
class QueryModel;
class RescanPrompt;
class ScanWaitWindow;
class TextureInfoWindow;
struct ExportComponents;
struct ProgramState;

// What the preview beside a page's list shows for the current row.
enum class PagePreview {
    None,             // no preview
    CataloguePicture, // the catalogue's small picture and the model's display name
    TextureFile,      // the texture itself and its file name
};

// What a double-click on a row of a page's list opens.
enum class RowOpening {
    ModelInformation,   // the model information window
    TextureInformation, // the texture information window
    File,               // the row's file, handed to the system
};

// The design of one page: everything by which the five tabs differ.
struct PageDesign {
    InventoryKind kind;
    int pageIndex;                           // its place in the tab widget, 0 ... 4
    const char* sheetName;                   // TSModels ...
    const char* caption;                     // the tab's design caption
    const char* versionGlyph;                // the picture of the version selector's items
    std::array<const char*, 4> exportTitles; // the hidden simple grid's fixed titles
    const char* scanButtonName;              // B?Scan, or BGscan on the GBS tab
    bool sourceChoice;                       // Resourcen, Resourcen.unp or both
    bool categoryFilter;                     // a category selector; else a path filter
    PagePreview preview;                     // what follows the current row
    RowOpening opening;                      // what a double-click on a row opens
    bool nameOpensRow;                       // a double-click on the preview's name
                                             // opens the row as the list does
};

const PageDesign& pageDesign(InventoryKind kind);
// All five, in page order.
std::span<const PageDesign> pageDesigns();
// The kind of a tab's page index; nothing for an index that names no tab.
std::optional<InventoryKind> kindFromPage(int pageIndex);

// What the main window lends its pages: the shared windows (each made when first asked
// for), opening files and the status bar.
class PageHost {
public:
    virtual ScanWaitWindow* scanWaitWindow() = 0;
    virtual RescanPrompt* rescanPrompt() = 0;
    virtual ModelInfoWindow* modelInfoWindow() = 0;
    virtual TextureInfoWindow* textureInfoWindow() = 0;
    virtual ExportErrorNotice* exportErrorNotice() = 0;
    // Hands a file to the system's default program after the open wait window's pause.
    virtual void openFile(const std::filesystem::path& file, int waitMilliseconds,
                          QWidget* owner) = 0;
    // The status bar's panels, 1 ... 3.
    virtual void setPanelText(int panel, const QString& text) = 0;

protected:
    ~PageHost() = default;
};

class InventoryPage : public QWidget {
    Q_OBJECT

public:
    // Builds the page's controls in their design states, its query and its lists. The page
    // reads and changes the program-wide state (its base directory among it) and writes
    // through the main window's export components.
    InventoryPage(const PageDesign& design, ProgramState& state, PageHost& host,
                  ExportComponents& exports, PictureDisplay* pictures);
    ~InventoryPage() override;

    InventoryKind kind() const { return design_.kind; }
    const PageDesign& design() const { return design_; }
    // The page's controls (each also found by its name, e.g. "BTScan").
    const InventoryTab& controls() const { return controls_; }

    // The hidden text holder of the base directory (LMKVZPad ..., a child of the main
    // window): it shows what the program state holds; the scans read the state.
    QLabel* baseDirectoryHolder() const { return baseDirectoryHolder_; }
    void setBaseDirectoryHolder(QLabel* holder) { baseDirectoryHolder_ = holder; }
    // The base directory the page's scans walk, from the program state.
    const std::string& baseDirectory() const;
    // Sets the base directory in the program state and its holder.
    void setBaseDirectory(const std::string& directory);

    // The page's query (MMemoSQL ...): the list, the preview and the exports read it.
    Query& query() { return *query_; }
    const Query& query() const { return *query_; }
    // The rows the page's table holds (not those of the filtered query).
    std::size_t tableRowCount() const;
    // The row source of the hidden simple grid, through which the exports read.
    QueryModel* rowSource() const { return exportRows_; }
    // The filter controls' state, as the statement and the exports use it.
    FilterState filterState() const;

    // The fields of the current row, as the previews and the information windows read them.
    CurrentRow currentRow() const;
    // The texture file of a row: the base directory, Path and Modelname joined.
    std::filesystem::path textureFileOf(const CurrentRow& row) const;

    // The end of a scan: the new table goes to the query, which is opened, and the list
    // with its filter, sort and export controls is shown when it has rows.
    void finishScan(std::shared_ptr<const InventoryTable> found);

    // The hints of the scan and export buttons on or off.
    void setHintsShown(bool on);

public slots:
    void onVersionChosen();
    void onSourceChosen();
    void onScanClicked();
    void onFilterChanged();
    void onClearFilterClicked();
    void onSortChosen();
    void onListDoubleClicked();
    // The preview follows the current row (nothing on a page without a preview).
    void onRowChanged();
    void onPreviewDoubleClicked();
    void exportWorkbook();
    void exportCsv();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildQuery();
    void connectHandlers();
    void paintListCell(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index);

    // inventorypage_scan.cpp
    void versionChange();
    void sourceChange();
    void scan();
    void detachPreview();
    void resetFilterControls();
    void resetSortOptions();
    void setExportsEnabled(bool on);
    void setSourcesEnabled(bool on);
    void emptyTable();
    void emptyList();
    void applySourceRule();
    bool askForRescan();
    void showScanResult();

    // inventorypage_browse.cpp
    void rerunFilter();
    void showCataloguePreview();
    void showTexturePreview();
    void openCurrentFile();

    // inventorypage_export.cpp
    void exportSimpleWorkbook(const QString& fileName);
    void exportRows(ExportWriter& writer, ExportCommand command, const QString& fileName);
    void exportFormatted(const QString& fileName);
    void setExportProgressTexts(bool csv, ProgressWindow& progress) const;
    void showRecordInProgress();
    ExportWriter& csvWriter();
    ExportWriter& workbookWriter();

    const PageDesign& design_;
    ProgramState& state_;
    PageHost& host_;
    ExportComponents& exports_;
    PictureDisplay* pictures_ = nullptr;

    InventoryTab controls_;
    QLabel* baseDirectoryHolder_ = nullptr;
    std::shared_ptr<Query> query_;
    QueryModel* exportRows_ = nullptr;
    FieldLink* rowNameLink_ = nullptr; // with a preview
    // Whether the filter controls' changes run the filter handler: not from a version or
    // source change or the start of a scan until the end of the next scan.
    bool filterAttached_ = false;
};

} // namespace tallyvane::gui
