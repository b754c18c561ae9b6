/*
 * Builds and runs the program's main window: a fixed 1300 x 781 client area with one InventoryPage
 * per page design in a tab widget, four round program buttons and a three-panel status bar. The
 * constructor builds everything, claims the single-instance key and then runs initialise, which
 * reads the main settings and fills every page's version selector from installation discovery. The
 * first show and the first paint each trigger one-off steps. Dialogs are made on first request
 * through made(), which applies the current language's texts and records them for deletion in the
 * destructor. A close request is deferred until no wait window or busy cursor is showing.
 */
#include "gui/mainwindow/mainwindow.h"
#include "core/texts/pagetexts.h"

#include "core/export/formatted/spreadsheetversion.h"
#include "core/platform/registry.h"
#include "core/program/discovery.h"
#include "core/program/programinfo.h"
#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/app/singleinstanceguard.h"
#include "gui/dialogs/aboutwindow.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/exporterrornotice.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/exportcomponents.h"
#include "gui/pictures/pictures.h"
#include "gui/system/windowplacement.h"
#include "gui/system/windowsystem.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"
#include "gui/widgets/textsapply.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace tallyvane::gui {

namespace {

constexpr int kWindowWidth = 1300;
// The status bar fills the bottom 30 of these 781 rows.
constexpr int kClientHeight = 781;
constexpr int kStatusBarHeight = 30;

} // namespace

MainWindow::MainWindow(ProgramState& state, PictureDisplay* pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      pictures_(pictures) {
    setObjectName("TForm1");
    setWindowTitle(qs(kProgramTitle));
    setWindowIcon(glyph(QStringLiteral("app")));
    // buildWindow comes first because initialise uses the pages, selectors and panels it creates.
    buildWindow();
    // The guard runs while the window's design is being loaded, before initialise.
    instanceGuard_ = new SingleInstanceGuard(this);
    // An empty instanceKey in the state falls back to the guard's default key; the command-line
    // arguments are passed along with the claim.
    instanceGuard_->claim(state_.instanceKey.isEmpty() ? SingleInstanceGuard::defaultKey()
                                                       : state_.instanceKey,
                          QCoreApplication::arguments());
    connect(instanceGuard_, &SingleInstanceGuard::activationRequested, this,
            &MainWindow::comeToFront);
    guarded([&] { initialise(); });
}

MainWindow::~MainWindow() {
    // Dialogs made through made() are deleted in reverse order of creation, newest first.
    for (auto w = madeWindows_.rbegin(); w != madeWindows_.rend(); ++w) {
        delete *w;
    }
}

QSize MainWindow::designSize() {
    return {kWindowWidth, kClientHeight};
}

void MainWindow::comeToFront() {
    // A hidden window is not brought forward.
    if (!isVisible()) {
        return;
    }
    // Restored from the task bar, above the other programs' windows, with the focus; a
    // window open over it (the program settings, a question) stays in front of it.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    QWidget* front = this;
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this) {
        modal->raise();
        modal->activateWindow();
        front = modal;
    }
    // activateForUser receives the modal dialog when one is open, otherwise this window.
    activateForUser(front);
}

template <class Window>
Window* MainWindow::made(Window* window) {
    // Each dialog gets the texts of the current language, looked up by its object name, before
    // first use, and is recorded for the destructor.
    applyTexts(window, window->objectName().toStdString(), state_.settings.Language);
    madeWindows_.push_back(window);
    return window;
}

ScanWaitWindow* MainWindow::scanWaitWindow() {
    // The dialog is made on the first call and reused afterwards, as with each dialog getter
    // below.
    if (scanWait_ == nullptr) {
        scanWait_ = made(new ScanWaitWindow(state_.settings, *this));
    }
    return scanWait_;
}

PreferencesWindow* MainWindow::preferencesWindow() {
    if (preferences_ == nullptr) {
        preferences_ = made(new PreferencesWindow(state_, theme_, this));
        // The window opens with the current language selected.
        preferences_->selectLanguage(state_.settings.Language);
        connect(preferences_, &PreferencesWindow::languageChanged, this,
                &MainWindow::applyLanguage);
        // A change of row colours repaints only the list on the active tab; with no active kind
        // nothing is repainted.
        connect(preferences_, &PreferencesWindow::rowColorsChanged, this, [this] {
            if (const auto kind = activeKind()) {
                tab(*kind).list->viewport()->update();
            }
        });
    }
    return preferences_;
}

