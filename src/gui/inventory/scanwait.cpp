#include "inventory/scanwait.h"

namespace tallyvane::gui {

TForm2::TForm2(QWidget* parent)
    : SecondaryWindow(parent, "TForm2", {422, 76}, QStringLiteral("Please wait...")) {}

} // namespace tallyvane::gui
