/*
 * Edits the program settings in place. Showing the window loads every control from state_.settings
 * with signals blocked and keeps a copy in saved_. Language and hint changes are written to the
 * settings at once, while the other controls are only read back by Accept. Accept also switches
 * the theme when its setting changed, emits rowColorsChanged and accepts. Discard, and every other
 * reject such as Escape, puts saved_ back, except ShowInfo. Clicking a switch's caption toggles
 * that switch through the event filter.
 */
#include "gui/dialogs/preferenceswindow.h"

#include "core/export/formatted/spreadsheetversion.h"
#include "core/platform/colors.h"
#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/pictures/pictures.h"
#include "gui/styles/hintstyle.h"
#include "gui/styles/thememanager.h"
#include "gui/widgets/colorpicker.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/switchbutton.h"
#include "gui/widgets/textsapply.h"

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

// The order matches the language selector's items (English, German, French) and the index mapping
// in selectLanguage; all three must change together.
constexpr std::array<const char*, 3> kLanguageCodes = {"ENG", "GER", "FRA"};

// The year of a version the label names; empty for the versions that hide the label.
QString versionYear(int version) {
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
    // parseColor gives an optional; a settings text it cannot read yields the default's colour
    // instead.
    if (const auto value = platform::parseColor(text)) {
        return *value;
    }
    return *platform::parseColor(fallback);
}

// Only the position is set here; the switch's size is whatever SwitchButton gives it.
SwitchButton* makeSwitch(QWidget* parent, const QString& name, QPoint at) {
    auto* control = new SwitchButton(parent, name);
    control->move(at);
    return control;
}

// A caption label to the left of a colour picker, ending just before it.
QLabel* pickerLabel(QWidget* parent, const QString& name, const QString& text, int left, int right,
                    int top) {
    // The width is right - left and the text is right-aligned, so it ends against the picker: "Row
    // color 1" spans 96 to 258, six pixels before the picker at 264.
    QLabel* label = makeLabel(parent, name, text, {left, top}, right - left);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedHeight(22);
    return label;
}

} // namespace

