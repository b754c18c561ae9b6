/*
 * Reads one picture file into a QImage, choosing the reader by extension. Qt's readers handle PNG,
 * JPG and BMP. For TGA and DDS the core prepares the bytes first, and Magick++ reads them only
 * when the core has not already decoded the picture. readPicture calls startImaging each time;
 * startImaging runs once and sets MAGICK_CONFIGURE_PATH before InitializeMagick, so the setting is
 * in place when the library starts. Every failure leaves as a PictureError, and running out of
 * memory in either path becomes NoMemory.
 */
#include "gui/pictures/imaging.h"

#include "core/pictures/texture.h"
#include "core/platform/files.h"
#include "core/platform/memory.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <Magick++.h>

#include <QByteArray>
#include <QImageReader>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace tallyvane::gui {

namespace {

// Room for Qt's readers: one picture of 16384 x 16384 pixels of four bytes.
constexpr int kQtAllocationLimitMb = 1024;

QString pathString(const std::filesystem::path& file) {
    return QString::fromStdString(platform::pathToUtf8(file));
}

// Puts the imaging folder first in the search path and keeps any folders already set after it,
// joined by the platform's list separator: an existing value X becomes "<exe>/imaging", separator,
// X.
void setPolicyFolder() {
    const std::filesystem::path folder = platform::executableDirectory() / "imaging";
    QByteArray value = QByteArray::fromStdString(platform::pathToUtf8(folder));
    const QByteArray before = qgetenv("MAGICK_CONFIGURE_PATH");
    if (!before.isEmpty()) {
        value += platform::kPathListSeparator + before;
    }
    qputenv("MAGICK_CONFIGURE_PATH", value);
}

// A picture decoded by the core, handed to Qt without copying its pixels.
QImage wrap(RgbaPicture&& picture) {
    // The pixel vector goes to the heap so its buffer outlives this function; the cleanup function
    // deletes it once no QImage uses the pixels any more. Rows are width * 4 bytes, with no
    // padding.
    auto* pixels = new std::vector<std::uint8_t>(std::move(picture.pixels));
    return QImage(
        pixels->data(), static_cast<int>(picture.width), static_cast<int>(picture.height),
        static_cast<qsizetype>(picture.width) * 4, QImage::Format_RGBA8888,
        [](void* data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, pixels);
}

QImage readWithLibrary(const PreparedTexture& prepared) {
    const Magick::Blob blob(prepared.libraryBytes.data(), prepared.libraryBytes.size());
    Magick::Image image;
    try {
        image.quiet(false); // warnings throw as well
        // subImage 0 with subRange 1 reads only the first image of the blob, and magick names the
        // format because bytes in memory carry no extension.
        image.subImage(0);
        image.subRange(1);
        image.magick(prepared.libraryFormat);
        image.read(blob);
        // Turned upright before the size is taken, so columns and rows below are those of the
        // upright picture.
        image.autoOrient();
    } catch (const Magick::Exception& e) {
        throw PictureError({"LibraryRefused", {e.what()}});
    }
    const auto width = static_cast<int>(image.columns());
    const auto height = static_cast<int>(image.rows());
    QImage out(width, height, QImage::Format_RGBA8888);
    // A null image means Qt could not allocate the pixels; this is reported as bad_alloc so that
    // readPicture reports NoMemory.
    if (out.isNull()) {
        throw std::bad_alloc();
    }
    try {
        // Writes columns * rows * 4 bytes straight into the image's buffer, which works because
        // RGBA8888 rows of four-byte pixels need no padding.
        image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel, out.bits());
    } catch (const Magick::Exception& e) {
        throw PictureError({"LibraryRefused", {e.what()}});
    }
    if (!image.matte()) {
        // Without an alpha channel the library's alpha values mean nothing: opaque.
        uchar* pixels = out.bits();
        const qsizetype bytes = out.sizeInBytes();
        // Starts at byte 3, the A of the first pixel, and steps one pixel at a time.
        for (qsizetype i = 3; i < bytes; i += 4) {
            pixels[i] = 255;
        }
    }
    return out;
}

QImage readTexture(const std::filesystem::path& file, TextureFormat format) {
    auto bytes = platform::readWholeFile(file);
    if (!bytes) {
        // The platform's last error text is the reason when the file cannot be read.
        throw PictureError({"CannotRead", {platform::lastErrorText()}});
    }
    try {
        // The core either decodes the picture itself or returns bytes and a format name for
        // ImageMagick; a TextureError keeps its reason unchanged.
        PreparedTexture prepared = prepareTexture(format, std::move(*bytes));
        if (prepared.decoded()) {
            return wrap(std::move(prepared.picture));
        }
        return readWithLibrary(prepared);
    } catch (const TextureError& e) {
        throw PictureError(e.reason());
    }
}

QImage readDirect(const std::filesystem::path& file, QSize bound) {
    QImageReader reader(pathString(file));
    reader.setAutoTransform(true);
    // The size comes from the header without decoding; an invalid size skips both checks and
    // leaves the failure to read().
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > static_cast<int>(kLargestTextureSide) ||
                           size.height() > static_cast<int>(kLargestTextureSide))) {
        throw PictureError({"PictureTooLarge",
                            {std::to_string(size.width()), std::to_string(size.height()),
                             std::to_string(kLargestTextureSide)}});
    }
    if (bound.isValid() && size.isValid() &&
        (size.width() > bound.width() || size.height() > bound.height())) {
        // Only shrinks: a 4000 x 3000 picture with a bound of 400 x 400 is asked for at 400 x 300.
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        throw PictureError({"NotDecoded", {reader.errorString().toStdString()}});
    }
    return image;
}

} // namespace

PictureKind pictureKind(const std::filesystem::path& file) {
    // Only the last extension counts, so "a.tga.png" is Direct; a name without an extension is
    // Unknown.
    const std::string extension = platform::toUpper(platform::pathToUtf8(file.extension()));
    if (extension == ".PNG" || extension == ".JPG" || extension == ".BMP") {
        return PictureKind::Direct;
    }
    if (extension == ".TGA" || extension == ".DDS") {
        return PictureKind::Texture;
    }
    return PictureKind::Unknown;
}

void startImaging() {
    static std::once_flag started;
    std::call_once(started, [] {
        setPolicyFolder();
        // A 2048 x 2048 texture passes through buffers of 16 and 32 MiB: keep them for the
        // next picture.
        platform::keepLargeBlocksForReuse(std::size_t{64} * 1024 * 1024);
        Magick::InitializeMagick(platform::pathToUtf8(platform::executableDirectory()).c_str());
        QImageReader::setAllocationLimit(kQtAllocationLimitMb);
    });
}

QImage readPicture(const std::filesystem::path& file, QSize bound) {
    startImaging();
    try {
        // Direct pictures get the bound; textures ignore it and are always decoded whole.
        switch (pictureKind(file)) {
        case PictureKind::Direct:
            return readDirect(file, bound);
        case PictureKind::Texture: {
            // pictureKind has already limited this case to TGA and DDS, so anything that is not
            // DDS is TGA.
            const bool dds = platform::toUpper(platform::pathToUtf8(file.extension())) == ".DDS";
            return readTexture(file, dds ? TextureFormat::Dds : TextureFormat::Tga);
        }
        case PictureKind::Unknown:
            break;
        }
    } catch (const std::bad_alloc&) {
        // Covers allocations in either reader, including the null image in readWithLibrary.
        throw PictureError({"NoMemory", {}});
    }
    // Reached only for Unknown, outside the try, since the other cases return.
    throw PictureError({"UnknownKind", {}});
}

} // namespace tallyvane::gui
