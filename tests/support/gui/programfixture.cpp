/*
 * Gives each GUI test a program with folders of its own. The constructor points the user
 * configuration variable and Qt's settings paths at a temporary folder and writes settings.ini,
 * registry.reg and any manuals into the program folder. It also routes pauses, error boxes, shell
 * hand-overs and modal windows into hooks that record into the fixture's public fields. start()
 * then builds a Program over that folder, and the destructor ends the program before undoing the
 * hooks and the environment. A file-wide pointer to the live fixture lets the free functions below
 * reach its program.
 */
#include "support/gui/programfixture.h"

#include "core/platform/files.h"
#include "core/platform/regfile.h"

#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/app/pause.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/system/shell.h"

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QUuid>

#include <cstdio>

namespace tallyvane::test {

namespace {
// The fixture whose program the tests reach; set while a fixture exists.
ProgramFixture* currentFixture = nullptr;

// The environment variable that names the user's configuration folder.
#ifdef _WIN32
constexpr const char* kUserConfigVariable = "APPDATA";
#else
constexpr const char* kUserConfigVariable = "XDG_CONFIG_HOME";
#endif

// Where Qt keeps its own settings (the save dialog's QtProject.conf). Qt takes the folder
// from the environment only once per process, so without this every later dialog would
// write into the first fixture's folder, long removed, and leave it behind again.
void useQtSettingsFolder(const QString& folder) {
#ifdef _WIN32
    (void)folder; // in the registry there
#else
    // Both the native and the INI format get the folder, so Qt's user-scope files land there
    // whichever format is used.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
#endif
}
} // namespace

// Valid only while a fixture exists and after its start() and before stop(); the same holds for
// the two functions below.
gui::Program& runningProgram() {
    return currentFixture->program();
}

gui::MainWindow* mainWindow() {
    return currentFixture->program().mainWindow();
}

gui::ProgramState& programState() {
    return currentFixture->program().state();
}

ProgramFixture::ProgramFixture(const ProgramSetup& setup)
    : key_(QStringLiteral("tallyvane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    currentFixture = this;
    qunsetenv("TALLYVANE_REGISTRY");
    // Kept for the destructor, which treats an empty value as unset.
    savedUserConfig_ = qgetenv(kUserConfigVariable);
    qputenv(kUserConfigVariable, QByteArray::fromStdString(userConfig_.path().string()));
    useQtSettingsFolder(QString::fromStdString(userConfig_.path().string()));
    if (setup.settings) {
        writeFile(dir_ / "settings.ini", *setup.settings);
    }
    settingsWritable_ = setup.settingsWritable;
    // The spreadsheet key is appended in CRLF lines; version 16 gives a key ending in
    // \Office\16.0\Excel.
    std::string registry = registryText(setup.versions, setup.catalogueData);
    if (setup.spreadsheetVersion) {
        registry += "\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\" +
                    std::to_string(*setup.spreadsheetVersion) + ".0\\Excel]\r\n";
    }
    writeFile(dir_ / "registry.reg", registry);
    if (setup.englishManual) {
        writeFile(dir_ / "Tallyvane_ENG.pdf", "%PDF-1.4\n");
    }
    if (setup.germanManual) {
        writeFile(dir_ / "Tallyvane_GER.pdf", "%PDF-1.4\n");
    }
    // Scale 0 makes the program's pauses take no time; the destructor sets it back to 1.
    gui::testing::setPauseScale(0);
    // These hooks capture this, so the destructor clears every one of them before the fixture is
    // gone.
    gui::testing::setErrorBoxSink([this](const QString& message) { errors << message; });
    gui::testing::setShellOpener([this](const QUrl& url) {
        opened.push_back(url);
        return shellTakesFiles;
    });
    // The window's object name is recorded first; answer, when set, then acts on the window, and
    // when unset nothing more is done here.
    gui::testing::setModalAnswerer([this](QDialog* window) {
        modalWindows << window->objectName();
        if (answer) {
            answer(window);
        }
    });
}

ProgramFixture::~ProgramFixture() {
    // The program goes first, while the hooks still point at this fixture, so anything it reports
    // while being destroyed still lands here.
    program_.reset();
    currentFixture = nullptr;
    gui::testing::setModalAnswerer({});
    gui::testing::setShellOpener({});
    gui::testing::setErrorBoxSink({});
    gui::testing::setPauseScale(1);
    // With no saved value the variable is removed and Qt's folder goes to .config under the home
    // folder.
    if (savedUserConfig_.isEmpty()) {
        qunsetenv(kUserConfigVariable);
        useQtSettingsFolder(QDir::homePath() + QStringLiteral("/.config"));
    } else {
        qputenv(kUserConfigVariable, savedUserConfig_);
        useQtSettingsFolder(QString::fromLocal8Bit(savedUserConfig_));
    }
}

void ProgramFixture::start(bool show) {
    gui::StartOptions options;
    options.folder = dir_.path();
    options.instanceKey = key_;
#ifdef _WIN32
    // The program on Windows reads the machine's registry: it is given the registry file
    // in its folder instead, which only the other systems' builds read themselves.
    options.openRegistry = [](const std::filesystem::path& folder) {
        auto registry = std::make_unique<platform::RegistryData>();
        registry->addRegFile(readFile(folder / "registry.reg"));
        return std::unique_ptr<platform::Registry>(std::move(registry));
    };
#endif
    // Only settings.ini is refused; every other path is decided by platform::canWriteFile, so the
    // read-only settings file holds even for a process running as root.
    if (!settingsWritable_) {
        const auto settings = dir_ / "settings.ini";
        options.canWriteFile = [settings](const std::filesystem::path& file) {
            return file != settings && platform::canWriteFile(file);
        };
    }
    program_ = std::make_unique<gui::Program>(std::move(options));
    program_->start();
    if (show) {
        program_->showMainWindow();
    }
}

void ProgramFixture::stop() {
    program_.reset();
}

// QVERIFY2 records a failure naming the button and returns from this function, so nothing is
// clicked when the name is not found.
void clickButton(QDialog* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(name);
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

bool grabWindowToFile(QWidget* window, const QString& file) {
    // Twenty rounds of event processing with 10 ms waits, about 200 ms, give pending paints time
    // to reach the screen.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    const QRect frame = window->frameGeometry();
    // Window id 0 grabs from the whole screen, so the picture is the frame rectangle, window frame
    // included, with whatever lies over it.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool ok = shot.save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

bool shootWindow(QWidget* window, const QString& file) {
    window->show();
    // &= keeps an exposure failure even when the grab succeeds; the grab is tried either way.
    bool ok = QTest::qWaitForWindowExposed(window);
    ok &= grabWindowToFile(window, file);
    window->hide();
    return ok;
}

// Only argv[1] is read; the folder is made with any missing parents.
QString screenshotFolder(int argc, char** argv, const char* program) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", program);
        return {};
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    return out;
}

bool reportNoErrors(const ProgramFixture& fixture) {
    if (fixture.errors.isEmpty()) {
        return true;
    }
    std::fprintf(stderr, "errors: %s\n", qPrintable(fixture.errors.join("; ")));
    return false;
}

QString nativePath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(platform::pathToUtf8(path)));
}

QStringList nativePaths(const QStringList& paths) {
    QStringList out;
    for (const QString& path : paths) {
        out << QDir::toNativeSeparators(path);
    }
    return out;
}

} // namespace tallyvane::test
