// The program buttons below the tabs and the website link.
#include "app/errorguard.h"
#include "app/mainwindow.h"
#include "app/modal.h"
#include "app/program.h"
#include "app/programstate.h"
#include "app/shell.h"
#include "app/widgets.h"
#include "app/windows/about.h"
#include "app/windows/confirmit.h"
#include "app/windows/preferences.h"
#include "browse/handover.h"

#include <QDialog>
#include <QPushButton>

namespace tallyvane::gui {

void MainWindow::connectProgramButtons() {
    connect(closeButton, &QPushButton::clicked, this, &MainWindow::onCloseClicked);
    connect(settingsButton, &QPushButton::clicked, this, &MainWindow::onSettingsClicked);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
    connect(manualButton, &QPushButton::clicked, this, &MainWindow::onManualClicked);
}

// Shut-down: the optional confirmation, colour names to their hexadecimal form, the
// settings written, the window closed. A settings file that cannot be written shows the
// error box and the program goes on.
void MainWindow::onCloseClicked() {
    guarded([&] {
        Settings& s = state_.settings;
        if (s.CloseConfirmOn == 1) {
            const bool confirmed = exitConfirmation_ != nullptr &&
                                   showModal(exitConfirmation_.get()) == QDialog::Accepted;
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
        if (preferences_ != nullptr) {
            showModal(preferences_.get());
        }
        onModelRowChanged();
        applyHints();
        applyLanguage();
    });
}

void MainWindow::onAboutClicked() {
    guarded([&] {
        if (about_ != nullptr) {
            showModal(about_.get());
        }
    });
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
