// The program's pictures: drawn from the SVG files in gui/resources/pictures.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tallyvane::gui {

// Makes the pictures available to style sheets (url(:/pictures/...)) and to picture().
void registerPictures();

// A picture of the given size; name without folder and extension ("settings", "splash").
QPixmap picture(const QString& name, QSize size);

// A button glyph at the usual sizes.
QIcon glyph(const QString& name);

} // namespace tallyvane::gui
