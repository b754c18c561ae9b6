// Showing picture files in picture controls: the texture display procedure, used by the
// texture preview and the texture information window, and the catalogue pictures of the
// model preview.
//
// A picture is centred in its control and scaled down proportionally when it is larger,
// never enlarged. TGA and DDS textures go through the imaging adapter and are written to
// the preview file "tmp.png" in the program's folder (in the user's cache folder when
// the program's folder takes no file). Pictures already shown at a size come from a
// cache while their file is unchanged, so moving back and forth through a list does not
// decode them again.
#pragma once

#include "core/program/settings.h"
#include "gui/pictures/previewfilewriter.h"

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <stdexcept>
#include <vector>

class QLabel;

namespace tallyvane::gui {

// A picture that cannot be shown; the message names the file, in the user's language.
class PictureShowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the preview file may go: the program's folder, then the user's cache folder.
std::vector<std::filesystem::path> previewFolders(const std::filesystem::path& programFolder);

class PictureDisplay {
public:
    // previewFolders: where "tmp.png" may go, in order of preference; the messages speak
    // the language of the settings.
    PictureDisplay(std::vector<std::filesystem::path> previewFolders, const Settings& settings);

    // Shows the picture file in the control. On failure the control is left empty and
    // PictureShowError says why.
    void show(QLabel* target, const std::filesystem::path& file);

    // The preview file last written (empty before the first texture).
    const std::filesystem::path& previewFile() const { return previewFile_; }
    // Waits until the preview file holds the texture decoded last.
    void finishPreviewFile() { writer_.wait(); }

    // How many pictures were decoded so far (not counting those shown from the cache).
    int decodedCount() const { return decoded_; }

    // The scaled picture for a control of the given size: the picture itself when it
    // fits, otherwise scaled down proportionally to fit.
    static QImage fitted(const QImage& picture, QSize box);

private:
    // fileId: the file as it is now (its name, size and time of change).
    // A texture's picture written to the preview file (in the background) and kept as
    // the last texture; throws when the preview file cannot be written.
    void keepAsLastTexture(const std::filesystem::path& file, const QString& fileId,
                           const QImage& picture);
    // The picture read from the file (counted); throws the "cannot be shown" error with
    // the reason in the interface language.
    QImage decodeWhole(const std::filesystem::path& file, QSize devicePixels);
    QPixmap decode(const std::filesystem::path& file, const QString& fileId, QSize box,
                   qreal ratio);

    std::vector<std::filesystem::path> folders_;
    const Settings& settings_;
    QCache<QString, QPixmap> shown_;
    // Textures decoded lately, kept whole: showing one again from the cache writes it to
    // the preview file without decoding it.
    QCache<QString, QImage> textures_;
    PreviewFileWriter writer_;
    std::filesystem::path previewFile_;
    // The last texture decoded, kept whole, so another size of it needs no decoding.
    QString lastKey_;
    QImage lastPicture_;
    int decoded_ = 0;
};

} // namespace tallyvane::gui
