#include "app/mainwindow.h"
#include "app/programstate.h"
#include "programfixture.h"

#include <QPushButton>
#include <QTest>

using namespace tallyvane;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void placeholder() {
        test::ProgramFixture fixture;
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(gui::program::Form1));
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
