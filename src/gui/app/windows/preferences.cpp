/*
 * Builds and runs the preferences window, which edits the program-wide settings in place. FormShow
 * copies the settings into the controls with their signals blocked and takes a snapshot of the
 * settings. Some changes apply at once: the language changes both this window and the main window,
 * and the hint switch changes UseHints. BAcceptClick writes every control back, switches the theme
 * if it changed and repaints the current list. Discarding, including by Escape or closing the
 * window, restores the snapshot.
 */
#include "app/windows/preferences.h"

#include "app/colorpicker.h"
#include "app/datamodule.h"
#include "app/errorguard.h"
#include "app/hints.h"
#include "app/mainwindow.h"
#include "app/pictures.h"
#include "app/programstate.h"
#include "app/switch.h"
#include "app/textsapply.h"
#include "app/theme.h"
#include "app/widgets.h"
#include "export/spreadsheet_version.h"
#include "platform/colors.h"
#include "platform/registry.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <array>
#include <memory>
#include <vector>

namespace tallyvane::gui {

namespace {

// Index order matches the combo box items (English, Deutsch, Français) and the indices chosen in
// selectLanguage.
constexpr std::array<const char*, 3> kLanguageCodes = {"ENG", "GER", "FRA"};

// The spreadsheet application's version: 16, 15, 14, 12, 11, 10, 9, 8, or 99 when none
// is installed.
int spreadsheetVersion() {
    // The registry handle is dereferenced without a check, so openSystemRegistry must return a
    // usable object.
    const auto registry = platform::openSystemRegistry(program::folder);
    return probeSpreadsheetVersion(*registry);
}

// The year of a version the label names; empty for the versions that hide the label.
QString versionYear(int version) {
    // For example, 14 gives "2010", while 15, 99 or 8 give an empty text, which
    // showSpreadsheetVersion takes as its cue to hide the label.
    switch (version) {
    case 11:
        return QStringLiteral("2003");
    case 12:
        return QStringLiteral("2007");
    case 14:
        return QStringLiteral("2010");
    case 16:
        return QStringLiteral("2016");
    default:
        return {}; // below 11, 15 and above 16 hide the label
    }
}

// The colour of a colour text; the default's when the text is no colour.
platform::ColorValue colourOf(const std::string& text, const char* fallback) {
    // A text that is not a colour falls back to the default. The default is dereferenced
    // unchecked, so it must always parse.
    if (const auto value = platform::parseColor(text)) {
        return *value;
    }
    return *platform::parseColor(fallback);
}

SwitchButton* makeSwitch(QWidget* parent, const QString& name, QPoint at) {
    auto* control = new SwitchButton(parent, name);
    control->move(at);
    return control;
}

// A caption label to the left of a colour picker, ending just before it.
QLabel* pickerLabel(QWidget* parent, const QString& name, const QString& text, int left, int right,
                    int top) {
    // The width is right minus left. For example, 96 to 258 gives 162 pixels, right-aligned so the
    // caption ends at 258, just before the picker at 264.
    QLabel* label = makeLabel(parent, name, text, {left, top}, right - left);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedHeight(22);
    return label;
}

} // namespace

PreferencesWindow::PreferencesWindow(QWidget* parent)
    : SecondaryWindow(parent, "TForm3", {547, 483}, QStringLiteral("Tallyvane")) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(8, 8, 529, 401);

    CBLanguage = new QComboBox(GroupBox2);
    CBLanguage->setObjectName("CBLanguage");
    CBLanguage->setGeometry(16, 28, 160, 24);
    CBLanguage->setIconSize(QSize(16, 16));
    CBLanguage->addItem(glyph(QStringLiteral("flag_eng")), QStringLiteral("English"));
    CBLanguage->addItem(glyph(QStringLiteral("flag_ger")), QStringLiteral("Deutsch"));
    CBLanguage->addItem(glyph(QStringLiteral("flag_fra")), QStringLiteral("Français"));
    LCBLanguage = makeLabel(GroupBox2, "LCBLanguage", QStringLiteral("Language"), {17, 12}, 160);
    LCBLanguage->setBuddy(CBLanguage);

