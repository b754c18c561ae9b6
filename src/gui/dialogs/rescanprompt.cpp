/*
 * Builds the rescan prompt and records which button answered on which inventory kind's tab. Each
 * showing sets both buttons' hints from UseHints and sets the texts for the active tab. Either
 * button goes through answer, which stores the active kind with the choice and closes the window.
 */
#include "gui/dialogs/rescanprompt.h"

#include "core/texts/pagetexts.h"
#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QLabel>

namespace tallyvane::gui {

RescanPrompt::RescanPrompt(const Settings& settings, MainWindow& main)
    : SecondaryWindow(&main, "TForm4", {356, 150}, QStringLiteral("Rescan needed")),
      settings_(settings), main_(main) {
    setWithoutBorderIcons();
    messageLabel_ = makeLabel(this, "LText", QStringLiteral("Text"), {10, 14}, 337);
    messageLabel_->resize(337, 53);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);
    okButton_ = makeRoundButton(this, "BOk", "yes", {110, 80, 55, 55});
    okButton_->setToolTip(QStringLiteral("Ok but no rescan"));
    rescanButton_ = makeRoundButton(this, "BOkrescan", "scan", {191, 80, 55, 55});
    rescanButton_->setToolTip(QStringLiteral("Ok and rescan"));
    connect(okButton_, &QPushButton::clicked, this, &RescanPrompt::onOkClicked);
    connect(rescanButton_, &QPushButton::clicked, this, &RescanPrompt::onOkRescanClicked);
}

void RescanPrompt::onShown() {
    const bool hints = settings_.UseHints != 0;
    setShowHint(okButton_, hints);
    setShowHint(rescanButton_, hints);
    applyLanguage();
}

void RescanPrompt::applyLanguage() {
    const std::string& language = settings_.Language;
    applyTexts(this, "TForm4", language);
    const auto kind = main_.activeKind();
    // With no active tab the request text is emptied, so text from an earlier showing never stays.
    messageLabel_->setText(kind ? qs(texts::rescanRequest(language, *kind)) : QString());
}

void RescanPrompt::answer(bool rescan) {
    if (const auto kind = main_.activeKind()) {
        // With no active kind the stored answer is left as it was. Only clearAnswer before the
        // showing makes rescanRequested report false then.
        answer_ = {kind, rescan};
    }
    accept();
}

void RescanPrompt::onOkClicked() {
    guarded([&] { answer(false); });
}

void RescanPrompt::onOkRescanClicked() {
    guarded([&] { answer(true); });
}

} // namespace tallyvane::gui
