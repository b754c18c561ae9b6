// Browsing tests: a small simulator installation in a temporary folder, the program
// started on it, and the steps a user takes on a tab (pick a version, scan, type).
#pragma once

#include "gui/mainwindow/inventorytab.h"
#include "support/gui/programfixture.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QWidget;

namespace tallyvane::gui {
class MainWindow;
}

namespace tallyvane::test {

// The kinds by their letters, for short tables of cases.
inline constexpr InventoryKind M = gui::KindModels;
inline constexpr InventoryKind T = gui::KindTextures;
inline constexpr InventoryKind D = gui::KindDocs;
inline constexpr InventoryKind L = gui::KindScripts;
inline constexpr InventoryKind G = gui::KindGbs;

// The controls of a kind's tab on the main window.
const gui::InventoryTab& tabOf(InventoryKind kind);
// Brings the kind's tab to the front of the main window.
void showTabOf(InventoryKind kind);

// The files of the standard installation, relative to its folder.
const std::vector<std::string_view>& standardInstallation();

// The program started on installations of version 17 (the standard files unless
// given) and, when asked, version 15 (the same files under another folder).
class BrowseSetup {
public:
    explicit BrowseSetup(std::string settingsLines = "Language=ENG\r\n",
                         std::vector<std::string_view> files = standardInstallation(),
                         bool withVersion15 = false, bool withCatalogue = false);

    ProgramFixture& fixture() { return *fixture_; }
    std::filesystem::path installation(int version) const;
    // The model catalogue's folder (its registry value ends with a separator).
    std::filesystem::path catalogue() const;

    // Makes the kind's tab the shown one and picks the version's item in its selector as a
    // user does ("KVZ 17").
    void pickVersion(InventoryKind kind, int version);
    // Clicks the kind's Scan button (the tab is shown first).
    void clickScan(InventoryKind kind);
    // Picks version 17 on the kind's tab and scans it.
    void pickAndScan(InventoryKind kind);

private:
    TempDir dir_;
    std::unique_ptr<ProgramFixture> fixture_;
};

// For the screenshot programs, outside a test: picks "KVZ 17" on the kind's tab, scans it
// and waits for the list; true when it has rows.
bool scanVersion17(InventoryKind kind);

// Picks an item (from 0) in a drop-down list as a user does: opens the list, moves to the
// item and presses Return; a pick of the item already shown counts too.
void chooseItem(QComboBox* selector, int item);

// Types text into a widget key by key, letters beyond ASCII included.
void typeText(QWidget* widget, const QString& text);

// What the kind's full list shows: one column's texts, in order.
QStringList listColumn(InventoryKind kind, int column = 0);
// The rows the kind's full list shows.
int listRows(InventoryKind kind);

// Clicks a row (from 0) of the kind's full list; doubleClickRow clicks it and then
// double-clicks it, as a user opens it.
void selectRow(InventoryKind kind, int row);
void doubleClickRow(InventoryKind kind, int row);

// The address a file handed to the system's default program goes out as.
QUrl fileUrl(const std::filesystem::path& file);

// Records when a window was shown and hidden, and its texts when it was hidden.
class WindowWatch : public QObject {
    Q_OBJECT

public:
    explicit WindowWatch(QWidget* window);

    int shown = 0;
    int hidden = 0;
    QStringList textsWhenHidden; // "caption | LText"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace tallyvane::test