RescanPrompt* MainWindow::rescanPrompt() {
    if (rescanPrompt_ == nullptr) {
        rescanPrompt_ = made(new RescanPrompt(state_.settings, *this));
    }
    return rescanPrompt_;
}

ModelInfoWindow* MainWindow::modelInfoWindow() {
    if (modelInfo_ == nullptr) {
        modelInfo_ = made(new ModelInfoWindow(state_.settings, *this));
    }
    return modelInfo_;
}

TextureInfoWindow* MainWindow::textureInfoWindow() {
    if (textureInfo_ == nullptr) {
        textureInfo_ = made(new TextureInfoWindow(state_.settings, pictures_, *this));
    }
    return textureInfo_;
}

ExportErrorNotice* MainWindow::exportErrorNotice() {
    if (errorNotice_ == nullptr) {
        errorNotice_ = made(new ExportErrorNotice(state_.settings, this));
    }
    return errorNotice_;
}

OpenWaitWindow* MainWindow::openWaitWindow() {
    if (openWait_ == nullptr) {
        openWait_ = made(new OpenWaitWindow(state_.settings, *this));
    }
    return openWait_;
}

AboutWindow* MainWindow::aboutWindow() {
    if (about_ == nullptr) {
        about_ = made(new AboutWindow(state_.settings, this));
    }
    return about_;
}

ExitConfirmation* MainWindow::exitConfirmation() {
    if (exitConfirmation_ == nullptr) {
        exitConfirmation_ = made(new ExitConfirmation(state_.settings, this));
    }
    return exitConfirmation_;
}

bool MainWindow::isSecondInstance() const {
    return instanceGuard_->isSecondInstance();
}

