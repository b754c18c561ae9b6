// The model information window (TForm5M).
#pragma once

#include "app/windows/secondary.h"

namespace tallyvane::gui {

class TForm5M : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm5M(QWidget* parent = nullptr);
};

} // namespace tallyvane::gui
