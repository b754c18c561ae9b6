// The splash window: shown from start-up until the main window is first shown. It reads
// the language and the theme from the settings file.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QProgressBar;
class QTimer;

namespace tallyvane::gui {

class ThemeManager;
struct ProgramState;

// The turning arc progress indicator (preloader).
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
    // Builds the window and runs initialise, which reads the language and the theme into
    // the program-wide settings record and puts the theme in force (none: no theme).
    SplashWindow(ProgramState& state, ThemeManager* theme, QWidget* parent = nullptr);

    // Shows the window centred on the screen.
    void showCentred();

    QLabel* splashPicture = nullptr;
    QLabel* titleShadow = nullptr;
    QLabel* title = nullptr;
    QWidget* blackBand = nullptr;
    QGroupBox* infoFrame = nullptr;
    QLabel* versionCaption = nullptr;
    QLabel* versionNumber = nullptr;
    QLabel* signatureLabel = nullptr;
    QLabel* noteLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    ArcPreloader* preloader = nullptr;

private:
    void initialise(ProgramState& state, ThemeManager* theme);
};

} // namespace tallyvane::gui
