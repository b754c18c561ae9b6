// The rescan prompt ("TForm4"), shown when a tab's simulator version or source changes: it
// asks whether to scan again at once. Its answer belongs to the kind whose tab is active
// when a button is pressed.
#pragma once

#include "core/inventory/kinds.h"
#include "gui/dialogs/secondarywindow.h"

#include <optional>

class QLabel;
class QPushButton;

#include "core/program/settings.h"

namespace tallyvane::gui {

class MainWindow;

class RescanPrompt : public SecondaryWindow {
    Q_OBJECT

public:
    RescanPrompt(const Settings& settings, MainWindow& main);

    // Forgets the last answer; to be called before each showing.
    void clearAnswer() { answer_ = {}; }
    // Whether the last answer, given on the kind's tab, was "Ok and rescan".
    bool rescanRequested(InventoryKind kind) const {
        return answer_.kind == kind && answer_.rescan;
    }

    // Caption, request (by the main window's active tab) and hints for the language.
    void applyLanguage();

    // The window's controls used from outside (each also found by its name).
    QPushButton* okButton() const { return okButton_; }
    QPushButton* rescanButton() const { return rescanButton_; }

public slots:
    void onOkClicked();
    void onOkRescanClicked();

protected:
    void onShown() override;

private:
    void answer(bool rescan);

    struct Answer {
        std::optional<InventoryKind> kind;
        bool rescan = false;
    };
    const Settings& settings_;
    const MainWindow& main_;
    Answer answer_;
    QLabel* messageLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* rescanButton_ = nullptr;
};

} // namespace tallyvane::gui
