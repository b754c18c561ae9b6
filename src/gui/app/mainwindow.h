// The main window: five inventory tabs, the program buttons below them and the status
// bar. Its code is split by area:
//   mainwindow.cpp         building, initialise, onFirstShown, closing
//   maintabs.cpp           the controls of the five tabs
//   mainwindow_texts.cpp   applyLanguage and applyHints
//   mainwindow_shell.cpp   the program buttons (settings, about, manual, close), web link
//   mainwindow_scan.cpp    version and source choice, the scans
//   mainwindow_browse.cpp  filters, sorting, the lists, tab changes, status-bar notices,
//                          double-clicks and opening files
//   mainwindow_preview.cpp the previews of the models and textures tabs
//   mainwindow_export.cpp  the export commands
#pragma once

#include "app/maintabs.h"
#include "browse/currentrow.h"
#include "browse/filter.h"
#include "browse/query.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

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

class AboutWindow;
class ExitConfirmation;
class ExportErrorNotice;
class FieldLink;
class ModelInfoWindow;
class OpenWaitWindow;
class PictureDisplay;
class PreferencesWindow;
class QueryModel;
class RescanPrompt;
class ScanWaitWindow;
class TextureInfoWindow;
class ThemeManager;
struct ProgramState;
class ProgressWindow;
class SingleInstanceGuard;
struct ExportComponents;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window in its design state, runs the single-instance guard, then
    // initialise. The window reads and changes the program-wide state; it shows pictures
    // through the picture display (none: the previews stay empty).
    MainWindow(ProgramState& state, PictureDisplay* pictures, QWidget* parent = nullptr);
    // Destroys the other windows first, the last made first.
    ~MainWindow() override;

    // The window's designed client size at 100 %, the largest of the program's windows.
    static QSize designSize();

    // A second start of the program: the window is restored and brought in front of the
    // other programs' windows with the focus, as far as the windowing system allows.
    void comeToFront();

    // The other windows, hidden until needed, in their fixed order; this window owns them.
    // The preferences window switches the theme.
    void createSecondaryWindows(ThemeManager* theme);
    ScanWaitWindow* scanWaitWindow() const { return scanWait_.get(); }
    PreferencesWindow* preferencesWindow() const { return preferences_.get(); }
    RescanPrompt* rescanPrompt() const { return rescanPrompt_.get(); }
    ModelInfoWindow* modelInfoWindow() const { return modelInfo_.get(); }
    TextureInfoWindow* textureInfoWindow() const { return textureInfo_.get(); }
    ExportErrorNotice* exportErrorNotice() const { return errorNotice_.get(); }
    OpenWaitWindow* openWaitWindow() const { return openWait_.get(); }
    AboutWindow* aboutWindow() const { return about_.get(); }
    ExitConfirmation* exitConfirmation() const { return exitConfirmation_.get(); }

    // The fields of the current row of a models or textures list, as the previews and the
    // information windows read them.
    CurrentRow currentRow(InventoryKind kind) const;
    // The texture file of a textures row: the textures tab's base directory (LTKVZPad),
    // Path and Modelname joined by the separator.
    std::filesystem::path textureFileOf(const CurrentRow& row) const;
    // Hands a file to the system's default program after the open wait window's pause,
    // the wait window and any report that the file could not be opened standing above
    // owner (the window that asked).
    void openFile(const std::filesystem::path& file, int waitMilliseconds, QWidget* owner) const;

    // The step (0 ... 5) of the rotating status-bar notices.
    int noticeStep() const { return noticeStep_; }

    // Sets every language-dependent text for the current Language.
    void applyLanguage();
    // Switches the hints of the 19 buttons by UseHints.
    void applyHints();

    // Whether another instance was running when this window was created.
    bool isSecondInstance() const;

    // The hidden text holders: installation directory per simulator version (11 ... 17)
    // and base directory per kind.
    QLabel* installationHolder(int version) const;
    QLabel* baseDirectoryHolder(InventoryKind kind) const;

    const InventoryTab& tab(InventoryKind kind) const { return tabs_[kind]; }
    InventoryTab& tab(InventoryKind kind) { return tabs_[kind]; }

    // The kind whose tab is shown; nothing while tabWidget shows no page.
    std::optional<InventoryKind> activeKind() const;

    // The query of a kind (MMemoSQL, TMemoSQL, DMemoSQL, LMemoSQL, GMemoSQL): the lists,
    // the previews and the exports read it, never the table. It is bound to the kind's
    // table (MMemo ...), which is query(kind).table().
    Query& query(InventoryKind kind) { return *queries_[kind]; }
    const Query& query(InventoryKind kind) const { return *queries_[kind]; }
    // The rows the kind's table holds (not those of the filtered query).
    std::size_t tableRowCount(InventoryKind kind) const;
    // The row source of the kind's hidden simple grid (DBGMLijstsimple ...), through which
    // the exports read: the query's rows in its order, every field of the layout, with the
    // simple grid's fixed titles. The grid itself stays empty and hidden.
    QueryModel* rowSource(InventoryKind kind) const;
    // The filter controls' state of a kind's tab, as the statement and the exports use it.
    FilterState filterState(InventoryKind kind) const;

    // The end of a scan: the new table goes to the kind's query, which is opened, and the
    // list with its filter, sort and export controls is shown when it has rows.
    void finishScan(InventoryKind kind, std::shared_ptr<const InventoryTable> found);

    // Paints one data cell of a full list (every cell of the five lists comes here).
    void paintListCell(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index);

    // The status bar's panels, 1 ... 3.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    QTabWidget* tabWidget = nullptr;
    QPushButton* settingsButton = nullptr;
    QPushButton* aboutButton = nullptr;
    QPushButton* manualButton = nullptr;
    QPushButton* closeButton = nullptr;
    QStatusBar* statusBar = nullptr;
    QLabel* webLink = nullptr;
    QTimer* noticeTimer = nullptr;
    SingleInstanceGuard* instanceGuard = nullptr;