PreferencesWindow::PreferencesWindow(ProgramState& state, ThemeManager* theme, QWidget* parent)
    : SecondaryWindow(parent, "TForm3", {547, 483}, QStringLiteral("Tallyvane")), state_(state),
      theme_(theme) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    frame_ = new QGroupBox(this);
    frame_->setObjectName("GroupBox2");
    frame_->setGeometry(8, 8, 529, 401);

    languageSelector_ = new QComboBox(frame_);
    languageSelector_->setObjectName("CBLanguage");
    languageSelector_->setGeometry(16, 28, 160, 24);
    languageSelector_->setIconSize(QSize(16, 16));
    languageSelector_->addItem(glyph(QStringLiteral("flag_eng")), QStringLiteral("English"));
    languageSelector_->addItem(glyph(QStringLiteral("flag_ger")), QStringLiteral("Deutsch"));
    languageSelector_->addItem(glyph(QStringLiteral("flag_fra")), QStringLiteral("Français"));
    languageCaption_ = makeLabel(frame_, "LCBLanguage", QStringLiteral("Language"), {17, 12}, 160);
    languageCaption_->setBuddy(languageSelector_);

    themeSelector_ = new QComboBox(frame_);
    themeSelector_->setObjectName("CBSkin");
    themeSelector_->setGeometry(192, 28, 160, 24);
    themeSelector_->addItems(ThemeManager::themeNames());
    themeSelector_->setCurrentIndex(0);
    themeCaption_ =
        makeLabel(frame_, "LCBSkin", QStringLiteral("Windows environment"), {193, 12}, 200);
    themeCaption_->setBuddy(themeSelector_);

    catalogueSwitch_ = makeSwitch(frame_, "CBKatalog", {16, 72});
    catalogueCaption_ =
        makeLabel(frame_, "LCBKatalog", QStringLiteral("Use KVZ-DeridaDurived images if available"),
                  {64, 74}, 450);
    catalogueFolderLabel_ =
        makeLabel(frame_, "LKatalog", QStringLiteral("Not available"), {64, 92}, 450);
    // The catalogue controls start disabled; onShown enables them only when a catalogue is
    // present.
    for (QWidget* w : std::initializer_list<QWidget*>{catalogueSwitch_, catalogueCaption_,
                                                      catalogueFolderLabel_}) {
        w->setEnabled(false);
    }

    screenColorsSwitch_ = makeSwitch(frame_, "CBUseScreenColors", {16, 112});
    screenColorsCaption_ =
        makeLabel(frame_, "LCBUseScreenColors",
                  QStringLiteral("Use alternate row colors on screen"), {64, 114}, 450);
    spreadsheetVersionLabel_ =
        makeLabel(frame_, "LExcelversion", QStringLiteral("Excel version"), {16, 148}, 450);

    // Must run before the caption loop and the connections below, which use rowColorsCaption_,
    // linkColorCaption_ and resetColorsButton_ created there.
    buildExportPanel();

    hintsSwitch_ = makeSwitch(frame_, "CBHints", {16, 344});
    hintsCaption_ = makeLabel(frame_, "LCBHints", QStringLiteral("Use hints"), {64, 346}, 450);
    exitConfirmationSwitch_ = makeSwitch(frame_, "CBExit", {16, 368});
    exitConfirmationCaption_ =
        makeLabel(frame_, "LCBExit", QStringLiteral("Confirm the program exit"), {64, 370}, 450);

    discardButton_ = makeRoundButton(this, "BDiscard", "no", {420, 419, 55, 55});
    acceptButton_ = makeRoundButton(this, "BAccept", "yes", {484, 419, 55, 55});

    // A switch's caption toggles it when clicked, as a check box's text does.
    for (QLabel* caption : {catalogueCaption_, screenColorsCaption_, rowColorsCaption_,
                            linkColorCaption_, hintsCaption_, exitConfirmationCaption_}) {
        // Lets eventFilter see clicks on these captions, each of which it pairs with one switch.
        caption->installEventFilter(this);
    }

    // The chosen language is stored and applied as soon as the selection changes, not at Accept.
    connect(languageSelector_, &QComboBox::currentIndexChanged, this,
            &PreferencesWindow::onLanguageChosen);
    connect(hintsSwitch_, &QAbstractButton::toggled, this, &PreferencesWindow::onHintsToggled);
    connect(screenColorsSwitch_, &QAbstractButton::toggled, this,
            &PreferencesWindow::onHintsToggled);
    connect(resetColorsButton_, &QPushButton::clicked, this,
            &PreferencesWindow::onResetColorsClicked);
    connect(acceptButton_, &QPushButton::clicked, this, &PreferencesWindow::onAcceptClicked);
    connect(discardButton_, &QPushButton::clicked, this, &PreferencesWindow::onDiscardClicked);
}