    CBSkin = new QComboBox(GroupBox2);
    CBSkin->setObjectName("CBSkin");
    CBSkin->setGeometry(192, 28, 160, 24);
    CBSkin->addItems(ThemeManager::themeNames());
    CBSkin->setCurrentIndex(0);
    LCBSkin =
        makeLabel(GroupBox2, "LCBSkin", QStringLiteral("Windows environment"), {193, 12}, 200);
    LCBSkin->setBuddy(CBSkin);

    CBKatalog = makeSwitch(GroupBox2, "CBKatalog", {16, 72});
    LCBKatalog =
        makeLabel(GroupBox2, "LCBKatalog",
                  QStringLiteral("Use KVZ-DeridaDurived images if available"), {64, 74}, 450);
    LKatalog = makeLabel(GroupBox2, "LKatalog", QStringLiteral("Not available"), {64, 92}, 450);
    // These stay disabled until FormShow enables them when a catalogue is present.
    for (QWidget* w : std::initializer_list<QWidget*>{CBKatalog, LCBKatalog, LKatalog}) {
        w->setEnabled(false);
    }

    CBUseScreenColors = makeSwitch(GroupBox2, "CBUseScreenColors", {16, 112});
    LCBUseScreenColors =
        makeLabel(GroupBox2, "LCBUseScreenColors",
                  QStringLiteral("Use alternate row colors on screen"), {64, 114}, 450);
    LExcelversion =
        makeLabel(GroupBox2, "LExcelversion", QStringLiteral("Excel version"), {16, 148}, 450);

    // Must run before the event filters and connections below, because LCBUsecolors, LCBLInkcol
    // and BResetcolor are created there and would still be null.
    buildExportPanel();

    CBHints = makeSwitch(GroupBox2, "CBHints", {16, 344});
    LCBHints = makeLabel(GroupBox2, "LCBHints", QStringLiteral("Use hints"), {64, 346}, 450);
    CBExit = makeSwitch(GroupBox2, "CBExit", {16, 368});
    LCBExit =
        makeLabel(GroupBox2, "LCBExit", QStringLiteral("Confirm the program exit"), {64, 370}, 450);

    BDiscard = makeRoundButton(this, "BDiscard", "no", {420, 419, 55, 55});
    BAccept = makeRoundButton(this, "BAccept", "yes", {484, 419, 55, 55});

    // A switch's caption toggles it when clicked, as a check box's text does.
    for (QLabel* caption :
         {LCBKatalog, LCBUseScreenColors, LCBUsecolors, LCBLInkcol, LCBHints, LCBExit}) {
        caption->installEventFilter(this);
    }

    connect(CBLanguage, &QComboBox::currentIndexChanged, this,
            &PreferencesWindow::CBLanguageChange);
    // Both toggles run CBHintsClick, which rereads only CBHints. Toggling the screen-colour switch
    // therefore just reapplies the current hint setting.
    connect(CBHints, &QAbstractButton::toggled, this, &PreferencesWindow::CBHintsClick);
    connect(CBUseScreenColors, &QAbstractButton::toggled, this, &PreferencesWindow::CBHintsClick);
    connect(BResetcolor, &QPushButton::clicked, this, &PreferencesWindow::BResetcolorClick);
    connect(BAccept, &QPushButton::clicked, this, &PreferencesWindow::BAcceptClick);
    connect(BDiscard, &QPushButton::clicked, this, &PreferencesWindow::BDiscardClick);
}

