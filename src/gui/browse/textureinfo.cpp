#include "browse/textureinfo.h"

namespace tallyvane::gui {

TForm5T::TForm5T(QWidget* parent)
    : SecondaryWindow(parent, "TForm5T", {505, 500}, QStringLiteral("Tallyvane")) {}

} // namespace tallyvane::gui