void PreferencesWindow::buildExportPanel() {
    exportPanel_ = new QFrame(frame_);
    exportPanel_->setObjectName("PExport");
    // Children of the export panel use panel coordinates; the panel sits at 8,172 inside the group
    // box.
    exportPanel_->setGeometry(8, 172, 513, 157);
    exportPanel_->setFrameShape(QFrame::NoFrame);
    exportCaption_ = makeLabel(exportPanel_, "LExport1", QStringLiteral("Export"), {8, 0}, 70);
    excelCaption_ = makeLabel(exportPanel_, "LExport2", QStringLiteral("(Excel)"), {16, 16}, 60);
    formattedExportButton_ = makeRadioButton(
        exportPanel_, "RBExport1",
        QStringLiteral("Use formatted layout for Excel export (Excel is installed)"),
        {80, 0, 430, 20});
    formattedExportButton_->setChecked(true);
    rowColorsSwitch_ = makeSwitch(exportPanel_, "CBUseColors", {96, 28});
    rowColorsCaption_ = makeLabel(exportPanel_, "LCBUsecolors",
                                  QStringLiteral("Use colors for rows"), {144, 30}, 300);

    rowColor1Picker_ =
        new ColorPicker(exportPanel_, "CBRowcolor1", {264, 54, 30, 22}, state_.settings);
    rowColor2Picker_ =
        new ColorPicker(exportPanel_, "CBRowcolor2", {264, 78, 30, 22}, state_.settings);
    textColor1Picker_ =
        new ColorPicker(exportPanel_, "CBTxtcolor1", {408, 54, 30, 22}, state_.settings);
    textColor2Picker_ =
        new ColorPicker(exportPanel_, "CBTxtcolor2", {408, 78, 30, 22}, state_.settings);
    // The row pickers get defaults at once; onShown sets all four pickers from the settings
    // anyway.
    rowColor1Picker_->setColor(*platform::parseColor(kDefaultRowColor1));
    rowColor2Picker_->setColor(*platform::parseColor(kDefaultRowColor2));
    rowColor1Caption_ =
        pickerLabel(exportPanel_, "LRowcolor1", QStringLiteral("Row color 1"), 96, 258, 54);
    rowColor2Caption_ =
        pickerLabel(exportPanel_, "LRowcolor2", QStringLiteral("Row color 2"), 96, 258, 78);
    textColor1Caption_ =
        pickerLabel(exportPanel_, "LTxtcolor1", QStringLiteral("Text color 1"), 298, 402, 54);
    textColor2Caption_ =
        pickerLabel(exportPanel_, "LTxtcolor2", QStringLiteral("Text color 2"), 298, 402, 78);

    resetColorsButton_ =
        makeRoundButton(exportPanel_, "BResetcolor", "resetcolors", {452, 54, 55, 55});
    linkColorSwitch_ = makeSwitch(exportPanel_, "CBLinkcol", {168, 108});
    // Two lines where the caption needs them (French), between the switch and simpleExportButton_.
    linkColorCaption_ =
        makeLabel(exportPanel_, "LCBLInkcol", QStringLiteral("Use also row color for image link"),
                  {216, 104}, 295);
    linkColorCaption_->setWordWrap(true);
    linkColorCaption_->setFixedHeight(30);
    linkColorCaption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    simpleExportButton_ = makeRadioButton(
        exportPanel_, "RBExport2",
        QStringLiteral("Use simple layout for Excel export (Excel is not installed)"),
        {80, 136, 430, 20});
}

void PreferencesWindow::selectLanguage(std::string_view language) {
    const QSignalBlocker block(languageSelector_);
    // GER gives 1 and FRA gives 2; any other code, unknown ones included, selects English. The
    // blocker keeps onLanguageChosen from writing the language back.
    languageSelector_->setCurrentIndex(language == "GER" ? 1 : language == "FRA" ? 2 : 0);
}

void PreferencesWindow::onShown() {
    const Settings& s = state_.settings;
    // The blockers stay in blocks until the method returns, so loading these controls fires none
    // of their signals; for example, checking hintsSwitch_ does not run onHintsToggled. The colour
    // pickers and the theme selector are not blocked.
    const std::array<QObject*, 9> quiet = {
        languageSelector_,      catalogueSwitch_,    screenColorsSwitch_,
        formattedExportButton_, simpleExportButton_, rowColorsSwitch_,
        linkColorSwitch_,       hintsSwitch_,        exitConfirmationSwitch_};
    std::vector<std::unique_ptr<QSignalBlocker>> blocks;
    for (QObject* control : quiet) {
        blocks.push_back(std::make_unique<QSignalBlocker>(control));
    }
    selectLanguage(s.Language);
    // Any nonzero UseCatalogue or ExportSimple counts as on, while the other switches are on only
    // for exactly 1.
    catalogueSwitch_->setChecked(s.UseCatalogue != 0);
    (s.ExportSimple != 0 ? simpleExportButton_ : formattedExportButton_)->setChecked(true);
    rowColorsSwitch_->setChecked(s.UseRowColors == 1);
    screenColorsSwitch_->setChecked(s.UseRowScreenColors == 1);
    linkColorSwitch_->setChecked(s.UseLinkColor == 1);
    hintsSwitch_->setChecked(s.UseHints == 1);
    exitConfirmationSwitch_->setChecked(s.CloseConfirmOn == 1);
    // The copy is taken before the window can change anything, so Discard returns to the settings
    // as they were at this showing.
    takeSavedValues();
    // A value other than 0 and 1 shows the theme it gives: "Windows 10".
    themeSelector_->setCurrentIndex(s.SelectedWinVersion == 1 ? 1 : 0);
    // Hints on the accept, discard and reset buttons and on the colour pickers follow any nonzero
    // UseHints.
    setHintSwitches(s.UseHints != 0);
    applyLanguage();
    // cataloguePresent is read at each showing, so these controls follow the catalogue's presence
    // at that time.
    const bool catalogue = state_.cataloguePresent;
    for (QWidget* w : std::initializer_list<QWidget*>{catalogueSwitch_, catalogueCaption_,
                                                      catalogueFolderLabel_}) {
        w->setEnabled(catalogue);
    }
    showSpreadsheetVersion();
    rowColor1Picker_->setColor(colourOf(s.RowColor1, kDefaultRowColor1));
    rowColor2Picker_->setColor(colourOf(s.RowColor2, kDefaultRowColor2));
    textColor1Picker_->setColor(colourOf(s.TxtColor1, kDefaultTxtColor1));
    textColor2Picker_->setColor(colourOf(s.TxtColor2, kDefaultTxtColor2));
}

