#include "inventory/rescanprompt.h"

namespace tallyvane::gui {

TForm4::TForm4(QWidget* parent)
    : SecondaryWindow(parent, "TForm4", {356, 150}, QStringLiteral("Tallyvane")) {}

} // namespace tallyvane::gui
