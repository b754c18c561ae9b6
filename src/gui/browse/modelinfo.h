// The model information window ("TForm5M"): the model's stem, its names in four languages
// beside their flags, its author and icon, its folder, and the whole information file.
#pragma once

#include "app/windows/secondary.h"

#include <string_view>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace tallyvane::gui {

class ModelInfoWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit ModelInfoWindow(QWidget* parent = nullptr);

    void Languages();

    // Fills the window for a model row: its Modelname and Directory. A missing
    // information file leaves names, author, icon and content empty; one that cannot be
    // read does the same and then throws an error naming it.
    void fill(std::string_view modelname, std::string_view directory);

    QLabel* LModelname = nullptr;
    QLabel* L3dm = nullptr;
    QLabel* LName = nullptr;
    QLabel* Image1 = nullptr; // Germany
    QLabel* Image2 = nullptr; // the United Kingdom
    QLabel* Image3 = nullptr; // France
    QLabel* Image4 = nullptr; // Poland
    QLabel* LGER = nullptr;
    QLabel* LENG = nullptr;
    QLabel* LFRA = nullptr;
    QLabel* LPOL = nullptr;
    QLabel* LAuthor = nullptr;
    QLabel* LAUT = nullptr;
    QLabel* LIcon = nullptr;
    QFrame* PIcon = nullptr;
    QLabel* IIcon = nullptr;
    QLabel* LLocation = nullptr;
    QLabel* LDIR = nullptr;
    QLabel* LContent = nullptr;
    QTextEdit* REIni = nullptr;
    QPushButton* BOk = nullptr;

public slots:
    void BOkClick();

protected:
    void FormShow() override;

private:
    void clearInformation();
};

} // namespace tallyvane::gui
