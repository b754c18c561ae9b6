// The main window: the tab widget with the five inventory pages (InventoryPage), the
// program buttons below them and the status bar. It hands each page what it needs: the
// program state, the export components and the shared windows, each made when first
// used. Its code is split by area:
//   mainwindow.cpp         building, initialise, onFirstShown, closing, the other windows
//   mainwindow_texts.cpp   applyLanguage and applyHints
//   mainwindow_shell.cpp   the program buttons (settings, about, manual, close), web link
//   mainwindow_browse.cpp  tab changes, status-bar notices, the active page's commands
//   mainwindow_preview.cpp what the information windows read, opening files
#pragma once

#include "core/query/filter.h"
#include "core/query/query.h"
#include "gui/mainwindow/currentrow.h"
#include "gui/mainwindow/inventorypage.h"
#include "gui/mainwindow/inventorytab.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace tallyvane::gui {

class AboutWindow;
class ExitConfirmation;
class ExportErrorNotice;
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

class MainWindow : public QWidget, private PageHost {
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

    // The theme manager the preferences window switches the theme with.
    void setThemeManager(ThemeManager* theme) { theme_ = theme; }

    // The other windows: each is made, hidden, when first asked for, with the texts of the
    // current language, and stays for the rest of the run (a child of this window).
    ScanWaitWindow* scanWaitWindow() override;
    PreferencesWindow* preferencesWindow();
    RescanPrompt* rescanPrompt() override;
    ModelInfoWindow* modelInfoWindow() override;
    TextureInfoWindow* textureInfoWindow() override;
    ExportErrorNotice* exportErrorNotice() override;
    OpenWaitWindow* openWaitWindow();
    AboutWindow* aboutWindow();
    ExitConfirmation* exitConfirmation();

    // The fields of the current row of a models or textures list, as the previews and the
    // information windows read them.
    CurrentRow currentRow(InventoryKind kind) const;
    // The texture file of a textures row: the textures tab's base directory, Path and
    // Modelname joined by the separator.
    std::filesystem::path textureFileOf(const CurrentRow& row) const;
    // Hands a file to the system's default program after the open wait window's pause,
    // the wait window and any report that the file could not be opened standing above
    // owner (the window that asked).
    void openFile(const std::filesystem::path& file, int waitMilliseconds, QWidget* owner) override;

    // The step (0 ... 5) of the rotating status-bar notices.
    int noticeStep() const { return noticeStep_; }

    // Sets every language-dependent text for the current Language.
    void applyLanguage();
    // Switches the hints of the 19 buttons by UseHints.
    void applyHints();

    // Whether another instance was running when this window was created.
    bool isSecondInstance() const;

    // The hidden text holders: installation directory per simulator version (11 ... 17)
    // and base directory per kind. They show what the program state holds.
    QLabel* installationHolder(int version) const;
    QLabel* baseDirectoryHolder(InventoryKind kind) const;

    // The page of a kind and its controls.
    InventoryPage* page(InventoryKind kind) const { return pages_[kind]; }
    const InventoryTab& tab(InventoryKind kind) const;

    // The kind whose tab is shown; nothing while tabWidget shows no page.
    std::optional<InventoryKind> activeKind() const;

    // The query of a kind (MMemoSQL, TMemoSQL, DMemoSQL, LMemoSQL, GMemoSQL): the lists,
    // the previews and the exports read it, never the table. It is bound to the kind's
    // table (MMemo ...), which is query(kind).table().
    Query& query(InventoryKind kind);
    const Query& query(InventoryKind kind) const;
    // The rows the kind's table holds (not those of the filtered query).
    std::size_t tableRowCount(InventoryKind kind) const;
    // The row source of the kind's hidden simple grid (DBGMLijstsimple ...), through which
    // the exports read: the query's rows in its order, every field of the layout, with the
    // simple grid's fixed titles. The grid itself stays empty and hidden.
    QueryModel* rowSource(InventoryKind kind) const;
    // The filter controls' state of a kind's tab, as the statement and the exports use it.
    FilterState filterState(InventoryKind kind) const;

    // The end of a scan on a kind's page (see InventoryPage::finishScan).
    void finishScan(InventoryKind kind, std::shared_ptr<const InventoryTable> found);

    // The status bar's panels, 1 ... 3.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text) override;

    QTabWidget* tabWidget() const { return tabWidget_; }
    QPushButton* settingsButton() const { return settingsButton_; }
    QPushButton* aboutButton() const { return aboutButton_; }
    QPushButton* manualButton() const { return manualButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QStatusBar* statusBar() const { return statusBar_; }
    QLabel* webLink() const { return webLink_; }
    QTimer* noticeTimer() const { return noticeTimer_; }
    SingleInstanceGuard* instanceGuard() const { return instanceGuard_; }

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

    // Tab changes, status bar
    void onTabChanged();
    void onNoticeTimer();

    // The exports of the active page.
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
    void initialise();
    void onFirstShown();
    // A close request from outside, run once no work is in progress.
    void closeWhenIdle();
    void fillVersionSelectors();
    // A window just made: its texts for the current language, and its place among the
    // windows destroyed first.
    template <class Window>
    Window* made(Window* window);

    ProgramState& state_;
    PictureDisplay* pictures_ = nullptr;
    ThemeManager* theme_ = nullptr;
    int noticeStep_ = 0;

    QTabWidget* tabWidget_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* manualButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* webLink_ = nullptr;
    QTimer* noticeTimer_ = nullptr;
    SingleInstanceGuard* instanceGuard_ = nullptr;

    PerKind<InventoryPage*> pages_{};
    std::unique_ptr<ExportComponents> exports_;
    std::array<QLabel*, 7> installationHolders_{};
    std::array<QLabel*, 3> statusPanels_{};
    bool shown_ = false;
    bool painted_ = false;
    bool closing_ = false;

    // The other windows, children of this window, made when first asked for.
    ScanWaitWindow* scanWait_ = nullptr;
    PreferencesWindow* preferences_ = nullptr;
    RescanPrompt* rescanPrompt_ = nullptr;
    ModelInfoWindow* modelInfo_ = nullptr;
    TextureInfoWindow* textureInfo_ = nullptr;
    ExportErrorNotice* errorNotice_ = nullptr;
    OpenWaitWindow* openWait_ = nullptr;
    AboutWindow* about_ = nullptr;
    ExitConfirmation* exitConfirmation_ = nullptr;
    // In the order they were made; the destructor destroys them the last made first,
    // while everything they may reach still stands.
    std::vector<QWidget*> madeWindows_;
};

} // namespace tallyvane::gui
