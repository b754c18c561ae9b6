/*
 * Main window of fixed design size. The constructor builds every control, claims the
 * single-instance key and runs initialise inside guarded. On the first show it selects the models
 * tab, settles the language, emits splashDone and applies hints and texts; it emits firstPainted
 * on the first paint. A close request from outside is refused and retried through closeWhenIdle
 * until no work is running, and then goes the way of onCloseClicked. The event filter routes
 * clicks on the web link and double-clicks on previews, list rows and the model name.
 */
#include "app/mainwindow.h"
#include "texts/pagetexts.h"

#include "app/discovery.h"
#include "app/errorguard.h"
#include "app/instanceguard.h"
#include "app/pictures.h"
#include "app/program.h"
#include "app/programstate.h"
#include "app/screenfit.h"
#include "app/widgets.h"
#include "app/windows/about.h"
#include "app/windows/confirmit.h"
#include "app/windows/preferences.h"
#include "app/windowsystem.h"
#include "browse/modelinfo.h"
#include "browse/openwait.h"
#include "browse/textureinfo.h"
#include "export/errornotice.h"
#include "export/exportcomponents.h"
#include "export/spreadsheet_version.h"
#include "inventory/rescanprompt.h"
#include "inventory/scanwait.h"
#include "platform/registry.h"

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

// 1300 x 781 is both the fixed size and designSize(). The status bar takes the bottom 30 rows, y
// 751 to 781.
constexpr int kWindowWidth = 1300;
constexpr int kClientHeight = 781;
constexpr int kStatusBarHeight = 30;

} // namespace

MainWindow::MainWindow(ProgramState& state, PictureDisplay* pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      pictures_(pictures) {
    setObjectName("TForm1");
    setWindowTitle(qs(kProgramTitle));
    setWindowIcon(glyph(QStringLiteral("app")));
    buildWindow();
    // The guard runs while the window's design is being loaded, before initialise.
    instanceGuard = new SingleInstanceGuard(this);
    // The state's instanceKey is used when it is set; otherwise the key is derived from the
    // executable and user. claim's result is not kept here: isSecondInstance asks the guard later.
    instanceGuard->claim(state_.instanceKey.isEmpty() ? SingleInstanceGuard::defaultKey()
                                                      : state_.instanceKey,
                         QCoreApplication::arguments());
    // A later instance's activationRequested brings this window forward. comeToFront takes no
    // arguments, so the passed arguments are dropped.
    connect(instanceGuard, &SingleInstanceGuard::activationRequested, this,
            &MainWindow::comeToFront);
    // Inside guarded, an error thrown by initialise becomes an error box and construction still
    // completes.
    guarded([&] { initialise(); });
}

MainWindow::~MainWindow() = default;

QSize MainWindow::designSize() {
    return {kWindowWidth, kClientHeight};
}

void MainWindow::comeToFront() {
    // Before the first show there is nothing to bring forward.
    if (!isVisible()) {
        return;
    }
    // Restored from the task bar, above the other programs' windows, with the focus; a
    // window open over it (the program settings, a question) stays in front of it.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    QWidget* front = this;
    // Without this, a modal window such as the settings or a question would end up behind the
    // raised main window.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this) {
        modal->raise();
        modal->activateWindow();
        front = modal;
    }
    activateForUser(front);
}

void MainWindow::createSecondaryWindows(ThemeManager* theme) {
    // Called once after construction, with the theme. Each secondary window is owned through a
    // unique_ptr, and some of them take this window by reference.
    scanWait_ = std::make_unique<ScanWaitWindow>(state_.settings, *this);
    preferences_ = std::make_unique<PreferencesWindow>(state_, theme, this);
    connect(preferences_.get(), &PreferencesWindow::languageChanged, this,
            &MainWindow::applyLanguage);
    // Only the list of the active tab is repainted here.
    connect(preferences_.get(), &PreferencesWindow::rowColorsChanged, this, [this] {
        if (const auto kind = activeKind()) {
            tab(*kind).list->viewport()->update();
        }
    });
    rescanPrompt_ = std::make_unique<RescanPrompt>(state_.settings, *this);
    modelInfo_ = std::make_unique<ModelInfoWindow>(state_.settings, *this);
    textureInfo_ = std::make_unique<TextureInfoWindow>(state_.settings, pictures_, *this);
    errorNotice_ = std::make_unique<ExportErrorNotice>(state_.settings, this);
    openWait_ = std::make_unique<OpenWaitWindow>(state_.settings, *this);
    about_ = std::make_unique<AboutWindow>(state_.settings, this);
    exitConfirmation_ = std::make_unique<ExitConfirmation>(state_.settings, this);
}

bool MainWindow::isSecondInstance() const {
    // instanceGuard is created in the constructor, so it is set whenever this can be called.
    return instanceGuard->isSecondInstance();
}

