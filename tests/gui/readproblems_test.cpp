// What the window program says when it cannot read what it was given: folders of a scan
// that cannot be read (after the scan, in the first status-bar panel, in the three
// languages, the first few folders in its tool tip) and a registry file that is not one
// (once, at start-up). The program runs as an ordinary user here: as root, CTest starts
// this test through setpriv, since root reads every folder.
#include "core/platform/paths.h"
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/fixture.h"
#include "support/gui/browsefixture.h"

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <unistd.h>

using namespace tallyvane;
using namespace tallyvane::test;

namespace {

QLabel* firstPanel() {
    return mainWindow()->findChild<QLabel*>(QStringLiteral("SBarPanel1"));
}

} // namespace

class ReadProblemsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Root reads every folder: the checks below would pass without their cause.
        QVERIFY2(::geteuid() != 0,
                 "runs as an ordinary user (CTest starts it through setpriv as root)");
    }

    void unreadableFoldersAreCountedAfterTheScan_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("ENG") << "ENG"
                             << "2 folders could not be read (no permission); the list lacks "
                                "what is in them";
        QTest::newRow("GER") << "GER"
                             << "2 Ordner konnten nicht gelesen werden (keine Berechtigung); "
                                "die Liste enthält nicht, was darin liegt";
        QTest::newRow("FRA") << "FRA"
                             << "2 dossiers n'ont pas pu être lus (pas d'autorisation) ; la "
                                "liste ne contient pas ce qu'ils renferment";
    }
    void unreadableFoldersAreCountedAfterTheScan() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        BrowseSetup setup(("Language=" + language + "\r\n").toStdString(),
                          {"Resourcen/Offen/a.3dm", "Resourcen/Zu1/b.3dm", "Resourcen/Zu2/c.3dm"});
        const auto resources = setup.installation(17) / "Resourcen";
        namespace fs = std::filesystem;
        fs::permissions(resources / "Zu1", fs::perms::none);
        fs::permissions(resources / "Zu2", fs::perms::none);
        setup.pickAndScan(M);
        fs::permissions(resources / "Zu1", fs::perms::owner_all);
        fs::permissions(resources / "Zu2", fs::perms::owner_all);
        // The list stays as it is: what could be read.
        QCOMPARE(listColumn(M), QStringList{"a.3dm"});
        QCOMPARE(firstPanel()->text(), text);
        const QString sep = QString::fromStdString(std::string(1, platform::kPathSeparator));
        const QString root = QString::fromStdString(resources.string()) + sep;
        QCOMPARE(firstPanel()->toolTip(), root + "Zu1\n" + root + "Zu2");
        QVERIFY(setup.fixture().errors.isEmpty());

        // A scan that reads everything leaves no list of folders behind.
        setup.clickScan(M);
        QTRY_COMPARE(listColumn(M).size(), 3);
        QCOMPARE(firstPanel()->toolTip(), QString());
    }

    void aRegistryFileThatIsNoneIsSaidAtStartUp() {
        ProgramSetup setup;
        setup.settings = "Language=GER\r\n";
        setup.versions = {{17, "/nowhere"}};
        ProgramFixture fixture(setup);
        std::string noise(4096, '\0');
        unsigned state = 7;
        for (char& c : noise) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(state >> 16);
        }
        writeFile(fixture.folder() / "noise.reg", noise);
        qputenv("TALLYVANE_REGISTRY",
                QByteArray::fromStdString((fixture.folder() / "noise.reg").string()));
        fixture.start();
        qunsetenv("TALLYVANE_REGISTRY");
        QCOMPARE(firstPanel()->text(),
                 QString::fromStdString("Keine Version gefunden: registry file " +
                                        (fixture.folder() / "noise.reg").string() +
                                        " is not read: it is not a registry file (its first "
                                        "line is neither REGEDIT4 nor Windows Registry Editor "
                                        "Version 5.00)"));
        QVERIFY(fixture.errors.isEmpty());
    }
};

QTEST_MAIN(ReadProblemsTest)
#include "readproblems_test.moc"