signals:
    // The window has closed through closeButton; the program ends.
    void closed();
    // The window has been painted for the first time.
    void firstPainted();
    // The first showing no longer needs the splash window.
    void splashDone();

public slots:
    // Program buttons
    void onCloseClicked();
    void onSettingsClicked();
    void onAboutClicked();
    void onManualClicked();
    void onWebLinkClicked();

    // Version choice, source choice, scans: the kind of the tab whose control acted.
    void onVersionChosen(InventoryKind kind);
    void onSourceChosen(InventoryKind kind);
    void onScanClicked(InventoryKind kind);

    // Filters and sorting
    void onFilterChanged(InventoryKind kind);
    void onClearFilterClicked();
    void onSortChosen();

    // Lists, previews, status bar
    void onTabChanged();
    void onListDoubleClicked();
    void onModelRowChanged();
    void onTextureRowChanged();
    void onPreviewDoubleClicked();
    void onNoticeTimer();

    // Exports (shared by all tabs)
    void exportWorkbook();
    void exportCsv();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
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
    void versionChange(InventoryKind kind);
    void sourceChange(InventoryKind kind);
    void scan(InventoryKind kind);
    void detachPreview(InventoryKind kind);
    void resetFilterControls(InventoryKind kind);
    void resetSortOptions(InventoryKind kind);
    void setExportsEnabled(InventoryKind kind, bool on);
    void emptyTable(InventoryKind kind);
    void emptyList(InventoryKind kind);
    void applySourceRule(InventoryKind kind);
    bool askForRescan(InventoryKind kind);
    void showScanResult(InventoryKind kind);

    // The filter handler's rerun (mainwindow_browse.cpp); a broken statement throws.
    void rerunFilter(InventoryKind kind);
    // The preview handler of a models or textures tab; nothing on the other tabs.
    void updatePreview(InventoryKind kind);
    void openCurrentFile(InventoryKind kind);
    void connectExportHandlers();
    void exportSimpleWorkbook(InventoryKind kind, const QString& fileName);
    void exportRows(InventoryKind kind, ExportWriter& writer, ExportCommand command,
                    const QString& fileName);
    void exportFormatted(InventoryKind kind, const QString& fileName);
    void setExportProgressTexts(InventoryKind kind, bool csv, ProgressWindow& progress) const;
    // The progress event of the delimited text and simple workbook writers: the progress
    // window shows the number of the record being written.
    void showRecordInProgress();
    void initialise();
    void onFirstShown();
    // A close request from outside, run once no work is in progress.
    void closeWhenIdle();
    void fillVersionSelectors();

    ProgramState& state_;
    PictureDisplay* pictures_ = nullptr;
    int noticeStep_ = 0;

    PerKind<InventoryTab> tabs_{};
    PerKind<std::shared_ptr<Query>> queries_{};
    PerKind<QueryModel*> exportRowSources_{};
    std::unique_ptr<ExportComponents> exports_;
    PerKind<FieldLink*> rowNameLinks_{}; // models and textures
    // Whether the filter controls' changes run the filter handler: not from a version or
    // source change or the start of a scan until the end of the next scan.
    PerKind<bool> filterAttached_{};
    std::array<QLabel*, 7> installationHolders_{};
    PerKind<QLabel*> baseDirectoryHolders_{};
    std::array<QLabel*, 3> statusPanels_{};
    bool shown_ = false;
    bool painted_ = false;
    bool closing_ = false;

    // The other windows in the order they are made. Declared last, they are destroyed
    // first, in the reverse order, while everything they may reach still stands.
    std::unique_ptr<ScanWaitWindow> scanWait_;
    std::unique_ptr<PreferencesWindow> preferences_;
    std::unique_ptr<RescanPrompt> rescanPrompt_;
    std::unique_ptr<ModelInfoWindow> modelInfo_;
    std::unique_ptr<TextureInfoWindow> textureInfo_;
    std::unique_ptr<ExportErrorNotice> errorNotice_;
    std::unique_ptr<OpenWaitWindow> openWait_;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<ExitConfirmation> exitConfirmation_;
};

} // namespace tallyvane::gui
