/*
 * Shows the rescan prompt with two round buttons: OK without a rescan, and OK with a rescan. On
 * each show it sets the buttons' hints from the settings and the texts from the language, and
 * picks the request text by the main window's active kind. Either button stores its answer in
 * program::rescanAnswer for that kind and then accepts the window.
 */
#include "inventory/rescanprompt.h"

#include "app/errorguard.h"
#include "app/hints.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "texts/pagetexts.h"

#include <QLabel>

namespace tallyvane::gui {

namespace {

// The kind whose tab the main window shows.
int activeKind() {
    // Returns -1 while there is no main window; answer treats -1 as no kind and stores nothing.
    return program::Form1 != nullptr ? program::Form1->activeKind() : -1;
}

} // namespace

RescanPrompt::RescanPrompt(QWidget* parent)
    : SecondaryWindow(parent, "TForm4", {356, 150}, QStringLiteral("Rescan needed")) {
    setWithoutBorderIcons();
    LText = makeLabel(this, "LText", QStringLiteral("Text"), {10, 14}, 337);
    // makeLabel is given only the width, so the height is set here to make room for the wrapped
    // request text.
    LText->resize(337, 53);
    LText->setAlignment(Qt::AlignCenter);
    LText->setWordWrap(true);
    BOk = makeRoundButton(this, "BOk", "yes", {110, 80, 55, 55});
    BOk->setToolTip(QStringLiteral("Ok but no rescan"));
    BOkrescan = makeRoundButton(this, "BOkrescan", "scan", {191, 80, 55, 55});
    BOkrescan->setToolTip(QStringLiteral("Ok and rescan"));
    connect(BOk, &QPushButton::clicked, this, &RescanPrompt::BOkClick);
    connect(BOkrescan, &QPushButton::clicked, this, &RescanPrompt::BOkrescanClick);
}

void RescanPrompt::FormShow() {
    // UseHints is a number; any non-zero value turns the hints on.
    const bool hints = program::settings.UseHints != 0;
    setShowHint(BOk, hints);
    setShowHint(BOkrescan, hints);
    Languages();
}

void RescanPrompt::Languages() {
    const std::string& language = program::settings.Language;
    applyTexts(this, "TForm4", language);
    // The request depends on the active tab, so it is set again on every show rather than once.
    LText->setText(qs(texts::rescanRequest(language, activeKind())));
}

void RescanPrompt::answer(bool rescan) {
    const int kind = activeKind();
    // The range check keeps at() from throwing when no tab is active (-1) or the kind is out of
    // range; the window is accepted in either case.
    if (kind >= 0 && kind < program::kKinds) {
        program::rescanAnswer.at(static_cast<std::size_t>(kind)) = rescan;
    }
    accept();
}

void RescanPrompt::BOkClick() {
    guarded([&] { answer(false); });
}

void RescanPrompt::BOkrescanClick() {
    guarded([&] { answer(true); });
}

} // namespace tallyvane::gui
