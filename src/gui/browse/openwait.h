// The open wait window (TForm7), shown before a file is handed to the system.
#pragma once

#include "app/windows/secondary.h"

namespace tallyvane::gui {

class TForm7 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);
};

} // namespace tallyvane::gui
