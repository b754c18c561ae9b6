// The texture information window ("TForm5T"): the texture's name and folder and a large
// view of it; a double-click on the picture opens the texture in the default viewer.
#pragma once

#include "core/program/settings.h"

#include "gui/dialogs/secondarywindow.h"

#include <filesystem>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;

namespace tallyvane::gui {

class MainWindow;
class PictureDisplay;

class TextureInfoWindow : public SecondaryWindow {
    Q_OBJECT

public:
    TextureInfoWindow(const Settings& settings, PictureDisplay* pictures, MainWindow& main);

    void applyLanguage();

    // Fills the window for a texture row: its Modelname and Directory, and its texture
    // file. A missing file hides the picture panel; one that cannot be shown leaves the
    // panel empty and throws an error naming it.
    void fill(std::string_view modelname, std::string_view directory,
              const std::filesystem::path& textureFile);

    // The window's controls used from outside (each also found by its name).
    QLabel* fileNameLabel() const { return fileNameLabel_; }
    QLabel* locationLabel() const { return locationLabel_; }
    QFrame* picturePanel() const { return picturePanel_; }
    QLabel* texturePicture() const { return texturePicture_; }

public slots:
    void onOkClicked();
    void onPictureDoubleClicked();

protected:
    void onShown() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texture file of the row shown, kept for the double-click.
    std::filesystem::path textureFile_;
    const Settings& settings_;
    PictureDisplay* pictures_;
    MainWindow& main_;
    QLabel* nameCaption_ = nullptr;
    QLabel* fileNameLabel_ = nullptr;
    QLabel* locationCaption_ = nullptr;
    QLabel* locationLabel_ = nullptr;
    QLabel* contentCaption_ = nullptr;
    QFrame* picturePanel_ = nullptr;
    QLabel* texturePicture_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace tallyvane::gui
