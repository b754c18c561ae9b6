/*
 * Builds the formatted export's error notice: a 48 x 48 error picture beside a centred,
 * word-wrapped text label, and one round OK button that closes the window by accepting it. Its
 * texts are applied in the settings' language each time the window is shown.
 */
#include "export/errornotice.h"

#include "app/errorguard.h"
#include "app/pictures.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"

#include <QLabel>

namespace tallyvane::gui {

ExportErrorNotice::ExportErrorNotice(QWidget* parent)
    : SecondaryWindow(parent, "TForm6", {489, 200}, QStringLiteral("Tallyvane")) {
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(14, 12, 48, 48);
    Image1->setPixmap(picture(QStringLiteral("error"), QSize(48, 48)));
    LText = new QLabel(this);
    LText->setObjectName("LText");
    LText->setGeometry(80, 20, 393, 101);
    LText->setAlignment(Qt::AlignCenter);
    LText->setWordWrap(true);
    BOk = makeRoundButton(this, "BOk", "yes", {216, 132, 55, 55});
    connect(BOk, &QPushButton::clicked, this, &ExportErrorNotice::BOkClick);
}

void ExportErrorNotice::FormShow() {
    applyTexts(this, "TForm6", program::settings.Language);
}

void ExportErrorNotice::BOkClick() {
    guarded([&] { accept(); });
}

} // namespace tallyvane::gui
