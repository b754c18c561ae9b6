// Draws the program's SVG pictures as PNG files for a build of the window program that
// has no Qt SVG (the Windows build), and writes the resource list that serves them under
// their SVG names.
//
//   tallyvane-render-pictures QRC_FILE OUTPUT_FOLDER
//
// QRC_FILE is the program's picture list (src/gui/resources/tallyvane.qrc). Each picture
// is drawn at four times its own size or more, at least 192 pixels on its shorter side,
// which covers the largest size the windows show it at on a 300 % display.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "tallyvane-render-pictures: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        return fail(QStringLiteral("usage: tallyvane-render-pictures QRC_FILE OUTPUT_FOLDER"));
    }
    QFile qrc(args.at(1));
    if (!qrc.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return fail(QStringLiteral("cannot read %1: %2").arg(qrc.fileName(), qrc.errorString()));
    }
    const QString list = QString::fromUtf8(qrc.readAll());
    const QDir sourceFolder = QFileInfo(qrc.fileName()).absoluteDir();
    const QDir out(args.at(2));
    if (!out.mkpath(QStringLiteral("."))) {
        return fail(QStringLiteral("cannot create %1").arg(out.path()));
    }

    QString served = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n"
                                    "<qresource prefix=\"/pictures\">\n");
    static const QRegularExpression entry(
        QStringLiteral("<file alias=\"([^\"]+\\.svg)\">([^<]+)</file>"));
    int count = 0;
    for (auto it = entry.globalMatch(list); it.hasNext();) {
        const auto match = it.next();
        const QString alias = match.captured(1);
        QSvgRenderer renderer(sourceFolder.filePath(match.captured(2)));
        if (!renderer.isValid()) {
            return fail(QStringLiteral("%1 is not a picture").arg(match.captured(2)));
        }
        const QSizeF own = renderer.viewBoxF().size();
        const double scale =
            std::max(4.0, std::ceil(192.0 / std::max(1.0, std::min(own.width(), own.height()))));
        QImage image((own * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        const QString pngName = QFileInfo(alias).completeBaseName() + QStringLiteral(".png");
        QSaveFile png(out.filePath(pngName));
        if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG") || !png.commit()) {
            return fail(QStringLiteral("cannot write %1").arg(png.fileName()));
        }
        served += QStringLiteral("    <file alias=\"%1\">%2</file>\n").arg(alias, pngName);
        ++count;
    }
    if (count == 0) {
        return fail(QStringLiteral("%1 lists no pictures").arg(qrc.fileName()));
    }
    served += QStringLiteral("</qresource>\n</RCC>\n");
    QSaveFile served_list(out.filePath(QStringLiteral("tallyvane.qrc")));
    if (!served_list.open(QIODevice::WriteOnly) || served_list.write(served.toUtf8()) < 0 ||
        !served_list.commit()) {
        return fail(QStringLiteral("cannot write %1").arg(served_list.fileName()));
    }
    return 0;
}
