// The about window: program name, version, signature, supported simulator versions and
// a banner that opens the author's website.
#pragma once

#include "core/program/settings.h"

#include "gui/dialogs/secondarywindow.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tallyvane::gui {

// A secondary window that reads the settings it was given each time it is shown.
class AboutWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // The settings are held by reference and must outlive the window.
    AboutWindow(const Settings& settings, QWidget* parent);

    // Sets every text for the held settings' Language under the name "TAbout".
    void applyLanguage();

    // The window's controls (each also found by its name).
    QGroupBox* frame() const { return frame_; }
    QLabel* splashPicture() const { return splashPicture_; }
    QLabel* darkTitle() const { return darkTitle_; }
    QLabel* lightTitle() const { return lightTitle_; }
    QLabel* versionCaption() const { return versionCaption_; }
    QLabel* versionNumber() const { return versionNumber_; }
    QLabel* signatureLabel() const { return signatureLabel_; }
    QLabel* noteLabel() const { return noteLabel_; }
    QLabel* supportedVersionsLabel() const { return supportedVersionsLabel_; }
    QLabel* websiteCaption() const { return websiteCaption_; }
    QLabel* websiteBanner() const { return websiteBanner_; }
    QLabel* websiteLabel() const { return websiteLabel_; }
    QLabel* landscapePicture() const { return landscapePicture_; }
    QPushButton* closeButton() const { return closeButton_; }

public slots:
    // Closes the window by accepting it.
    void onCloseClicked();
    // Opens the website label's text with the shell.
    void onBannerClicked();

protected:
    // Fills the version and signature, applies hints and texts.
    void onShown() override;
    // Catches release events on the website banner.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A reference to the caller's settings, so later changes are seen the next time the window is
    // shown.
    const Settings& settings_;
    QGroupBox* frame_ = nullptr;
    QLabel* splashPicture_ = nullptr;
    QLabel* darkTitle_ = nullptr;
    QLabel* lightTitle_ = nullptr;
    QLabel* versionCaption_ = nullptr;
    QLabel* versionNumber_ = nullptr;
    QLabel* signatureLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLabel* supportedVersionsLabel_ = nullptr;
    QLabel* websiteCaption_ = nullptr;
    QLabel* websiteBanner_ = nullptr;
    // Never shown; its text is the address the banner opens.
    QLabel* websiteLabel_ = nullptr;
    QLabel* landscapePicture_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace tallyvane::gui
