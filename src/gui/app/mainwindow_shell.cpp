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
#include "platform/files.h"

#include <QPushButton>

namespace tallyvane::gui {

void MainWindow::connectProgramButtons() {
    connect(BClose, &QPushButton::clicked, this, &MainWindow::BCloseClick);
    connect(BSettings, &QPushButton::clicked, this, &MainWindow::BSettingsClick);
    connect(BAbout, &QPushButton::clicked, this, &MainWindow::BAboutClick);
    connect(BManual, &QPushButton::clicked, this, &MainWindow::BManualClick);
}

// Shut-down: the optional confirmation, colour names to their hexadecimal form, the
// settings written, the window closed. A settings file that cannot be written shows the
// error box and the program goes on.
void MainWindow::BCloseClick() {
    guarded([&] {
        Settings& s = program::settings;
        if (s.CloseConfirmOn == 1) {
            program::exitConfirmed = false;
            if (program::Confirmit != nullptr) {
                showModal(program::Confirmit);
            }
            if (!program::exitConfirmed) {
                return;
            }
        }
        colourNamesToHex(s);
        program::settingsFile().write(s);
        closing_ = true;
        close();
        emit closed();
    });
}

void MainWindow::BSettingsClick() {
    guarded([&] {
        if (program::Form3 != nullptr) {
            showModal(program::Form3);
        }
        DBMVeldChange();
        Showhints();
        Languages();
    });
}

void MainWindow::BAboutClick() {
    guarded([&] {
        if (program::About != nullptr) {
            showModal(program::About);
        }
    });
}

// Opens the manual of the current language; a missing manual is silently ignored.
void MainWindow::BManualClick() {
    guarded([&] {
        const auto file = manualPath(program::folder, program::settings.Language);
        if (platform::fileExists(file)) {
            openFileWithShell(file);
        }
    });
}

void MainWindow::WebLabelClick() {
    guarded([&] {
        openWithShell(QUrl(QString::fromUtf8(kWebsiteAddress.data(),
                                             static_cast<qsizetype>(kWebsiteAddress.size()))));
    });
}

} // namespace tallyvane::gui
