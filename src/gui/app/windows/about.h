// The about window: program name, version, signature, supported simulator versions and
// a banner that opens the author's website.
#pragma once

#include "app/settings.h"

#include "app/windows/secondary.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tallyvane::gui {

class AboutWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // Keeps a reference to the given settings, so that object must outlive the window.
    AboutWindow(const Settings& settings, QWidget* parent);

    void applyLanguage();

    // Public control pointers, each nullptr until the window builds its controls.
    QGroupBox* frame = nullptr;
    QLabel* splashPicture = nullptr;
    QLabel* darkTitle = nullptr;
    QLabel* lightTitle = nullptr;
    QLabel* versionCaption = nullptr;
    QLabel* versionNumber = nullptr;
    QLabel* signatureLabel = nullptr;
    QLabel* noteLabel = nullptr;
    QLabel* supportedVersionsLabel = nullptr;
    QLabel* websiteCaption = nullptr;
    QLabel* websiteBanner = nullptr;
    QLabel* websiteLabel = nullptr;
    QLabel* landscapePicture = nullptr;
    QPushButton* closeButton = nullptr;

public slots:
    void onCloseClicked();
    void onBannerClicked();

protected:
    void onShown() override;
    // Watches events of child objects that install this window as their filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A reference, not a copy: changes to the caller's settings are seen through it.
    const Settings& settings_;
};

} // namespace tallyvane::gui