// The year goes after the label's text; versions without a year hide the label for the
// rest of the program's run.
void PreferencesWindow::showSpreadsheetVersion() {
    // For example, version 14 gives "2010", shown after the caption; 15 gives no year and hides
    // the label.
    const QString year = versionYear(probeSpreadsheetVersion(*state_.registry()));
    if (year.isEmpty()) {
        spreadsheetVersionLabel_->hide();
    }
    // Because isHidden is checked after the possible hide, a label hidden once keeps excelYear_
    // empty at every later showing, whatever the probe then returns.
    excelYear_ = spreadsheetVersionLabel_->isHidden() ? QString() : year;
    spreadsheetVersionLabel_->setText(
        textOf("TForm3", state_.settings.Language, "LExcelversion", texts::What::Caption) +
        excelYear_);
}

void PreferencesWindow::applyLanguage() {
    const std::string& language = state_.settings.Language;
    applyTexts(this, "TForm3", language);
    // With a known catalogue root the folder label shows it in parentheses; otherwise this method
    // leaves the label as applyTexts left it.
    if (!state_.catalogueRoot.empty()) {
        catalogueFolderLabel_->setText(QStringLiteral("(") + qs(state_.catalogueRoot) +
                                       QStringLiteral(")"));
    }
    // The year stays when the language changes while the window is open.
    spreadsheetVersionLabel_->setText(
        textOf("TForm3", language, "LExcelversion", texts::What::Caption) + excelYear_);
}

void PreferencesWindow::setHintSwitches(bool on) {
    // Only these seven controls follow the hints setting.
    for (QWidget* control : std::initializer_list<QWidget*>{
             acceptButton_, discardButton_, resetColorsButton_, rowColor1Picker_, rowColor2Picker_,
             textColor1Picker_, textColor2Picker_}) {
        setShowHint(control, on);
    }
}

void PreferencesWindow::takeSavedValues() {
    // A full copy of the settings, which restoreSavedValues puts back.
    saved_ = state_.settings;
}

// Every saved value goes back; ShowInfo, which the window neither shows nor keeps, stays.
void PreferencesWindow::restoreSavedValues() {
    const std::int32_t showInfo = state_.settings.ShowInfo;
    state_.settings = saved_;
    state_.settings.ShowInfo = showInfo;
}

void PreferencesWindow::onLanguageChosen() {
    guarded([&] {
        const int item = languageSelector_->currentIndex();
        // currentIndex is -1 when nothing is selected; that index, or one past the codes, leaves
        // the language unchanged.
        if (item < 0 || item >= static_cast<int>(kLanguageCodes.size())) {
            return;
        }
        state_.settings.Language = kLanguageCodes.at(static_cast<std::size_t>(item));
        applyLanguage();
        // Connected receivers can follow the new language at once; Discard reverses it through
        // saved_.
        emit languageChanged();
    });
}

void PreferencesWindow::onHintsToggled() {
    guarded([&] {
        // Written to the settings at once, like the language, and undone by Discard.
        state_.settings.UseHints = hintsSwitch_->isChecked() ? 1 : 0;
        setHintSwitches(state_.settings.UseHints != 0);
    });
}

