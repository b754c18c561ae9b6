// The export progress window (ProgressDialog): a small window over the main window with a
// caption, one line of text and a smooth bar from 0 to a maximum. An export creates it,
// shows it while the writer runs and closes it at the end; it closes itself when it goes
// away, so an export that ends by an error leaves no progress window behind.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tallyvane::gui {

class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    // Hidden, position 0, maximum 100, the cancel button hidden.
    explicit ProgressWindow(QWidget* mainWindow);
    ~ProgressWindow() override;

    // A maximum below 0 (an empty result) is taken as 0.
    void setMaximum(int maximum);
    // Positions outside 0 ... maximum show as the nearest end.
    void setPosition(int position);
    void setCaption(const QString& caption);
    void setText(const QString& text);

    // Shows the window centred over the main window and draws it at once.
    void showProgress();
    // Hides the window; once closed it stays closed.
    void closeProgress();

private:
    void report();
    bool closed_ = false;
    QLabel* messageLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

namespace testing {
// What a progress window shows at a moment of its life.
struct ProgressState {
    QString caption;
    QString text;
    int position = 0;
    int maximum = 0;
    bool visible = false;
};
// Tests only: the observer learns what every progress window shows each time it is
// shown, moved or closed. An empty function removes it.
void setProgressObserver(std::function<void(const ProgressState&)> observer);
} // namespace testing

} // namespace tallyvane::gui
