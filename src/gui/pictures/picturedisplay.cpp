/*
 * Shows picture files in labels, using two caches and the preview file. show builds a key from the
 * file's path, size and change time plus the label's box and pixel ratio, so a changed file or a
 * resized control misses the cache. On a miss, decode reads the file, or reuses the last texture,
 * fits it to the box in device pixels and caches the pixmap. Each newly decoded texture also goes
 * to keepAsLastTexture, which starts writing tmp.png and keeps the whole picture. Failures become
 * PictureShowError with text in the settings' language.
 */
#include "gui/pictures/picturedisplay.h"

#include "core/platform/files.h"
#include "gui/pictures/imaging.h"
#include "gui/widgets/textsapply.h"

#include <QLabel>
#include <QStandardPaths>

namespace tallyvane::gui {

namespace {

// Room for the pictures shown (in bytes of their pixels): some hundred previews.
constexpr qsizetype kCacheBytes = 48 * 1024 * 1024;
// Room for the textures kept whole for the preview file (in bytes of their pixels).
constexpr qsizetype kTextureBytes = 64 * 1024 * 1024;

QString pathString(const std::filesystem::path& file) {
    return QString::fromStdString(platform::pathToUtf8(file));
}

// The file as it is now: a changed file is a new picture.
QString fileKey(const std::filesystem::path& file) {
    // A file whose stamp cannot be read still gets a key from its path, with zero size and time.
    const platform::FileStamp stamp = platform::fileStamp(file).value_or(platform::FileStamp{});
    return pathString(file) + QLatin1Char('|') + QString::number(stamp.size) + QLatin1Char('|') +
           QString::number(stamp.changed);
}

QString message(const std::string& language, const char* control) {
    return textOf("PictureMessages", language, control, texts::What::Caption);
}

PictureShowError notShown(const std::string& language, const std::filesystem::path& file,
                          const QString& reason) {
    // The translated caption takes the file as %1; a language without this caption gets the
    // English text, and the reason always follows on its own line.
    QString text = message(language, "NotShown").arg(pathString(file));
    if (text.isEmpty()) {
        text = QStringLiteral("The picture \"%1\" cannot be shown.").arg(pathString(file));
    }
    return PictureShowError((text + QLatin1Char('\n') + reason).toStdString());
}

} // namespace

std::vector<std::filesystem::path> previewFolders(const std::filesystem::path& programFolder) {
    // The program's folder always comes first; the cache folder is added only when Qt reports one.
    std::vector<std::filesystem::path> folders{programFolder};
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty()) {
        folders.push_back(platform::pathFromUtf8(cache.toStdString()));
    }
    return folders;
}

PictureDisplay::PictureDisplay(std::vector<std::filesystem::path> previewFolders,
                               const Settings& settings)
    : folders_(std::move(previewFolders)), settings_(settings), shown_(kCacheBytes),
      textures_(kTextureBytes) {}

QImage PictureDisplay::fitted(const QImage& picture, QSize box) {
    // A picture within the box on both sides is returned unchanged, never enlarged; 800 x 600 in a
    // 400 x 400 box becomes 400 x 300.
    if (picture.width() <= box.width() && picture.height() <= box.height()) {
        return picture;
    }
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PictureDisplay::show(QLabel* target, const std::filesystem::path& file) {
    // Cleared first, so that any exception below leaves the control empty.
    target->clear();
    target->setAlignment(Qt::AlignCenter);
    const qreal ratio = target->devicePixelRatioF();
    // The box is in device-independent pixels and decoding works in device pixels: 300 x 200 at
    // ratio 1.5 becomes 450 x 300.
    const QSize box = target->contentsRect().size();
    const QString fileId = fileKey(file);
    // The ratio is part of the key, so the same box on a screen of another scale is a separate
    // entry.
    const QString key = fileId + QLatin1Char('|') + QString::number(box.width()) +
                        QLatin1Char('x') + QString::number(box.height()) + QLatin1Char('@') +
                        QString::number(ratio);
    if (const QPixmap* cached = shown_.object(key)) {
        // The preview file always holds the texture shown last, also one from the cache.
        if (pictureKind(file) == PictureKind::Texture && fileId != lastKey_) {
            QImage picture;
            if (const QImage* whole = textures_.object(fileId)) {
                picture = *whole;
            } else {
                // A texture no longer in textures_ is read again from the file.
                picture = decodeWhole(file, box * ratio);
            }
            // Throws when no preview file can be written, before the cached pixmap is set.
            keepAsLastTexture(file, fileId, picture);
        }
        target->setPixmap(*cached);
        return;
    }
    // Shown before the insert, because QCache takes ownership and deletes an object whose cost
    // exceeds its room at once.
    auto* pixmap = new QPixmap(decode(file, fileId, box, ratio));
    target->setPixmap(*pixmap);
    shown_.insert(key, pixmap, static_cast<qsizetype>(pixmap->width()) * pixmap->height() * 4);
}

// The last texture is kept whole until the next one is decoded; a texture that cannot be
// written to the preview file is not shown.
void PictureDisplay::keepAsLastTexture(const std::filesystem::path& file, const QString& fileId,
                                       const QImage& picture) {
    // Cleared before writing, so that after a failed write no earlier texture counts as the last
    // one.
    lastKey_.clear();
    lastPicture_ = QImage();
    previewFile_ = writer_.start(folders_, picture);
    if (previewFile_.empty()) {
        QString reason = message(settings_.Language, "PreviewFile");
        if (reason.isEmpty()) {
            reason = QStringLiteral("The preview file \"tmp.png\" cannot be written.");
        }
        throw notShown(settings_.Language, file, reason);
    }
    lastKey_ = fileId;
    lastPicture_ = picture;
    // textures_ owns the copy; its cost is the picture's byte size.
    textures_.insert(fileId, new QImage(picture), picture.sizeInBytes());
}

QImage PictureDisplay::decodeWhole(const std::filesystem::path& file, QSize devicePixels) {
    try {
        QImage picture = readPicture(file, devicePixels);
        // Counts only successful reads.
        ++decoded_;
        return picture;
    } catch (const PictureError& e) {
        // The reason is given in the user's language rather than the English what().
        throw notShown(settings_.Language, file,
                       QString::fromStdString(pictureReasonText(e.reason(), settings_.Language)));
    }
}

QPixmap PictureDisplay::decode(const std::filesystem::path& file, const QString& fileId, QSize box,
                               qreal ratio) {
    const QSize devicePixels = box * ratio;
    QImage picture;
    const bool texture = pictureKind(file) == PictureKind::Texture;
    // The same texture at another size reuses lastPicture_, without reading the file or writing
    // the preview file again.
    if (texture && fileId == lastKey_) {
        picture = lastPicture_;
    } else {
        picture = decodeWhole(file, devicePixels);
        if (texture) {
            keepAsLastTexture(file, fileId, picture);
        }
    }
    // Fitted in device pixels and then marked with the ratio, so a 450 x 300 image at ratio 1.5 is
    // laid out as 300 x 200.
    QImage scaled = fitted(picture, devicePixels);
    scaled.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(scaled));
}

} // namespace tallyvane::gui
