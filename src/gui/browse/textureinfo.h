// The texture information window (TForm5T).
#pragma once

#include "app/windows/secondary.h"

namespace tallyvane::gui {

class TForm5T : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm5T(QWidget* parent = nullptr);
};

} // namespace tallyvane::gui
