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
    errorPicture = new QLabel(this);
    errorPicture->setObjectName("Image1");
    errorPicture->setGeometry(14, 12, 48, 48);
    errorPicture->setPixmap(picture(QStringLiteral("error"), QSize(48, 48)));
    messageLabel = new QLabel(this);
    messageLabel->setObjectName("LText");
    messageLabel->setGeometry(80, 20, 393, 101);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setWordWrap(true);
    okButton = makeRoundButton(this, "BOk", "yes", {216, 132, 55, 55});
    connect(okButton, &QPushButton::clicked, this, &ExportErrorNotice::onOkClicked);
}

void ExportErrorNotice::onShown() {
    applyTexts(this, "TForm6", settings_.Language);
}

void ExportErrorNotice::onOkClicked() {
    guarded([&] { accept(); });
}

} // namespace tallyvane::gui
