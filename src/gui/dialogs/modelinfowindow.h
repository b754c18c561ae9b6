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

    // The window's controls used from outside (each also found by its name).
    QLabel* fileNameLabel() const { return fileNameLabel_; }
    QLabel* germanFlag() const { return germanFlag_; }   // Germany
    QLabel* englishFlag() const { return englishFlag_; } // the United Kingdom
    QLabel* frenchFlag() const { return frenchFlag_; }   // France
    QLabel* polishFlag() const { return polishFlag_; }   // Poland
    QLabel* germanNameLabel() const { return germanNameLabel_; }
    QLabel* englishNameLabel() const { return englishNameLabel_; }
    QLabel* frenchNameLabel() const { return frenchNameLabel_; }
    QLabel* polishNameLabel() const { return polishNameLabel_; }
    QLabel* authorLabel() const { return authorLabel_; }
    QFrame* iconPanel() const { return iconPanel_; }
    QLabel* iconPicture() const { return iconPicture_; }
    QLabel* locationLabel() const { return locationLabel_; }
    QTextEdit* contentView() const { return contentView_; }
    QPushButton* okButton() const { return okButton_; }

public slots:
    void onOkClicked();

protected:
    void onShown() override;

private:
    void clearInformation();
    const Settings& settings_;
    const MainWindow& main_;
    QLabel* nameCaption_ = nullptr;
    QLabel* fileNameLabel_ = nullptr;
    QLabel* namesCaption_ = nullptr;
    QLabel* germanFlag_ = nullptr;  // Germany
    QLabel* englishFlag_ = nullptr; // the United Kingdom
    QLabel* frenchFlag_ = nullptr;  // France
    QLabel* polishFlag_ = nullptr;  // Poland
    QLabel* germanNameLabel_ = nullptr;
    QLabel* englishNameLabel_ = nullptr;
    QLabel* frenchNameLabel_ = nullptr;
    QLabel* polishNameLabel_ = nullptr;
    QLabel* authorCaption_ = nullptr;
    QLabel* authorLabel_ = nullptr;
    QLabel* iconCaption_ = nullptr;
    QFrame* iconPanel_ = nullptr;
    QLabel* iconPicture_ = nullptr;
    QLabel* locationCaption_ = nullptr;
    QLabel* locationLabel_ = nullptr;
    QLabel* contentCaption_ = nullptr;
    QTextEdit* contentView_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace tallyvane::gui