void MainWindow::buildWindow() {
    setFixedSize(kWindowWidth, kClientHeight);
    exports_ = std::make_unique<ExportComponents>(
        [this] { return probeSpreadsheetVersion(*state_.registry()); });
    tabWidget_ = new QTabWidget(this);
    tabWidget_->setObjectName("PGTabs");
    tabWidget_->setGeometry(10, 8, 1275, 673);
    // One page per design is added to the tabs in design order and kept in pages_ under its kind.
    // buildHolders looks pages up there, so it must run after this loop.
    for (const PageDesign& design : pageDesigns()) {
        auto* page = new InventoryPage(design, state_, *this, *exports_, pictures_);
        tabWidget_->addTab(page, QString::fromUtf8(design.caption));
        pages_[design.kind] = page;
    }
    settingsButton_ = makeRoundButton(this, "BSettings", "settings", {10, 690, 55, 55});
    aboutButton_ = makeRoundButton(this, "BAbout", "about", {74, 690, 55, 55});
    manualButton_ = makeRoundButton(this, "BManual", "manual", {138, 690, 55, 55});
    closeButton_ = makeRoundButton(this, "BClose", "close", {1232, 690, 55, 55});
    settingsButton_->setToolTip(QStringLiteral("Program settings"));
    aboutButton_->setToolTip(QStringLiteral("About..."));
    manualButton_->setToolTip(QStringLiteral("View manual"));
    closeButton_->setToolTip(QStringLiteral("End program"));
    // The manual button starts hidden; initialise shows it when a manual is available for the
    // language.
    manualButton_->hide();
    buildStatusBar();
    buildHolders();
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setObjectName("ICounter");
    // The notice timer fires every 30000 ms (30 s) once initialise starts it.
    noticeTimer_->setInterval(30000);
    connectProgramButtons();
    connect(tabWidget_, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    connect(noticeTimer_, &QTimer::timeout, this, &MainWindow::onNoticeTimer);
    // On a screen too small for the design the controls scroll inside the window.
    makeScrollable(this, {kWindowWidth, kClientHeight});
}

void MainWindow::buildStatusBar() {
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName("SBar");
    statusBar_->setSizeGripEnabled(false);
    // The bar runs from y 781 - 30 = 751 to the bottom, across the full width.
    statusBar_->setGeometry(0, kClientHeight - kStatusBarHeight, kWindowWidth, kStatusBarHeight);

    statusPanels_[0] = new QLabel(statusBar_);
    statusPanels_[0]->setObjectName("SBarPanel1");
    // The panel widths add up to 940 + 110 + 230 = 1280 of the 1300 pixels.
    statusPanels_[0]->setFixedWidth(940);

    statusPanels_[1] = new QLabel(statusBar_);
    statusPanels_[1]->setObjectName("SBarPanel2");
    statusPanels_[1]->setFixedWidth(110);
    auto* linkRow = new QHBoxLayout(statusPanels_[1]);
    // The address fits the panel's 110 pixels beside its picture only in a small font.
    linkRow->setContentsMargins(2, 0, 0, 0);
    linkRow->setSpacing(2);
    auto* webPicture = new QLabel(statusPanels_[1]);
    webPicture->setObjectName("WebPicture");
    webPicture->setPixmap(picture(QStringLiteral("web"), QSize(16, 16)));
    webPicture->setFixedSize(16, 16);
    webLink_ = new QLabel(statusPanels_[1]);
    webLink_->setObjectName("WebLabel");
    const QString address = qs(kWebsiteAddress);
    webLink_->setText(QString(address).remove(QStringLiteral("https://")));
    webLink_->setToolTip(address);
    webLink_->setCursor(Qt::PointingHandCursor);
    // The window filters this label's events, so a mouse release on it runs onWebLinkClicked.
    webLink_->installEventFilter(this);
    linkRow->addWidget(webPicture);
    linkRow->addWidget(webLink_, 1);

    statusPanels_[2] = new QLabel(statusBar_);
    statusPanels_[2]->setObjectName("SBarPanel3");
    statusPanels_[2]->setFixedWidth(230);
    for (QLabel* panel : statusPanels_) {
        panel->setProperty("statusPanel", true);
    }
    statusBar_->addWidget(statusPanels_[0]);
    statusBar_->addWidget(statusPanels_[1]);
    statusBar_->addWidget(statusPanels_[2]);
}

void MainWindow::buildHolders() {
    // Makes seven hidden holders, LPad11 to LPad17, stored at index v - 11. Each shows its own
    // name until fillVersionSelectors puts a directory in it.
    for (int v = 11; v <= 17; ++v) {
        const QString name = QStringLiteral("LPad%1").arg(v);
        auto* holder = new QLabel(name, this);
        holder->setObjectName(name);
        holder->hide();
        installationHolders_.at(static_cast<std::size_t>(v - 11)) = holder;
    }
    // Makes one hidden base-directory holder per kind and hands it to that kind's page.
    for (const KindInfo& info : allKinds()) {
        const InventoryKind kind = info.kind;
        const QString name = controlName("L?KVZPad", kind);
        auto* holder = new QLabel(name, this);
        holder->setObjectName(name);
        holder->hide();
        pages_[kind]->setBaseDirectoryHolder(holder);
    }
}

QLabel* MainWindow::installationHolder(int version) const {
    // Versions outside the simulator range give nullptr, which fillVersionSelectors checks for.
    if (version < kFirstSimulatorVersion || version > kLastSimulatorVersion) {
        return nullptr;
    }
    return installationHolders_.at(static_cast<std::size_t>(version - kFirstSimulatorVersion));
}

QLabel* MainWindow::baseDirectoryHolder(InventoryKind kind) const {
    return pages_[kind]->baseDirectoryHolder();
}

QString MainWindow::panelText(int panel) const {
    // Panel 2 holds the link, so its text is the link's text; panels 1 and 3 map to array entries
    // 0 and 2.
    return panel == 2 ? webLink_->text()
                      : statusPanels_.at(static_cast<std::size_t>(panel - 1))->text();
}

void MainWindow::setPanelText(int panel, const QString& text) {
    // Only panels 1 and 3 take text; a call for panel 2 or any other number does nothing.
    if (panel == 1 || panel == 3) {
        statusPanels_.at(static_cast<std::size_t>(panel - 1))->setText(text);
    }
}

void MainWindow::initialise() {
    // Centres the window on the primary screen's available area; without a primary screen the
    // window stays where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        fitOnScreen(this, screen->availableGeometry().center(), screen);
    }
    setPanelText(3, QString::fromStdString(signatureLine()));
    // Settings are read before the selectors are filled, because a registry notice is worded in
    // the settings' language.
    state_.settingsFile().readMain(state_.settings);
    normaliseLanguage(state_.settings);
    fillVersionSelectors();
    // Every kind starts with its first-selection flag set.
    state_.firstSelection.fill(true);
    manualButton_->setVisible(manualAvailable(state_.folder, state_.settings.Language));
    noticeTimer_->start();
}

