// The program buttons below the tabs and the website link.
#include "core/program/programinfo.h"
#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/aboutwindow.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/system/handover.h"
#include "gui/system/shell.h"
#include "gui/widgets/controls.h"

#include <QDialog>
#include <QPushButton>

namespace tallyvane::gui {

void MainWindow::connectProgramButtons() {
    connect(closeButton_, &QPushButton::clicked, this, &MainWindow::onCloseClicked);
    connect(settingsButton_, &QPushButton::clicked, this, &MainWindow::onSettingsClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
    connect(manualButton_, &QPushButton::clicked, this, &MainWindow::onManualClicked);
}

// Shut-down: the optional confirmation, colour names to their hexadecimal form, the
// settings written, the window closed. A settings file that cannot be written shows the
// error box and the program goes on.
void MainWindow::onCloseClicked() {
    guarded([&] {
        Settings& s = state_.settings;
        if (s.CloseConfirmOn == 1) {
            const bool confirmed = showModal(exitConfirmation()) == QDialog::Accepted;
            if (!confirmed) {
                return;
            }
        }
        colourNamesToHex(s);
        state_.settingsFile().write(s);
        closing_ = true;
        close();
        emit closed();
    });
}

void MainWindow::onSettingsClicked() {
    guarded([&] {
        showModal(preferencesWindow());
        // The previews that read the settings (the catalogue, the language) follow them.
        for (InventoryPage* page : pages_) {
            if (page->design().preview == PagePreview::CataloguePicture) {
                page->onRowChanged();
            }
        }
        applyHints();
        applyLanguage();
    });
}

void MainWindow::onAboutClicked() {
    guarded([&] { showModal(aboutWindow()); });
}

// Opens the manual of the current language. One that is missing (the language changed
// since the start) or that the system cannot open is reported as the documents are.
void MainWindow::onManualClicked() {
    guarded([&] {
        openOrReport(nullptr, this, manualPath(state_.folder, state_.settings.Language), 0,
                     state_.settings.Language);
    });
}

void MainWindow::onWebLinkClicked() {
    guarded([&] {
        openWithShell(QUrl(QString::fromUtf8(kWebsiteAddress.data(),
                                             static_cast<qsizetype>(kWebsiteAddress.size()))));
    });
}

} // namespace tallyvane::gui
