// The main window: five inventory tabs, the program buttons below them and the status
// bar. Its code is split by area:
//   mainwindow.cpp         building, FormCreate, FormShow, closing
//   maintabs.cpp           the controls of the five tabs
//   mainwindow_texts.cpp   Languages and Showhints
//   mainwindow_shell.cpp   the program buttons (settings, about, manual, close), web link
//   mainwindow_browse.cpp  version choice, scans, filters, sorting, lists, previews
//   mainwindow_export.cpp  the export commands
#pragma once

#include "app/maintabs.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace tallyvane::gui {

class SingleInstanceGuard;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window in its design state, runs the single-instance guard, then
    // FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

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
    void connectExportHandlers();
    void FormCreate();
    void FormShow();
    void fillVersionSelectors();

    std::array<InventoryTab, 5> tabs_{};
    std::array<QLabel*, 7> lpad_{};
    std::array<QLabel*, 5> kvzPad_{};
    std::array<QLabel*, 3> panels_{};
    bool shown_ = false;
    bool painted_ = false;
    bool closing_ = false;
};

} // namespace tallyvane::gui