// Installation discovery: the catalogue root, the installation directories, the five
// version selectors and the directory holders. The selectors end without a selection, and filling
// them runs no change handler.
void MainWindow::fillVersionSelectors() {
    // The registry as ProgramState::registry() opens it, but a registry file that is there
    // and not read is said in the window rather than on standard error.
    std::vector<std::string> notices;
    // When the state has a registry opener, that opener is used and no notices are gathered;
    // otherwise messages from the system registry are collected in notices.
    const auto registry =
        state_.openRegistry
            ? state_.openRegistry(state_.folder)
            : platform::openSystemRegistry(state_.folder, [&notices](const std::string& message) {
                  notices.push_back(message);
              });
    const Installation found = discoverInstallation(*registry);
    // A registry file that is there but not read: said once, rather than no versions
    // without a word.
    if (!notices.empty()) {
        // Only the first message reaches panel 1.
        setPanelText(1, QString::fromStdString(texts::registryNotReadNotice(
                            state_.settings.Language, notices.front())));
    }
    state_.catalogueRoot = found.catalogueRoot;
    state_.cataloguePresent = found.cataloguePresent;
    // Signals are blocked while each selector is cleared and filled, so its change handler does
    // not run, and index -1 leaves it empty. Each item carries the page's version glyph and the
    // version's label.
    for (const InventoryPage* page : pages_) {
        const InventoryTab& tab = page->controls();
        const QSignalBlocker block(tab.versionSelector);
        tab.versionSelector->clear();
        for (const InstalledVersion& v : found.versions) {
            tab.versionSelector->addItem(glyph(QString::fromLatin1(page->design().versionGlyph)),
                                         QString::fromStdString(versionLabel(v.number)));
        }
        tab.versionSelector->setCurrentIndex(-1);
    }
    for (const InstalledVersion& v : found.versions) {
        // The directory is stored in the state and shown in that version's holder, when there is
        // one.
        state_.setInstallationDirectory(v.number, v.directory);
        if (QLabel* holder = installationHolder(v.number)) {
            holder->setText(QString::fromStdString(v.directory));
        }
    }
}

void MainWindow::onFirstShown() {
    {
        const QSignalBlocker block(tabWidget_);
        // Signals are blocked so that switching to the models tab does not run onTabChanged.
        tabWidget_->setCurrentIndex(pageDesign(KindModels).pageIndex);
    }
    Settings& s = state_.settings;
    // Any language other than GER or FRA becomes ENG; "NLD", for example, ends as ENG.
    if (s.Language != "GER" && s.Language != "FRA") {
        s.Language = "ENG";
    }
    if (preferences_ != nullptr) {
        preferences_->selectLanguage(s.Language);
    }
    // splashDone is emitted before hints and texts are applied.
    emit splashDone();
    applyHints();
    applyLanguage();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // shown_ makes this run on the first show only; later shows pass through.
    if (!shown_) {
        shown_ = true;
        guarded([&] { onFirstShown(); });
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        // firstPainted is emitted once, after the first paint.
        painted_ = true;
        emit firstPainted();
    }
}

// A close request from outside (the title bar's close button, Alt+F4, the task bar) takes
// the path of closeButton: the confirmation, the settings written, then the end. The
// request itself is refused; closeButton's path closes the window when it may.
// While a scan, sort, export or hand-over works, the request waits until it has ended.
void MainWindow::closeEvent(QCloseEvent* event) {
    // Until closing_ is set the event is refused, and closeWhenIdle runs once control returns to
    // the event loop.
    if (!closing_) {
        event->ignore();
        QTimer::singleShot(0, this, &MainWindow::closeWhenIdle);
        return;
    }
    QWidget::closeEvent(event);
}

void MainWindow::closeWhenIdle() {
    const auto shown = [](const QWidget* w) { return w != nullptr && w->isVisible(); };
    // The window counts as busy while an override cursor is set or a scan or open wait window is
    // visible. It checks again every 100 ms until none of these holds.
    if (QApplication::overrideCursor() != nullptr || shown(scanWait_) || shown(openWait_)) {
        QTimer::singleShot(100, this, &MainWindow::closeWhenIdle);
        return;
    }
    onCloseClicked();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Each move asks for a refit once the window frame is known.
    refitWhenFrameKnown(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release on the link label is taken and consumed; other events go to the base
    // filter.
    if (watched == webLink_ && event->type() == QEvent::MouseButtonRelease) {
        onWebLinkClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallyvane::gui
