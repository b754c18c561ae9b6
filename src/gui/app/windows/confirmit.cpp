/*
 * Builds the exit confirmation window: a question picture, a centred prompt, and Yes and No round
 * buttons. FormShow only applies the "TConfirmit" texts. Each answer is stored in the program-wide
 * exitConfirmed flag before the dialog closes, so callers can read either the flag or the dialog
 * result.
 */
#include "app/windows/confirmit.h"

#include "app/errorguard.h"
#include "app/pictures.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"

#include <QLabel>

namespace tallyvane::gui {

ExitConfirmation::ExitConfirmation(QWidget* parent)
    : SecondaryWindow(parent, "TConfirmit", {356, 144}, QString()) {
    Image = new QLabel(this);
    Image->setObjectName("Image");
    Image->setGeometry(16, 16, 64, 64);
    Image->setPixmap(picture(QStringLiteral("question"), QSize(64, 64)));
    LTxt = makeLabel(this, "LTxt", QStringLiteral("Would you like to exit the program ?"), {90, 36},
                     239);
    LTxt->setAlignment(Qt::AlignCenter);
    BYes = makeRoundButton(this, "BYes", "yes", {125, 73, 55, 55});
    BNo = makeRoundButton(this, "BNo", "no", {189, 73, 55, 55});
    connect(BYes, &QPushButton::clicked, this, &ExitConfirmation::BYesClick);
    connect(BNo, &QPushButton::clicked, this, &ExitConfirmation::BNoClick);
}

void ExitConfirmation::FormShow() {
    Languages();
}

void ExitConfirmation::Languages() {
    applyTexts(this, "TConfirmit", program::settings.Language);
}

void ExitConfirmation::BYesClick() {
    guarded([&] {
        // The flag is set before accept(), so it already holds the answer when exec() returns.
        program::exitConfirmed = true;
        accept();
    });
}

void ExitConfirmation::BNoClick() {
    guarded([&] {
        // Clears the flag explicitly, so an earlier "yes" does not linger.
        program::exitConfirmed = false;
        reject();
    });
}

} // namespace tallyvane::gui
