// The about window: program name, version, signature, supported simulator versions and
// a banner that opens the author's website.
#pragma once

#include "app/windows/secondary.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tallyvane::gui {

class AboutWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    void Languages();

    QGroupBox* GBSettings = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* sLabelFX5 = nullptr;
    QLabel* sLabelFX4 = nullptr;
    QLabel* LAbout1 = nullptr;
    QLabel* LVersion = nullptr;
    QLabel* LAbout2 = nullptr;
    QLabel* LAbout3 = nullptr;
    QLabel* LAbout4 = nullptr;
    QLabel* LAbout5 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* LWeb = nullptr;
    QLabel* Image8 = nullptr;
    QPushButton* BClose = nullptr;

public slots:
    void BCloseClick();
    void Image5Click();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tallyvane::gui
