#include "app/mainwindow.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm1");
    setWindowTitle("Tallyvane");
    setFixedSize(1300, 781);
    BClose = new QPushButton(this);
    BClose->setObjectName("BClose");
    BClose->setToolTip("End program");
    BClose->setGeometry(1232, 690, 55, 55);
    connect(BClose, &QPushButton::clicked, this, &TForm1::BCloseClick);
}

void TForm1::BCloseClick() {
    close();
}
