// The rescan prompt ("TForm4"), shown when a tab's simulator version or source changes: it
// asks whether to scan again at once and writes the answer into the rescan answer of the
// kind whose tab is active.
#pragma once

#include "app/windows/secondary.h"

class QLabel;
class QPushButton;

namespace tallyvane::gui {

class RescanPrompt : public SecondaryWindow {
    Q_OBJECT

public:
    explicit RescanPrompt(QWidget* parent = nullptr);

    // Caption, request (by the main window's active tab) and hints for the language.
    void Languages();

    QLabel* LText = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BOkrescan = nullptr;

public slots:
    void BOkClick();
    void BOkrescanClick();

protected:
    void FormShow() override;

private:
    void answer(bool rescan);
};

} // namespace tallyvane::gui
