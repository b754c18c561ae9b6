#include "app/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

// The pictures are compiled into the window library; a static library must register
// its resources itself.
static void initPictureResources() {
    Q_INIT_RESOURCE(tallyvane);
}

namespace tallyvane::gui {

void registerPictures() {
    static const bool registered = (initPictureResources(), true);
    (void)registered;
}

QPixmap picture(const QString& name, QSize size) {
    registerPictures();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

QIcon glyph(const QString& name) {
    // Drawn once per name, at the sizes the windows use: selector items (16), small
    // round buttons (21) and large ones (32).
    static QHash<QString, QIcon> drawn;
    auto found = drawn.constFind(name);
    if (found != drawn.cend()) {
        return *found;
    }
    QIcon icon;
    for (int side : {16, 21, 32}) {
        icon.addPixmap(picture(name, QSize(side, side)));
    }
    drawn.insert(name, icon);
    return icon;
}

QIcon versionPicture(int number) {
    static const std::array<const char*, 5> names = {"model", "texture", "document", "script",
                                                     "gbs"};
    if (number < 0 || number >= static_cast<int>(names.size())) {
        return {};
    }
    return glyph(QString::fromLatin1(names[static_cast<std::size_t>(number)]));
}

} // namespace tallyvane::gui
