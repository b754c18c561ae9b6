#include "app/mainwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallyvane");
    TForm1 mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
