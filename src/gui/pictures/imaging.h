// The imaging adapter: reading the main picture of a picture or texture file.
//
// PNG, JPG and BMP files go through Qt's own readers. TGA and DDS files are first got
// ready by the core (header checks, the DX10 header rewritten, only the main picture
// kept, BC4/BC5/BC7 decoded there) and then read by ImageMagick through Magick++: the
// first image only, turned upright (bottom-up TGA files), and any warning of the
// library taken as a failure.
#pragma once

#include "core/pictures/texture.h"

#include <QImage>
#include <QSize>

#include <filesystem>
#include <stdexcept>

namespace tallyvane::gui {

// Why a picture could not be read (without the file's name): what() in English, and
// the reason for the user's language through pictureReasonText.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(PictureReason reason)
        : std::runtime_error(pictureReasonText(reason, "ENG")), reason_(std::move(reason)) {}
    const PictureReason& reason() const { return reason_; }

private:
    PictureReason reason_;
};

// The kinds of picture file, by extension (compared without regard to case).
enum class PictureKind { Direct, Texture, Unknown }; // PNG/JPG/BMP, TGA/DDS, other
PictureKind pictureKind(const std::filesystem::path& file);

// Starts the imaging library once (later calls do nothing): ImageMagick reads the
// resource policy shipped in the "imaging" folder beside the executable (through
// MAGICK_CONFIGURE_PATH), which lets textures of up to 16384 x 16384 pixels decode in
// memory instead of ImageMagick's small default limits; Qt's readers get the same room.
void startImaging();

// The main picture of the file. `bound`, when valid, is the largest size the caller
// shows: readers that can decode smaller (JPEG) may return a picture scaled down
// towards it. Textures always come whole, as R, G, B, A pixels (Format_RGBA8888).
// Throws PictureError.
QImage readPicture(const std::filesystem::path& file, QSize bound = {});

} // namespace tallyvane::gui
