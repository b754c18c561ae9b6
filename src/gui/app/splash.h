// The splash window: shown from start-up until the main window is first shown. It reads
// the language and the theme from the settings file.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QProgressBar;
class QTimer;

namespace tallyvane::gui {

// The turning arc progress indicator (Preloader).
class ArcPreloader : public QWidget {
    Q_OBJECT

public:
    explicit ArcPreloader(QWidget* parent);
    int angle() const { return angle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_ = nullptr;
    int angle_ = 0;
};

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs FormCreate.
    explicit SplashWindow(QWidget* parent = nullptr);

    // Shows the window centred on the screen.
    void showCentred();

    QLabel* Image1 = nullptr;
    QLabel* sLabelFX3 = nullptr;
    QLabel* sLabelFX2 = nullptr;
    QWidget* sPanel2 = nullptr;
    QGroupBox* sGroupBox1 = nullptr;
    QLabel* LAbout1 = nullptr;
    QLabel* LVersion = nullptr;
    QLabel* LAbout3 = nullptr;
    QLabel* LAbout2 = nullptr;
    QProgressBar* PBar = nullptr;
    ArcPreloader* Preloader = nullptr;

private:
    void FormCreate();
};

} // namespace tallyvane::gui
