// Draws one of the program's pictures. Where Qt SVG is at hand the SVG file is drawn at
// the size asked for; a build without it (Windows) carries each picture drawn at a
// generous size by the build machine's Qt SVG and scales it down.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tallyvane::gui {

// The picture ":/pictures/<name>.svg" filling an image of the given pixel size; a
// transparent image when there is no such picture.
QImage drawPicture(const QString& name, QSize pixels);

} // namespace tallyvane::gui
