/*
 * Builds a fixed notice window with an error picture, a word-wrapped centred message label and one
 * round OK button that accepts. The constructor sets no message text; the form's texts are
 * applied, in the settings language, each time the window is shown.
 */
#include "gui/dialogs/exporterrornotice.h"

#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/pictures/pictures.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QLabel>

namespace tallyvane::gui {

ExportErrorNotice::ExportErrorNotice(const Settings& settings, QWidget* parent)
    : SecondaryWindow(parent, "TForm6", {489, 200}, QStringLiteral("Tallyvane")),
      settings_(settings) {
    errorPicture_ = new QLabel(this);
    errorPicture_->setObjectName("Image1");
    errorPicture_->setGeometry(14, 12, 48, 48);
    errorPicture_->setPixmap(picture(QStringLiteral("error"), QSize(48, 48)));
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName("LText");
    messageLabel_->setGeometry(80, 20, 393, 101);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);
    okButton_ = makeRoundButton(this, "BOk", "yes", {216, 132, 55, 55});
    connect(okButton_, &QPushButton::clicked, this, &ExportErrorNotice::onOkClicked);
}

void ExportErrorNotice::onShown() {
    applyTexts(this, "TForm6", settings_.Language);
}

void ExportErrorNotice::onOkClicked() {
    guarded([&] { accept(); });
}

} // namespace tallyvane::gui
