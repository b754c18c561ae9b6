/*
 * The open wait window: the shared wait layout at a fixed size. On show it applies its texts, then
 * replaces the line with the opening text for the main window's active tab.
 */
#include "browse/openwait.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "texts/pagetexts.h"

#include <QLabel>

namespace tallyvane::gui {

OpenWaitWindow::OpenWaitWindow(QWidget* parent)
    : WaitWindow(parent, "TForm7", {522, 72}, {16, 10}, {80, 28}, 433) {}

void OpenWaitWindow::FormShow() {
    Languages();
}

void OpenWaitWindow::Languages() {
    const std::string& language = program::settings.Language;
    applyTexts(this, "TForm7", language);
    // Without a main window there is no active tab, so the translated text stays.
    if (program::Form1 == nullptr) {
        return;
    }
    LText->setText(qs(texts::openingText(language, program::Form1->activeKind())));
}

} // namespace tallyvane::gui