void MainWindow::buildWindow() {
    // The user cannot resize the window. On small screens makeScrollable at the end lets the
    // controls scroll.
    setFixedSize(kWindowWidth, kClientHeight);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName("PGTabs");
    // The tab widget ends at y 8 + 673 = 681, and the round buttons start at 690.
    tabWidget->setGeometry(10, 8, 1275, 673);
    for (const KindInfo& info : allKinds()) {
        tabs_[info.kind] = buildInventoryTab(tabWidget, info.kind);
    }
    // Three buttons 64 apart from the left edge. Close sits at 1232 and ends at 1287, inside the
    // 1300-wide window.
    settingsButton = makeRoundButton(this, "BSettings", "settings", {10, 690, 55, 55});
    aboutButton = makeRoundButton(this, "BAbout", "about", {74, 690, 55, 55});
    manualButton = makeRoundButton(this, "BManual", "manual", {138, 690, 55, 55});
    closeButton = makeRoundButton(this, "BClose", "close", {1232, 690, 55, 55});
    settingsButton->setToolTip(QStringLiteral("Program settings"));
    aboutButton->setToolTip(QStringLiteral("About..."));
    manualButton->setToolTip(QStringLiteral("View manual"));
    closeButton->setToolTip(QStringLiteral("End program"));
    // initialise shows it when a manual exists for the language.
    manualButton->hide();
    buildStatusBar();
    buildHolders();
    // A 30-second interval; initialise starts it.
    noticeTimer = new QTimer(this);
    noticeTimer->setObjectName("ICounter");
    noticeTimer->setInterval(30000);
    connectProgramButtons();
    buildQueries();
    connectBrowseHandlers();
    connectPreviewHandlers();
    // The lambda is not run here. The registry is probed for the spreadsheet version only when
    // ExportComponents calls it.
    exports_ = std::make_unique<ExportComponents>(
        [this] { return probeSpreadsheetVersion(*state_.registry()); });
    connectExportHandlers();
    // On a screen too small for the design the controls scroll inside the window.
    makeScrollable(this, {kWindowWidth, kClientHeight});
}

void MainWindow::buildStatusBar() {
    statusBar = new QStatusBar(this);
    statusBar->setObjectName("SBar");
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, kClientHeight - kStatusBarHeight, kWindowWidth, kStatusBarHeight);

    statusPanels_[0] = new QLabel(statusBar);
    statusPanels_[0]->setObjectName("SBarPanel1");
    // Panel widths 940 + 110 + 230 = 1280 of the 1300 available.
    statusPanels_[0]->setFixedWidth(940);

    statusPanels_[1] = new QLabel(statusBar);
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
    webLink = new QLabel(statusPanels_[1]);
    webLink->setObjectName("WebLabel");
    const QString address = qs(kWebsiteAddress);
    webLink->setText(QString(address).remove(QStringLiteral("https://")));
    webLink->setToolTip(address);
    webLink->setCursor(Qt::PointingHandCursor);
    // Clicks reach onWebLinkClicked through eventFilter.
    webLink->installEventFilter(this);
    linkRow->addWidget(webPicture);
    linkRow->addWidget(webLink, 1);

    statusPanels_[2] = new QLabel(statusBar);
    statusPanels_[2]->setObjectName("SBarPanel3");
    statusPanels_[2]->setFixedWidth(230);
    for (QLabel* panel : statusPanels_) {
        panel->setProperty("statusPanel", true);
    }
    statusBar->addWidget(statusPanels_[0]);
    statusBar->addWidget(statusPanels_[1]);
    statusBar->addWidget(statusPanels_[2]);
}

void MainWindow::buildHolders() {
    // Seven hidden labels, LPad11 to LPad17, stored at index v - 11. fillVersionSelectors puts an
    // installation directory into a label's text; until then it shows its own name.
    for (int v = 11; v <= 17; ++v) {
        const QString name = QStringLiteral("LPad%1").arg(v);
        auto* holder = new QLabel(name, this);
        holder->setObjectName(name);
        holder->hide();
        installationHolders_.at(static_cast<std::size_t>(v - 11)) = holder;
    }
    for (const KindInfo& info : allKinds()) {
        const InventoryKind kind = info.kind;
        const QString name = controlName("L?KVZPad", kind);
        auto* holder = new QLabel(name, this);
        holder->setObjectName(name);
        holder->hide();
        baseDirectoryHolders_[kind] = holder;
    }
}

QLabel* MainWindow::installationHolder(int version) const {
    // A version outside the supported range has no holder and gives nullptr.
    if (version < kFirstSimulatorVersion || version > kLastSimulatorVersion) {
        return nullptr;
    }
    return installationHolders_.at(static_cast<std::size_t>(version - kFirstSimulatorVersion));
}

QLabel* MainWindow::baseDirectoryHolder(InventoryKind kind) const {
    return baseDirectoryHolders_[kind];
}

// Panels are numbered from 1. Panel 2's label holds a layout rather than text, so its text is read
// from webLink.
QString MainWindow::panelText(int panel) const {
    return panel == 2 ? webLink->text()
                      : statusPanels_.at(static_cast<std::size_t>(panel - 1))->text();
}

// Only panels 1 and 3 take text; panel 2, the web link, is left unchanged.
void MainWindow::setPanelText(int panel, const QString& text) {
    if (panel == 1 || panel == 3) {
        statusPanels_.at(static_cast<std::size_t>(panel - 1))->setText(text);
    }
}

