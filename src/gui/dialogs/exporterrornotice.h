// The error notice window ("TForm6") of the formatted export: tells the user, in the
// interface language, that the formatted layout is not possible and that the export
// setting should be changed in the program settings.
#pragma once

#include "core/program/settings.h"

#include "gui/dialogs/secondarywindow.h"

class QLabel;
class QPushButton;

namespace tallyvane::gui {

class ExportErrorNotice : public SecondaryWindow {
    Q_OBJECT

public:
    ExportErrorNotice(const Settings& settings, QWidget* parent);

public slots:
    void onOkClicked();

protected:
    void onShown() override;

private:
    const Settings& settings_;
    QLabel* errorPicture_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace tallyvane::gui
