// The main window.
#pragma once

#include <QWidget>

class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void BCloseClick();

private:
    QPushButton* BClose = nullptr;
};
