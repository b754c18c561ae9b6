// The scan wait window (TForm2), shown while a scan runs.
#pragma once

#include "app/windows/secondary.h"

namespace tallyvane::gui {

class TForm2 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

} // namespace tallyvane::gui
