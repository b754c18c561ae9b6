#include "browse/openwait.h"

namespace tallyvane::gui {

TForm7::TForm7(QWidget* parent)
    : SecondaryWindow(parent, "TForm7", {522, 72}, QStringLiteral("Please wait...")) {}

} // namespace tallyvane::gui