void PreferencesWindow::onResetColorsClicked() {
    guarded([&] {
        // Only the pickers change; the settings keep the old colours until Accept writes them.
        rowColor1Picker_->setColor(*platform::parseColor(kDefaultRowColor1));
        rowColor2Picker_->setColor(*platform::parseColor(kDefaultRowColor2));
        textColor1Picker_->setColor(*platform::parseColor(kDefaultTxtColor1));
        textColor2Picker_->setColor(*platform::parseColor(kDefaultTxtColor2));
    });
}

void PreferencesWindow::onAcceptClicked() {
    guarded([&] {
        Settings& s = state_.settings;
        // The same index check as in onLanguageChosen; an index out of range keeps the current
        // language.
        const int item = languageSelector_->currentIndex();
        if (item >= 0 && item < static_cast<int>(kLanguageCodes.size())) {
            s.Language = kLanguageCodes.at(static_cast<std::size_t>(item));
        }
        s.UseCatalogue = catalogueSwitch_->isChecked() ? 1 : 0;
        // Simple export is stored whenever the formatted button is not checked.
        s.ExportSimple = formattedExportButton_->isChecked() ? 0 : 1;
        s.UseHints = hintsSwitch_->isChecked() ? 1 : 0;
        s.CloseConfirmOn = exitConfirmationSwitch_->isChecked() ? 1 : 0;
        s.UseRowColors = rowColorsSwitch_->isChecked() ? 1 : 0;
        s.UseRowScreenColors = screenColorsSwitch_->isChecked() ? 1 : 0;
        s.UseLinkColor = linkColorSwitch_->isChecked() ? 1 : 0;

        // Theme index 1 is stored as 1 and any other index as 0; the theme is switched only when
        // this differs from the value at showing, and not at all without a theme manager.
        s.SelectedWinVersion = themeSelector_->currentIndex() == 1 ? 1 : 0;
        if (s.SelectedWinVersion != saved_.SelectedWinVersion && theme_ != nullptr) {
            theme_->setActiveTheme(ThemeManager::themeForSetting(s.SelectedWinVersion));
        }

        // Colours are stored as text by colorToText; the next showing reads them back through
        // colourOf.
        s.RowColor1 = platform::colorToText(rowColor1Picker_->color());
        s.RowColor2 = platform::colorToText(rowColor2Picker_->color());
        s.TxtColor1 = platform::colorToText(textColor1Picker_->color());
        s.TxtColor2 = platform::colorToText(textColor2Picker_->color());

        // Changed on-screen row colours show at once.
        emit rowColorsChanged();
        accept();
    });
}

void PreferencesWindow::onDiscardClicked() {
    guarded([&] {
        // The settings are restored first and the texts reapplied, so the window follows the
        // restored language before it closes.
        restoreSavedValues();
        applyLanguage();
        // The base reject is called directly because this class's reject() calls onDiscardClicked,
        // which would otherwise recurse without end.
        SecondaryWindow::reject();
    });
}

void PreferencesWindow::reject() {
    // Escape, and any other close that QDialog routes through reject, takes the discard path too.
    onDiscardClicked();
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event) {
    // A release, not a press, matches how a button's click fires; only a left click on the caption
    // of an enabled switch toggles it, and returning true consumes the event.
    if (event->type() == QEvent::MouseButtonRelease) {
        const std::array<std::pair<QLabel*, SwitchButton*>, 6> captions = {{
            {catalogueCaption_, catalogueSwitch_},
            {screenColorsCaption_, screenColorsSwitch_},
            {rowColorsCaption_, rowColorsSwitch_},
            {linkColorCaption_, linkColorSwitch_},
            {hintsCaption_, hintsSwitch_},
            {exitConfirmationCaption_, exitConfirmationSwitch_},
        }};
        for (const auto& [caption, control] : captions) {
            if (watched == caption && control->isEnabled() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // click() toggles the switch and emits its signals as a real click would, so
                // handlers such as onHintsToggled run.
                control->click();
                return true;
            }
        }
    }
    // Any other event or watched object goes to the base filter.
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace tallyvane::gui
