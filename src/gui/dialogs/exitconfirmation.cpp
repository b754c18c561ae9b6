/*
 * Builds a fixed question window with a picture, a centred question label and two round buttons.
 * Yes accepts and No rejects, so the caller reads the answer from the dialog result. settings_ is
 * held by reference and must outlive the window.
 */
#include "gui/dialogs/exitconfirmation.h"

#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/pictures/pictures.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QLabel>

namespace tallyvane::gui {

ExitConfirmation::ExitConfirmation(const Settings& settings, QWidget* parent)
    : SecondaryWindow(parent, "TConfirmit", {356, 144}, QString()), settings_(settings) {
    questionPicture_ = new QLabel(this);
    questionPicture_->setObjectName("Image");
    questionPicture_->setGeometry(16, 16, 64, 64);
    questionPicture_->setPixmap(picture(QStringLiteral("question"), QSize(64, 64)));
    questionLabel_ = makeLabel(this, "LTxt", QStringLiteral("Would you like to exit the program ?"),
                               {90, 36}, 239);
    questionLabel_->setAlignment(Qt::AlignCenter);
    yesButton_ = makeRoundButton(this, "BYes", "yes", {125, 73, 55, 55});
    noButton_ = makeRoundButton(this, "BNo", "no", {189, 73, 55, 55});
    connect(yesButton_, &QPushButton::clicked, this, &ExitConfirmation::onYesClicked);
    connect(noButton_, &QPushButton::clicked, this, &ExitConfirmation::onNoClicked);
}

// Texts are applied at each showing rather than in the constructor, so a language changed after
// the window was built is used.
void ExitConfirmation::onShown() {
    applyLanguage();
}

void ExitConfirmation::applyLanguage() {
    applyTexts(this, "TConfirmit", settings_.Language);
}

void ExitConfirmation::onYesClicked() {
    guarded([&] { accept(); });
}

void ExitConfirmation::onNoClicked() {
    guarded([&] { reject(); });
}

} // namespace tallyvane::gui
