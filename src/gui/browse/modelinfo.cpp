#include "browse/modelinfo.h"

namespace tallyvane::gui {

TForm5M::TForm5M(QWidget* parent)
    : SecondaryWindow(parent, "TForm5M", {695, 500}, QStringLiteral("Tallyvane")) {}

} // namespace tallyvane::gui
