#include "app/mainwindow.h"

#include "app/discovery.h"
#include "app/errorguard.h"
#include "app/instanceguard.h"
#include "app/pictures.h"
#include "app/program.h"
#include "app/programstate.h"
#include "app/splash.h"
#include "app/widgets.h"
#include "app/windows/preferences.h"
#include "export/exportcomponents.h"
#include "platform/registry.h"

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
constexpr int kClientHeight = 781;
constexpr int kStatusBarHeight = 30;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TForm1");
    setWindowTitle(qs(kProgramTitle));
    setWindowIcon(glyph(QStringLiteral("app")));
    buildWindow();
    // The guard runs while the window's design is being loaded, before FormCreate.
    OneInstance = new SingleInstanceGuard(this);
    OneInstance->claim(program::instanceKey.isEmpty() ? SingleInstanceGuard::defaultKey()
                                                      : program::instanceKey,
                       QCoreApplication::arguments());
    connect(OneInstance, &SingleInstanceGuard::activationRequested, this, [this] {
        if (isMinimized()) {
            showNormal();
        }
        raise();
        activateWindow();
    });
    guarded([&] { FormCreate(); });
}

MainWindow::~MainWindow() = default;

bool MainWindow::isSecondInstance() const {
    return OneInstance->isSecondInstance();
}

void MainWindow::buildWindow() {
    setFixedSize(kWindowWidth, kClientHeight);
    PGTabs = new QTabWidget(this);
    PGTabs->setObjectName("PGTabs");
    PGTabs->setGeometry(10, 8, 1275, 673);
    for (int kind = 0; kind < program::kKinds; ++kind) {
        tabs_.at(static_cast<std::size_t>(kind)) = buildInventoryTab(PGTabs, kind);
    }
    BSettings = makeRoundButton(this, "BSettings", "settings", {10, 690, 55, 55});
    BAbout = makeRoundButton(this, "BAbout", "about", {74, 690, 55, 55});
    BManual = makeRoundButton(this, "BManual", "manual", {138, 690, 55, 55});
    BClose = makeRoundButton(this, "BClose", "close", {1232, 690, 55, 55});
    BSettings->setToolTip(QStringLiteral("Program settings"));
    BAbout->setToolTip(QStringLiteral("About..."));
    BManual->setToolTip(QStringLiteral("View manual"));
    BClose->setToolTip(QStringLiteral("End program"));
    BManual->hide();
    buildStatusBar();
    buildHolders();
    ICounter = new QTimer(this);
    ICounter->setObjectName("ICounter");
    ICounter->setInterval(30000);
    connectProgramButtons();
    buildQueries();
    connectBrowseHandlers();
    connectPreviewHandlers();
    exports_ = std::make_unique<ExportComponents>();
    connectExportHandlers();
}

void MainWindow::buildStatusBar() {
    SBar = new QStatusBar(this);
    SBar->setObjectName("SBar");
    SBar->setSizeGripEnabled(false);
    SBar->setGeometry(0, kClientHeight - kStatusBarHeight, kWindowWidth, kStatusBarHeight);

    panels_[0] = new QLabel(SBar);
    panels_[0]->setObjectName("SBarPanel1");
    panels_[0]->setFixedWidth(940);

    panels_[1] = new QLabel(SBar);
    panels_[1]->setObjectName("SBarPanel2");
    panels_[1]->setFixedWidth(110);
    auto* linkRow = new QHBoxLayout(panels_[1]);
    // The address fits the panel's 110 pixels beside its picture only in a small font.
    linkRow->setContentsMargins(2, 0, 0, 0);
    linkRow->setSpacing(2);
    auto* webPicture = new QLabel(panels_[1]);
    webPicture->setObjectName("WebPicture");
    webPicture->setPixmap(picture(QStringLiteral("web"), QSize(16, 16)));
    webPicture->setFixedSize(16, 16);
    WebLabel = new QLabel(panels_[1]);
    WebLabel->setObjectName("WebLabel");
    const QString address = qs(kWebsiteAddress);
    WebLabel->setText(QString(address).remove(QStringLiteral("https://")));
    WebLabel->setToolTip(address);
    WebLabel->setCursor(Qt::PointingHandCursor);
    WebLabel->installEventFilter(this);
    linkRow->addWidget(webPicture);
    linkRow->addWidget(WebLabel, 1);

    panels_[2] = new QLabel(SBar);
    panels_[2]->setObjectName("SBarPanel3");
    panels_[2]->setFixedWidth(230);
    for (QLabel* panel : panels_) {
        panel->setProperty("statusPanel", true);
    }
    SBar->addWidget(panels_[0]);
    SBar->addWidget(panels_[1]);
    SBar->addWidget(panels_[2]);
}