void PreferencesWindow::buildExportPanel() {
    PExport = new QFrame(GroupBox2);
    PExport->setObjectName("PExport");
    PExport->setGeometry(8, 172, 513, 157);
    PExport->setFrameShape(QFrame::NoFrame);
    LExport1 = makeLabel(PExport, "LExport1", QStringLiteral("Export"), {8, 0}, 70);
    LExport2 = makeLabel(PExport, "LExport2", QStringLiteral("(Excel)"), {16, 16}, 60);
    RBExport1 = makeRadioButton(
        PExport, "RBExport1",
        QStringLiteral("Use formatted layout for Excel export (Excel is installed)"),
        {80, 0, 430, 20});
    RBExport1->setChecked(true);
    CBUseColors = makeSwitch(PExport, "CBUseColors", {96, 28});
    LCBUsecolors =
        makeLabel(PExport, "LCBUsecolors", QStringLiteral("Use colors for rows"), {144, 30}, 300);

    CBRowcolor1 = new ColorPicker(PExport, "CBRowcolor1", {264, 54, 30, 22});
    CBRowcolor2 = new ColorPicker(PExport, "CBRowcolor2", {264, 78, 30, 22});
    CBTxtcolor1 = new ColorPicker(PExport, "CBTxtcolor1", {408, 54, 30, 22});
    CBTxtcolor2 = new ColorPicker(PExport, "CBTxtcolor2", {408, 78, 30, 22});
    // Only the row pickers get defaults here. FormShow sets all four pickers from the settings.
    CBRowcolor1->setColor(*platform::parseColor(kDefaultRowColor1));
    CBRowcolor2->setColor(*platform::parseColor(kDefaultRowColor2));
    LRowcolor1 = pickerLabel(PExport, "LRowcolor1", QStringLiteral("Row color 1"), 96, 258, 54);
    LRowcolor2 = pickerLabel(PExport, "LRowcolor2", QStringLiteral("Row color 2"), 96, 258, 78);
    LTxtcolor1 = pickerLabel(PExport, "LTxtcolor1", QStringLiteral("Text color 1"), 298, 402, 54);
    LTxtcolor2 = pickerLabel(PExport, "LTxtcolor2", QStringLiteral("Text color 2"), 298, 402, 78);

    BResetcolor = makeRoundButton(PExport, "BResetcolor", "resetcolors", {452, 54, 55, 55});
    CBLinkcol = makeSwitch(PExport, "CBLinkcol", {168, 108});
    // Two lines where the caption needs them (French), between the switch and RBExport2.
    LCBLInkcol = makeLabel(PExport, "LCBLInkcol",
                           QStringLiteral("Use also row color for image link"), {216, 104}, 295);
    LCBLInkcol->setWordWrap(true);
    LCBLInkcol->setFixedHeight(30);
    LCBLInkcol->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RBExport2 = makeRadioButton(
        PExport, "RBExport2",
        QStringLiteral("Use simple layout for Excel export (Excel is not installed)"),
        {80, 136, 430, 20});
}

void PreferencesWindow::selectLanguage(std::string_view language) {
    // Keeps the programmatic index change from reaching CBLanguageChange and rewriting the
    // language.
    const QSignalBlocker block(CBLanguage);
    // "GER" gives 1 and "FRA" gives 2. Any other code, including an empty one, selects English at
    // index 0.
    CBLanguage->setCurrentIndex(language == "GER" ? 1 : language == "FRA" ? 2 : 0);
}

