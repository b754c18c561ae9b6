// The error notice window (TForm6) of the formatted export.
#pragma once

#include "app/windows/secondary.h"

namespace tallyvane::gui {

class TForm6 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
};

} // namespace tallyvane::gui