void MainWindow::buildHolders() {
    for (int v = 11; v <= 17; ++v) {
        const QString name = QStringLiteral("LPad%1").arg(v);
        auto* holder = new QLabel(name, this);
        holder->setObjectName(name);
        holder->hide();
        lpad_.at(static_cast<std::size_t>(v - 11)) = holder;
    }
    for (int kind = 0; kind < program::kKinds; ++kind) {
        const QString name = controlName("L?KVZPad", kind);
        auto* holder = new QLabel(name, this);
        holder->setObjectName(name);
        holder->hide();
        kvzPad_.at(static_cast<std::size_t>(kind)) = holder;
    }
}

QLabel* MainWindow::LPad(int version) const {
    if (version < kFirstSimulatorVersion || version > kLastSimulatorVersion) {
        return nullptr;
    }
    return lpad_.at(static_cast<std::size_t>(version - kFirstSimulatorVersion));
}

QLabel* MainWindow::KVZPad(int kind) const {
    return kvzPad_.at(static_cast<std::size_t>(kind));
}

QString MainWindow::panelText(int panel) const {
    return panel == 2 ? WebLabel->text() : panels_.at(static_cast<std::size_t>(panel - 1))->text();
}

void MainWindow::setPanelText(int panel, const QString& text) {
    if (panel == 1 || panel == 3) {
        panels_.at(static_cast<std::size_t>(panel - 1))->setText(text);
    }
}

void MainWindow::FormCreate() {
    setFixedSize(kWindowWidth, kClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    setPanelText(3, QString::fromStdString(signatureLine()));
    program::settingsFile().readMain(program::settings);
    normaliseLanguage(program::settings);
    fillVersionSelectors();
    program::firstSelection.fill(true);
    BManual->setVisible(manualAvailable(program::folder, program::settings.Language));
    ICounter->start();
}

// Installation discovery: the catalogue root, the five version selectors and the
// directory holders. The selectors end without a selection, and filling them runs no
// change handler.
void MainWindow::fillVersionSelectors() {
    const auto registry = platform::openSystemRegistry(program::folder);
    const Installation found = discoverInstallation(*registry);
    program::catalogueRoot = found.catalogueRoot;
    program::cataloguePresent = found.cataloguePresent;
    for (InventoryTab& tab : tabs_) {
        const QSignalBlocker block(tab.version);
        tab.version->clear();
        for (const InstalledVersion& v : found.versions) {
            tab.version->addItem(versionPicture(tab.kind),
                                 QString::fromStdString(versionLabel(v.number)));
        }
        tab.version->setCurrentIndex(-1);
    }
    for (const InstalledVersion& v : found.versions) {
        LPad(v.number)->setText(QString::fromStdString(v.directory));
    }
}

void MainWindow::FormShow() {
    {
        const QSignalBlocker block(PGTabs);
        PGTabs->setCurrentIndex(KindModels);
    }
    Settings& s = program::settings;
    if (s.Language != "GER" && s.Language != "FRA") {
        s.Language = "ENG";
    }
    if (program::Form3 != nullptr) {
        program::Form3->selectLanguage(s.Language);
    }
    delete program::Splash;
    program::Splash = nullptr;
    Showhints();
    Languages();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        guarded([&] { FormShow(); });
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends through BClose only.
    if (!closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == WebLabel && event->type() == QEvent::MouseButtonRelease) {
        WebLabelClick();
        return true;
    }
    // A double-click on a preview picture, anywhere on a list's rows area, or on the
    // model's display name.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == tab(KindModels).image || watched == tab(KindTextures).image)) {
        IMModelDblClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        const InventoryTab& models = tab(KindModels);
        bool onList = watched == models.previewName;
        for (const InventoryTab& t : tabs_) {
            onList = onList || watched == t.list->viewport();
        }
        if (onList) {
            DBGMLijstDblClick();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallyvane::gui