void PreferencesWindow::FormShow() {
    const Settings& s = program::settings;
    const std::array<QObject*, 9> quiet = {CBLanguage, CBKatalog, CBUseScreenColors,
                                           RBExport1,  RBExport2, CBUseColors,
                                           CBLinkcol,  CBHints,   CBExit};
    // The blockers live until FormShow returns, so none of the setChecked calls below fire the
    // toggle handlers or write settings back.
    std::vector<std::unique_ptr<QSignalBlocker>> blocks;
    for (QObject* control : quiet) {
        blocks.push_back(std::make_unique<QSignalBlocker>(control));
    }
    selectLanguage(s.Language);
    CBKatalog->setChecked(s.UseCatalogue != 0);
    (s.ExportSimple != 0 ? RBExport2 : RBExport1)->setChecked(true);
    CBUseColors->setChecked(s.UseRowColors == 1);
    CBUseScreenColors->setChecked(s.UseRowScreenColors == 1);
    CBLinkcol->setChecked(s.UseLinkColor == 1);
    CBHints->setChecked(s.UseHints == 1);
    CBExit->setChecked(s.CloseConfirmOn == 1);
    // The snapshot is taken after the controls are filled and before any live change, so Discard
    // can return to the settings as they were on opening.
    takeSavedValues();
    // A value other than 0 and 1 shows the theme it gives: "Windows 10".
    CBSkin->setCurrentIndex(s.SelectedWinVersion == 1 ? 1 : 0);
    setHintSwitches(s.UseHints != 0);
    Languages();
    const bool catalogue = program::cataloguePresent;
    for (QWidget* w : std::initializer_list<QWidget*>{CBKatalog, LCBKatalog, LKatalog}) {
        // The catalogue controls are enabled only when a catalogue was found. Otherwise they stay
        // greyed.
        w->setEnabled(catalogue);
    }
    showSpreadsheetVersion();
    CBRowcolor1->setColor(colourOf(s.RowColor1, kDefaultRowColor1));
    CBRowcolor2->setColor(colourOf(s.RowColor2, kDefaultRowColor2));
    CBTxtcolor1->setColor(colourOf(s.TxtColor1, kDefaultTxtColor1));
    CBTxtcolor2->setColor(colourOf(s.TxtColor2, kDefaultTxtColor2));
}

// The year goes after the label's text; versions without a year hide the label for the
// rest of the program's run.
void PreferencesWindow::showSpreadsheetVersion() {
    // Once hidden, the label is never shown again. excelYear_ then stays empty, so later language
    // changes append nothing.
    const QString year = versionYear(spreadsheetVersion());
    if (year.isEmpty()) {
        LExcelversion->hide();
    }
    // For example, a version of 16 stores "2016", which is appended directly after the translated
    // caption.
    excelYear_ = LExcelversion->isHidden() ? QString() : year;
    LExcelversion->setText(
        textOf("TForm3", program::settings.Language, "LExcelversion", texts::What::Caption) +
        excelYear_);
}

void PreferencesWindow::Languages() {
    const std::string& language = program::settings.Language;
    applyTexts(this, "TForm3", language);
    // With an empty catalogue root, LKatalog keeps the text applyTexts gave it.
    if (!program::catalogueRoot.empty()) {
        // The translated caption is rebuilt and the stored year appended, because applyTexts just
        // replaced the label's text.
        LKatalog->setText(QStringLiteral("(") + qs(program::catalogueRoot) + QStringLiteral(")"));
    }
    // The year stays when the language changes while the window is open.
    LExcelversion->setText(textOf("TForm3", language, "LExcelversion", texts::What::Caption) +
                           excelYear_);
}

void PreferencesWindow::setHintSwitches(bool on) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             BAccept, BDiscard, BResetcolor, CBRowcolor1, CBRowcolor2, CBTxtcolor1, CBTxtcolor2}) {
        setShowHint(control, on);
    }
}

void PreferencesWindow::takeSavedValues() {
    // A full copy of the settings, used by restoreSavedValues.
    saved_ = program::settings;
}

// Every saved value goes back; ShowInfo, which the window neither shows nor keeps, stays.
void PreferencesWindow::restoreSavedValues() {
    // ShowInfo may have changed elsewhere while the window was open, so its current value survives
    // the restore.
    const std::int32_t showInfo = program::settings.ShowInfo;
    program::settings = saved_;
    program::settings.ShowInfo = showInfo;
}

void PreferencesWindow::CBLanguageChange() {
    guarded([&] {
        const int item = CBLanguage->currentIndex();
        // Index -1, when no item is selected, is ignored.
        if (item < 0 || item >= static_cast<int>(kLanguageCodes.size())) {
            return;
        }
        // The new language applies at once to this window and to the main window, if one exists,
        // before Accept. Discard restores the snapshot.
        program::settings.Language = kLanguageCodes.at(static_cast<std::size_t>(item));
        Languages();
        if (program::Form1 != nullptr) {
            program::Form1->Languages();
        }
    });
}

