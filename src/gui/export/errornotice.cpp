#include "export/errornotice.h"

namespace tallyvane::gui {

TForm6::TForm6(QWidget* parent)
    : SecondaryWindow(parent, "TForm6", {489, 200}, QStringLiteral("Tallyvane")) {}

} // namespace tallyvane::gui
