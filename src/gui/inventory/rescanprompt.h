// The rescan prompt (TForm4), shown when a tab's simulator version or source changes.
#pragma once

#include "app/windows/secondary.h"

namespace tallyvane::gui {

class TForm4 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace tallyvane::gui
