// The texture information window ("TForm5T"): the texture's name and folder and a large
// view of it; a double-click on the picture opens the texture in the default viewer.
#pragma once

#include "app/windows/secondary.h"

#include <filesystem>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;

namespace tallyvane::gui {

class TextureInfoWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TextureInfoWindow(QWidget* parent = nullptr);

    void Languages();

    // Fills the window for a texture row: its Modelname and Directory, and its texture
    // file. A missing file hides the picture panel; one that cannot be shown leaves the
    // panel empty and throws an error naming it.
    void fill(std::string_view modelname, std::string_view directory,
              const std::filesystem::path& textureFile);

    QLabel* LModelname = nullptr;
    QLabel* L3dm = nullptr;
    QLabel* LLocation = nullptr;
    QLabel* LDIR = nullptr;
    QLabel* LContent = nullptr;
    QFrame* PImage = nullptr;
    QLabel* IModel = nullptr;
    QPushButton* BOk = nullptr;

public slots:
    void BOkClick();
    void IModelDblClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texture file of the row shown, kept for the double-click.
    std::filesystem::path textureFile_;
};

} // namespace tallyvane::gui
