// Small pictures drawn by the program: the model icons of the information files (the
// icon list ILIcons) and the flags of the model information window.
#pragma once

#include <QPixmap>

namespace tallyvane::gui {

// The number of icons in the icon list.
inline constexpr int kModelIconCount = 155;

// Icon `index` of the list (16 x 16, transparent background); a null picture for an
// index outside the list.
QPixmap modelIcon(int index);

// The 16 x 16 flags beside the names: "GER" Germany, "ENG" the United Kingdom, "FRA"
// France, "POL" Poland; a null picture for any other code.
QPixmap flagPicture(const char* language);

} // namespace tallyvane::gui
