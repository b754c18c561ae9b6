// The program's pictures: drawn from the SVG files in resources/pictures.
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

// The pictures of the version selectors, by picture number 0 ... 4 (models, textures,
// documentation, scripts, GBS).
QIcon versionPicture(int number);

} // namespace tallyvane::gui
