// The model information window ("TForm5M"): the model's stem, its names in four languages
// beside their flags, its author and icon, its folder, and the whole information file.
#pragma once

#include "core/program/settings.h"

#include "gui/dialogs/secondarywindow.h"

#include <string_view>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace tallyvane::gui {

class MainWindow;
class PictureDisplay;

class ModelInfoWindow : public SecondaryWindow {
    Q_OBJECT

public:
    ModelInfoWindow(const Settings& settings, MainWindow& main);

    void applyLanguage();

    // Fills the window for a model row: its Modelname and Directory. A missing
    // information file leaves names, author, icon and content empty; one that cannot be
    // read does the same and then throws an error naming it.
    void fill(std::string_view modelname, std::string_view directory);

    QLabel* nameCaption = nullptr;
    QLabel* fileNameLabel = nullptr;
    QLabel* namesCaption = nullptr;
    QLabel* germanFlag = nullptr;  // Germany
    QLabel* englishFlag = nullptr; // the United Kingdom
    QLabel* frenchFlag = nullptr;  // France
    QLabel* polishFlag = nullptr;  // Poland
    QLabel* germanNameLabel = nullptr;
    QLabel* englishNameLabel = nullptr;
    QLabel* frenchNameLabel = nullptr;
    QLabel* polishNameLabel = nullptr;
    QLabel* authorCaption = nullptr;
    QLabel* authorLabel = nullptr;
    QLabel* iconCaption = nullptr;
    QFrame* iconPanel = nullptr;
    QLabel* iconPicture = nullptr;
    QLabel* locationCaption = nullptr;
    QLabel* locationLabel = nullptr;
    QLabel* contentCaption = nullptr;
    QTextEdit* contentView = nullptr;
    QPushButton* okButton = nullptr;

public slots:
    void onOkClicked();

protected:
    void onShown() override;

private:
    void clearInformation();
    const Settings& settings_;
    const MainWindow& main_;
};

} // namespace tallyvane::gui
