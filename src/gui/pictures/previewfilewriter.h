// The preview file ("tmp.png") that every shown TGA or DDS texture is written to. The
// picture goes to a temporary file beside it, made at once (so a folder where it cannot
// be written shows before the picture does), which replaces "tmp.png" once complete;
// compressing and writing the picture runs on a worker thread,
// so showing a large texture does not wait for it. A newer picture stops the writing of
// an older one, and the file always ends up holding the texture decoded last.
#pragma once

#include <QImage>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

namespace tallyvane::gui {

class PreviewFileWriter {
public:
    PreviewFileWriter() = default;
    ~PreviewFileWriter(); // finishes the picture being written
    PreviewFileWriter(const PreviewFileWriter&) = delete;
    PreviewFileWriter& operator=(const PreviewFileWriter&) = delete;

    // Starts writing the picture to "tmp.png" in the first of the folders where that
    // file can be created (folders missing are made). Returns the file, or an empty
    // path when no folder takes it.
    std::filesystem::path start(const std::vector<std::filesystem::path>& folders,
                                const QImage& picture);

    // Waits until the picture last started is written.
    void wait();

private:
    std::thread worker_;
    std::atomic<bool> cancel_{false};
};

} // namespace tallyvane::gui
