#include "app/mainwindow.h"

#include <QPushButton>
#include <QTest>

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void closeButtonEndsTheWindow() {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* close = window.findChild<QPushButton*>("BClose");
        QVERIFY(close != nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!window.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
