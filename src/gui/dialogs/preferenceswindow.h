// The preferences window ("TForm3"): language, visual theme, use of the catalogue
// pictures, the kind of workbook export with its row colours, hints and the exit
// confirmation. It edits the settings record in memory; the settings file is written when
// the program ends. The language and the hints switch act at once; everything else is
// taken over by acceptButton. discardButton (and Escape) put back the values found when the window
// was shown.
#pragma once

#include "core/program/settings.h"
#include "gui/dialogs/secondarywindow.h"

#include <QString>

#include <string_view>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tallyvane::gui {

class ColorPicker;
class ThemeManager;
struct ProgramState;
class SwitchButton;

class PreferencesWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // The window edits the program-wide settings record and switches the theme (none: no
    // theme to switch).
    PreferencesWindow(ProgramState& state, ThemeManager* theme, QWidget* parent);

    // Item 0 "English" for "ENG", 1 "Deutsch" for "GER", 2 "Français" for "FRA"; runs no
    // change handler.
    void selectLanguage(std::string_view language);

    // Sets the window's texts for the current Language.
    void applyLanguage();

    // The window's controls used from outside (each also found by its name).
    QComboBox* languageSelector() const { return languageSelector_; }
    QLabel* languageCaption() const { return languageCaption_; }
    QComboBox* themeSelector() const { return themeSelector_; }
    SwitchButton* catalogueSwitch() const { return catalogueSwitch_; }
    QLabel* catalogueCaption() const { return catalogueCaption_; }
    QLabel* catalogueFolderLabel() const { return catalogueFolderLabel_; }
    SwitchButton* screenColorsSwitch() const { return screenColorsSwitch_; }
    QLabel* spreadsheetVersionLabel() const { return spreadsheetVersionLabel_; }
    QLabel* excelCaption() const { return excelCaption_; }
    QRadioButton* formattedExportButton() const { return formattedExportButton_; }
    SwitchButton* rowColorsSwitch() const { return rowColorsSwitch_; }
    ColorPicker* rowColor1Picker() const { return rowColor1Picker_; }
    ColorPicker* rowColor2Picker() const { return rowColor2Picker_; }
    ColorPicker* textColor1Picker() const { return textColor1Picker_; }
    ColorPicker* textColor2Picker() const { return textColor2Picker_; }
    QPushButton* resetColorsButton() const { return resetColorsButton_; }
    SwitchButton* linkColorSwitch() const { return linkColorSwitch_; }
    QLabel* linkColorCaption() const { return linkColorCaption_; }
    QRadioButton* simpleExportButton() const { return simpleExportButton_; }
    SwitchButton* hintsSwitch() const { return hintsSwitch_; }
    SwitchButton* exitConfirmationSwitch() const { return exitConfirmationSwitch_; }
    QPushButton* discardButton() const { return discardButton_; }
    QPushButton* acceptButton() const { return acceptButton_; }

signals:
    // The language changed while the window is open: the main window takes it at once.
    void languageChanged();
    // Accepted: the on-screen row colours may have changed.
    void rowColorsChanged();

public slots:
    void onLanguageChosen();
    void onHintsToggled();
    void onResetColorsClicked();
    void onAcceptClicked();
    void onDiscardClicked();
    // Escape discards, like discardButton.
    void reject() override;

protected:
    void onShown() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildExportPanel();
    void setHintSwitches(bool on);
    void showSpreadsheetVersion();
    void takeSavedValues();
    void restoreSavedValues();

    ProgramState& state_;
    ThemeManager* theme_;
    // The values found when the window was shown (SelectedWinVersion included).
    Settings saved_;
    // The year after the version label's text; empty while the label shows no year.
    QString excelYear_;
    QGroupBox* frame_ = nullptr;
    QComboBox* languageSelector_ = nullptr;
    QLabel* languageCaption_ = nullptr;
    QComboBox* themeSelector_ = nullptr;
    QLabel* themeCaption_ = nullptr;
    SwitchButton* catalogueSwitch_ = nullptr;
    QLabel* catalogueCaption_ = nullptr;
    QLabel* catalogueFolderLabel_ = nullptr;
    SwitchButton* screenColorsSwitch_ = nullptr;
    QLabel* screenColorsCaption_ = nullptr;
    QLabel* spreadsheetVersionLabel_ = nullptr;
    QFrame* exportPanel_ = nullptr;
    QLabel* exportCaption_ = nullptr;
    QLabel* excelCaption_ = nullptr;
    QRadioButton* formattedExportButton_ = nullptr;
    SwitchButton* rowColorsSwitch_ = nullptr;
    QLabel* rowColorsCaption_ = nullptr;
    ColorPicker* rowColor1Picker_ = nullptr;
    ColorPicker* rowColor2Picker_ = nullptr;
    ColorPicker* textColor1Picker_ = nullptr;
    ColorPicker* textColor2Picker_ = nullptr;
    QLabel* rowColor1Caption_ = nullptr;
    QLabel* rowColor2Caption_ = nullptr;
    QLabel* textColor1Caption_ = nullptr;
    QLabel* textColor2Caption_ = nullptr;
    QPushButton* resetColorsButton_ = nullptr;
    SwitchButton* linkColorSwitch_ = nullptr;
    QLabel* linkColorCaption_ = nullptr;
    QRadioButton* simpleExportButton_ = nullptr;
    SwitchButton* hintsSwitch_ = nullptr;
    QLabel* hintsCaption_ = nullptr;
    SwitchButton* exitConfirmationSwitch_ = nullptr;
    QLabel* exitConfirmationCaption_ = nullptr;
    QPushButton* discardButton_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
};

} // namespace tallyvane::gui
