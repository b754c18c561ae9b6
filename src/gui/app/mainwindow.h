// The main window: five inventory tabs, the program buttons below them and the status
// bar. Its code is split by area:
//   mainwindow.cpp         building, FormCreate, FormShow, closing
//   maintabs.cpp           the controls of the five tabs
//   mainwindow_texts.cpp   Languages and Showhints
//   mainwindow_shell.cpp   the program buttons (settings, about, manual, close), web link
//   mainwindow_scan.cpp    version and source choice, the scans
//   mainwindow_browse.cpp  filters, sorting, the lists, tab changes, status-bar notices,
//                          double-clicks and opening files
//   mainwindow_preview.cpp the previews of the models and textures tabs
//   mainwindow_export.cpp  the export commands
#pragma once

#include "app/maintabs.h"
#include "browse/filter.h"
#include "browse/query.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>

class QLabel;
class QModelIndex;
class QPainter;
class QPushButton;
class QStyleOptionViewItem;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace tallyvane {
class ExportWriter;
enum class ExportCommand;
} // namespace tallyvane

namespace tallyvane::gui {

class FieldLink;
class QueryModel;
class ProgressWindow;
class SingleInstanceGuard;
struct ExportComponents;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window in its design state, runs the single-instance guard, then
    // FormCreate.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Sets every language-dependent text for the current Language.
    void Languages();
    // Switches the hints of the 19 buttons by UseHints.
    void Showhints();

    // Whether another instance was running when this window was created.
    bool isSecondInstance() const;

    // The hidden text holders: installation directory per simulator version (11 ... 17)
    // and base directory per kind.
    QLabel* LPad(int version) const;
    QLabel* KVZPad(int kind) const;

    const InventoryTab& tab(int kind) const { return tabs_.at(static_cast<std::size_t>(kind)); }
    InventoryTab& tab(int kind) { return tabs_.at(static_cast<std::size_t>(kind)); }

    // The kind whose tab is shown (the page index of PGTabs).
    int activeKind() const;

    // The query of a kind (MMemoSQL, TMemoSQL, DMemoSQL, LMemoSQL, GMemoSQL): the lists,
    // the previews and the exports read it, never the table. It is bound to the kind's
    // table (MMemo ...), which is query(kind).table().
    Query& query(int kind) { return *queries_.at(static_cast<std::size_t>(kind)); }
    const Query& query(int kind) const { return *queries_.at(static_cast<std::size_t>(kind)); }
    // The rows the kind's table holds (not those of the filtered query).
    std::size_t tableRowCount(int kind) const;
    // The row source of the kind's hidden simple grid (DBGMLijstsimple ...), through which
    // the exports read: the query's rows in its order, every field of the layout, with the
    // simple grid's fixed titles. The grid itself stays empty and hidden.
    QueryModel* rowSource(int kind) const;
    // The filter controls' state of a kind's tab, as the statement and the exports use it.
    FilterState filterState(int kind) const;

    // The end of a scan: the new table goes to the kind's query, which is opened, and the
    // list with its filter, sort and export controls is shown when it has rows.
    void finishScan(int kind, std::shared_ptr<const InventoryTable> found);

    // Paints one data cell of a full list (every cell of the five lists comes here).
    void DBGMLijstDrawColumnCell(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index);

    // The progress events of the delimited text writers and of the simple workbook
    // writers: the progress window shows the number of the record being written.
    void DBExportCSV1Progress();
    void DBExportExcelsimple1Progress();

    // The status bar's panels, 1 ... 3.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    QTabWidget* PGTabs = nullptr;
    QPushButton* BSettings = nullptr;
    QPushButton* BAbout = nullptr;
    QPushButton* BManual = nullptr;
    QPushButton* BClose = nullptr;
    QStatusBar* SBar = nullptr;
    QLabel* WebLabel = nullptr;
    QTimer* ICounter = nullptr;
    SingleInstanceGuard* OneInstance = nullptr;

signals:
    // The window has closed through BClose; the program ends.
    void closed();
    // The window has been painted for the first time.
    void firstPainted();

public slots:
    // Program buttons
    void BCloseClick();
    void BSettingsClick();
    void BAboutClick();
    void BManualClick();
    void WebLabelClick();

    // Version choice, source choice, scans (one per kind)
    void CBMKVZChange();
    void CBTKVZChange();
    void CBDKVZChange();
    void CBLKVZChange();
    void CBGKVZChange();
    void RBMRes1Click();
    void RBTRes1Click();
    void BMScanClick();
    void BTScanClick();
    void BDScanClick();
    void BLScanClick();
    void BGScanClick();

    // Filters and sorting
    void EMFiltermodelChange();
    void ETFiltermodelChange();
    void EDFiltermodelChange();
    void ELFiltermodelChange();
    void EGFiltermodelChange();
    void BMEraseClick();
    void RBMSort1Click();

    // Lists, previews, status bar
    void PGTabsChange();
    void DBGMLijstDblClick();
    void DBMVeldChange();
    void DBTVeldChange();
    void IMModelDblClick();
    void ICounterTimer();

    // Exports (shared by all tabs)
    void BMExportExcelClick();
    void BMExportCSVClick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildStatusBar();
    void buildHolders();
    void connectProgramButtons();
    void connectBrowseHandlers();
    void connectPreviewHandlers();
    void buildQueries();

    // Steps shared by the version, source and scan handlers (mainwindow_scan.cpp).
    void versionChange(int kind);
    void sourceChange(int kind);
    void scan(int kind);
    void runScanHandler(int kind);
    void detachPreview(int kind);
    void resetFilterControls(int kind);
    void resetSortOptions(int kind);
    void setExportsEnabled(int kind, bool on);
    void emptyTable(int kind);
    void emptyList(int kind);
    void applySourceRule(int kind);
    bool askForRescan(int kind);
    void showScanResult(int kind);

    // The filter handler's rerun (mainwindow_browse.cpp); a broken statement throws.
    void rerunFilter(int kind);
    void runFilterHandler(int kind);
    void runPreviewHandler(int kind);
    void openCurrentFile(int kind);
    void showNotOpened(const std::filesystem::path& file);
    void connectExportHandlers();
    void exportSimpleWorkbook(int kind, const QString& fileName);
    void exportRows(int kind, ExportWriter& writer, ExportCommand command, const QString& fileName);
    void exportFormatted(int kind, const QString& fileName);
    void setExportProgressTexts(int kind, bool csv, ProgressWindow& progress) const;
    void showRecordInProgress();
    void FormCreate();
    void FormShow();
    void fillVersionSelectors();

    std::array<InventoryTab, 5> tabs_{};
    std::array<std::shared_ptr<Query>, 5> queries_{};
    std::array<QueryModel*, 5> simpleModels_{};
    std::unique_ptr<ExportComponents> exports_;
    std::array<FieldLink*, 5> veldLinks_{}; // models and textures
    // Whether the filter controls' changes run the filter handler: not from a version or
    // source change or the start of a scan until the end of the next scan.
    std::array<bool, 5> filterAttached_{};
    std::array<QLabel*, 7> lpad_{};
    std::array<QLabel*, 5> kvzPad_{};
    std::array<QLabel*, 3> panels_{};
    bool shown_ = false;
    bool painted_ = false;
    bool closing_ = false;
};

} // namespace tallyvane::gui
