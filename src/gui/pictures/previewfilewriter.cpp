/*
 * Writes the preview PNG on one worker thread at a time. start cancels and joins the previous
 * worker, then opens the file on the calling thread in the first folder that accepts it. It hands
 * the opened writer and an RGBA copy of the picture to a new thread. wait and the destructor join
 * that thread.
 */
#include "gui/pictures/previewfilewriter.h"

#include "core/pictures/pngfilewriter.h"
#include "core/platform/files.h"

namespace tallyvane::gui {

PreviewFileWriter::~PreviewFileWriter() {
    wait();
}

void PreviewFileWriter::wait() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

std::filesystem::path PreviewFileWriter::start(const std::vector<std::filesystem::path>& folders,
                                               const QImage& picture) {
    // cancel_ is set before the join so the old writer can stop early, and reset before the new
    // thread starts.
    cancel_ = true;
    wait();
    cancel_ = false;

    PngFileWriter writer;
    std::filesystem::path file;
    for (const auto& folder : folders) {
        // An empty entry, such as a missing cache location, is skipped.
        if (folder.empty()) {
            continue;
        }
        platform::createFolders(folder);
        if (writer.open(folder / "tmp.png")) {
            file = folder / "tmp.png";
            break;
        }
    }
    if (file.empty()) {
        return {};
    }
    const QImage rgba = picture.format() == QImage::Format_RGBA8888
                            ? picture
                            : picture.convertToFormat(QImage::Format_RGBA8888);
    // The thread holds its own QImage, so the caller's picture may change or go away during
    // writing.
    worker_ = std::thread([this, writer = std::move(writer), rgba]() mutable {
        writer.write(rgba.constBits(), static_cast<std::uint32_t>(rgba.width()),
                     static_cast<std::uint32_t>(rgba.height()),
                     static_cast<std::size_t>(rgba.bytesPerLine()), &cancel_);
    });
    return file;
}

} // namespace tallyvane::gui
