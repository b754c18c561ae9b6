// The error notice window ("TForm6") of the formatted export: tells the user, in the
// interface language, that the formatted layout is not possible and that the export
// setting should be changed in the program settings.
#pragma once

#include "app/windows/secondary.h"

class QLabel;
class QPushButton;

namespace tallyvane::gui {

class ExportErrorNotice : public SecondaryWindow {
    Q_OBJECT

public:
    explicit ExportErrorNotice(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* LText = nullptr;
    QPushButton* BOk = nullptr;

public slots:
    void BOkClick();

protected:
    void FormShow() override;
};

} // namespace tallyvane::gui
