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
    questionPicture = new QLabel(this);
    questionPicture->setObjectName("Image");
    questionPicture->setGeometry(16, 16, 64, 64);
    questionPicture->setPixmap(picture(QStringLiteral("question"), QSize(64, 64)));
    questionLabel = makeLabel(this, "LTxt", QStringLiteral("Would you like to exit the program ?"),
                              {90, 36}, 239);
    questionLabel->setAlignment(Qt::AlignCenter);
    yesButton = makeRoundButton(this, "BYes", "yes", {125, 73, 55, 55});
    noButton = makeRoundButton(this, "BNo", "no", {189, 73, 55, 55});
    connect(yesButton, &QPushButton::clicked, this, &ExitConfirmation::onYesClicked);
    connect(noButton, &QPushButton::clicked, this, &ExitConfirmation::onNoClicked);
}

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