void MainWindow::initialise() {
    // Centres the window on the primary screen's available area. Without a primary screen it is
    // left where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        fitOnScreen(this, screen->availableGeometry().center(), screen);
    }
    setPanelText(3, QString::fromStdString(signatureLine()));
    // The settings must be read before the language is normalised and before the manual's
    // visibility is checked, since that check depends on the language.
    state_.settingsFile().readMain(state_.settings);
    normaliseLanguage(state_.settings);
    fillVersionSelectors();
    state_.firstSelection.fill(true);
    manualButton->setVisible(manualAvailable(state_.folder, state_.settings.Language));
    noticeTimer->start();
}

// Installation discovery: the catalogue root, the five version selectors and the
// directory holders. The selectors end without a selection, and filling them runs no
// change handler.
void MainWindow::fillVersionSelectors() {
    // The registry as ProgramState::registry() opens it, but a registry file that is there
    // and not read is said in the window rather than on standard error.
    std::vector<std::string> notices;
    // A registry opener supplied by ProgramState takes precedence, and then no notices are
    // gathered.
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
        // Only the first notice is shown, in panel 1.
        setPanelText(1, QString::fromStdString(texts::registryNotReadNotice(
                            state_.settings.Language, notices.front())));
    }
    state_.catalogueRoot = found.catalogueRoot;
    state_.cataloguePresent = found.cataloguePresent;
    for (InventoryTab& tab : tabs_) {
        // The blocker keeps clear, addItem and setCurrentIndex from running the selector's change
        // handler.
        const QSignalBlocker block(tab.versionSelector);
        tab.versionSelector->clear();
        for (const InstalledVersion& v : found.versions) {
            tab.versionSelector->addItem(versionPicture(tab.kind),
                                         QString::fromStdString(versionLabel(v.number)));
        }
        // Index -1 leaves the selector with no selection.
        tab.versionSelector->setCurrentIndex(-1);
    }
    for (const InstalledVersion& v : found.versions) {
        // Each found version's directory is written into its holder label.
        installationHolder(v.number)->setText(QString::fromStdString(v.directory));
    }
}

void MainWindow::onFirstShown() {
    {
        // Blocked so that selecting the models tab runs no tab-change handler.
        const QSignalBlocker block(tabWidget);
        tabWidget->setCurrentIndex(kindInfo(KindModels).pageIndex);
    }
    Settings& s = state_.settings;
    // Any language but GER or FRA, including an empty value, becomes ENG.
    if (s.Language != "GER" && s.Language != "FRA") {
        s.Language = "ENG";
    }
    // preferences_ stays null until createSecondaryWindows has been called.
    if (preferences_ != nullptr) {
        preferences_->selectLanguage(s.Language);
    }
    emit splashDone();
    applyHints();
    applyLanguage();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // shown_ ensures this runs only on the first show, not when the window is shown again after
    // being hidden.
    if (!shown_) {
        shown_ = true;
        guarded([&] { onFirstShown(); });
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Emitted only once, for the first paint.
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

// A close request from outside (the title bar's close button, Alt+F4, the task bar) takes
// the path of closeButton: the confirmation, the settings written, then the end. The
// request itself is refused; closeButton's path closes the window when it may.
// While a scan, sort, export or hand-over works, the request waits until it has ended.
void MainWindow::closeEvent(QCloseEvent* event) {
    // Until closing_ is set, the event is refused. The zero-delay timer starts closeWhenIdle after
    // this event has returned.
    if (!closing_) {
        event->ignore();
        QTimer::singleShot(0, this, &MainWindow::closeWhenIdle);
        return;
    }
    QWidget::closeEvent(event);
}

void MainWindow::closeWhenIdle() {
    const auto shown = [](const QWidget* w) { return w != nullptr && w->isVisible(); };
    // Work counts as running while an override cursor is set or a wait window is visible; the
    // check repeats every 100 ms.
    if (QApplication::overrideCursor() != nullptr || shown(scanWait_.get()) ||
        shown(openWait_.get())) {
        QTimer::singleShot(100, this, &MainWindow::closeWhenIdle);
        return;
    }
    onCloseClicked();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    refitWhenFrameKnown(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the button's release and consumes the event.
    if (watched == webLink && event->type() == QEvent::MouseButtonRelease) {
        onWebLinkClicked();
        return true;
    }
    // A double-click on a preview picture, anywhere on a list's rows area, or on the
    // model's display name.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == tab(KindModels).previewImage || watched == tab(KindTextures).previewImage)) {
        onPreviewDoubleClicked();
        return true;
    }
    // A double-click on a list's viewport or the models tab's display name is not consumed, so the
    // watched widget still receives it.
    if (event->type() == QEvent::MouseButtonDblClick) {
        const InventoryTab& models = tab(KindModels);
        bool onList = watched == models.previewName;
        for (const InventoryTab& t : tabs_) {
            onList = onList || watched == t.list->viewport();
        }
        if (onList) {
            onListDoubleClicked();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallyvane::gui
