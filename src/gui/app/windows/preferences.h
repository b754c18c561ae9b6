// The preferences window ("TForm3"): language, visual theme, use of the catalogue
// pictures, the kind of workbook export with its row colours, hints and the exit
// confirmation. It edits the settings record in memory; the settings file is written when
// the program ends. The language and the hints switch act at once; everything else is
// taken over by BAccept. BDiscard (and Escape) put back the values found when the window
// was shown.
#pragma once

#include "app/settings.h"
#include "app/windows/secondary.h"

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
class SwitchButton;

class PreferencesWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit PreferencesWindow(QWidget* parent = nullptr);

    // Item 0 "English" for "ENG", 1 "Deutsch" for "GER", 2 "Français" for "FRA"; runs no
    // change handler.
    void selectLanguage(std::string_view language);

    // Sets the window's texts for the current Language.
    void Languages();

    QGroupBox* GroupBox2 = nullptr;
    QComboBox* CBLanguage = nullptr;
    QLabel* LCBLanguage = nullptr;
    QComboBox* CBSkin = nullptr;
    QLabel* LCBSkin = nullptr;
    SwitchButton* CBKatalog = nullptr;
    QLabel* LCBKatalog = nullptr;
    QLabel* LKatalog = nullptr;
    SwitchButton* CBUseScreenColors = nullptr;
    QLabel* LCBUseScreenColors = nullptr;
    QLabel* LExcelversion = nullptr;
    QFrame* PExport = nullptr;
    QLabel* LExport1 = nullptr;
    QLabel* LExport2 = nullptr;
    QRadioButton* RBExport1 = nullptr;
    SwitchButton* CBUseColors = nullptr;
    QLabel* LCBUsecolors = nullptr;
    ColorPicker* CBRowcolor1 = nullptr;
    ColorPicker* CBRowcolor2 = nullptr;
    ColorPicker* CBTxtcolor1 = nullptr;
    ColorPicker* CBTxtcolor2 = nullptr;
    QLabel* LRowcolor1 = nullptr;
    QLabel* LRowcolor2 = nullptr;
    QLabel* LTxtcolor1 = nullptr;
    QLabel* LTxtcolor2 = nullptr;
    QPushButton* BResetcolor = nullptr;
    SwitchButton* CBLinkcol = nullptr;
    QLabel* LCBLInkcol = nullptr;
    QRadioButton* RBExport2 = nullptr;
    SwitchButton* CBHints = nullptr;
    QLabel* LCBHints = nullptr;
    SwitchButton* CBExit = nullptr;
    QLabel* LCBExit = nullptr;
    QPushButton* BDiscard = nullptr;
    QPushButton* BAccept = nullptr;

public slots:
    void CBLanguageChange();
    void CBHintsClick();
    void BResetcolorClick();
    void BAcceptClick();
    void BDiscardClick();
    // Escape discards, like BDiscard.
    void reject() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildExportPanel();
    void setHintSwitches(bool on);
    void showSpreadsheetVersion();
    void takeSavedValues();
    void restoreSavedValues();

    // The values found when the window was shown (SelectedWinVersion included).
    Settings saved_;
    // The year after the version label's text; empty while the label shows no year.
    QString excelYear_;
};

} // namespace tallyvane::gui