void PreferencesWindow::CBHintsClick() {
    guarded([&] {
        // Hints change live, and the setting is written immediately rather than on Accept.
        program::settings.UseHints = CBHints->isChecked() ? 1 : 0;
        setHintSwitches(program::settings.UseHints != 0);
    });
}

void PreferencesWindow::BResetcolorClick() {
    guarded([&] {
        // Only the pickers change here. The settings get the default colours only if Accept is
        // pressed.
        CBRowcolor1->setColor(*platform::parseColor(kDefaultRowColor1));
        CBRowcolor2->setColor(*platform::parseColor(kDefaultRowColor2));
        CBTxtcolor1->setColor(*platform::parseColor(kDefaultTxtColor1));
        CBTxtcolor2->setColor(*platform::parseColor(kDefaultTxtColor2));
    });
}

void PreferencesWindow::BAcceptClick() {
    guarded([&] {
        Settings& s = program::settings;
        const int item = CBLanguage->currentIndex();
        if (item >= 0 && item < static_cast<int>(kLanguageCodes.size())) {
            s.Language = kLanguageCodes.at(static_cast<std::size_t>(item));
        }
        s.UseCatalogue = CBKatalog->isChecked() ? 1 : 0;
        // Zero means the formatted layout, so any state other than RBExport1 checked counts as
        // simple.
        s.ExportSimple = RBExport1->isChecked() ? 0 : 1;
        s.UseHints = CBHints->isChecked() ? 1 : 0;
        s.CloseConfirmOn = CBExit->isChecked() ? 1 : 0;
        s.UseRowColors = CBUseColors->isChecked() ? 1 : 0;
        s.UseRowScreenColors = CBUseScreenColors->isChecked() ? 1 : 0;
        s.UseLinkColor = CBLinkcol->isChecked() ? 1 : 0;

        s.SelectedWinVersion = CBSkin->currentIndex() == 1 ? 1 : 0;
        // The theme is switched only when the choice differs from the snapshot and the data module
        // exists.
        if (s.SelectedWinVersion != saved_.SelectedWinVersion && program::DataModule1 != nullptr) {
            program::DataModule1->SkinManager->setActiveTheme(
                ThemeManager::themeForSetting(s.SelectedWinVersion));
        }

        // Colours are stored as text, the same form colourOf parses when the window is next shown.
        s.RowColor1 = platform::colorToText(CBRowcolor1->color());
        s.RowColor2 = platform::colorToText(CBRowcolor2->color());
        s.TxtColor1 = platform::colorToText(CBTxtcolor1->color());
        s.TxtColor2 = platform::colorToText(CBTxtcolor2->color());

        // Changed on-screen row colours show at once.
        if (MainWindow* main = program::Form1) {
            // Only the current tab's list is repainted. Other lists pick up the colours when they
            // next paint.
            main->tab(main->PGTabs->currentIndex()).list->viewport()->update();
        }
        // The settings are already written, so accepting only closes the window.
        accept();
    });
}

void PreferencesWindow::BDiscardClick() {
    guarded([&] {
        // Restoring comes first, so Languages then shows the texts of the language from before the
        // window opened.
        restoreSavedValues();
        Languages();
        // Calls the base reject directly, because this class's reject calls BDiscardClick and
        // would loop.
        SecondaryWindow::reject();
    });
}

// Escape and the window's close button end up here, so they discard the changes just like the No
// button.
void PreferencesWindow::reject() {
    BDiscardClick();
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const std::array<std::pair<QLabel*, SwitchButton*>, 6> captions = {{
            {LCBKatalog, CBKatalog},
            {LCBUseScreenColors, CBUseScreenColors},
            {LCBUsecolors, CBUseColors},
            {LCBLInkcol, CBLinkcol},
            {LCBHints, CBHints},
            {LCBExit, CBExit},
        }};
        for (const auto& [caption, control] : captions) {
            // Only a left-button release on the caption of an enabled switch acts. click() toggles
            // the switch and emits its signals, and the event is consumed. Other clicks go on to
            // the base filter.
            if (watched == caption && control->isEnabled() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                control->click();
                return true;
            }
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace tallyvane::gui
