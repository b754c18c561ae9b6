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

    QGroupBox* frame = nullptr;
    QComboBox* languageSelector = nullptr;
    QLabel* languageCaption = nullptr;
    QComboBox* themeSelector = nullptr;
    QLabel* themeCaption = nullptr;
    SwitchButton* catalogueSwitch = nullptr;
    QLabel* catalogueCaption = nullptr;
    QLabel* catalogueFolderLabel = nullptr;
    SwitchButton* screenColorsSwitch = nullptr;
    QLabel* screenColorsCaption = nullptr;
    QLabel* spreadsheetVersionLabel = nullptr;
    QFrame* exportPanel = nullptr;
    QLabel* exportCaption = nullptr;
    QLabel* excelCaption = nullptr;
    QRadioButton* formattedExportButton = nullptr;
    SwitchButton* rowColorsSwitch = nullptr;
    QLabel* rowColorsCaption = nullptr;
    ColorPicker* rowColor1Picker = nullptr;
    ColorPicker* rowColor2Picker = nullptr;
    ColorPicker* textColor1Picker = nullptr;
    ColorPicker* textColor2Picker = nullptr;
    QLabel* rowColor1Caption = nullptr;
    QLabel* rowColor2Caption = nullptr;
    QLabel* textColor1Caption = nullptr;
    QLabel* textColor2Caption = nullptr;
    QPushButton* resetColorsButton = nullptr;
    SwitchButton* linkColorSwitch = nullptr;
    QLabel* linkColorCaption = nullptr;
    QRadioButton* simpleExportButton = nullptr;
    SwitchButton* hintsSwitch = nullptr;
    QLabel* hintsCaption = nullptr;
    SwitchButton* exitConfirmationSwitch = nullptr;
    QLabel* exitConfirmationCaption = nullptr;
    QPushButton* discardButton = nullptr;
    QPushButton* acceptButton = nullptr;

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
};

} // namespace tallyvane::gui
