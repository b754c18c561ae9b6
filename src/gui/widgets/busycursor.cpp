/*
 * Scope guards: the busy cursor is pushed on Qt's override-cursor stack and popped on destruction,
 * and a given window is hidden on destruction.
 */
#include "gui/widgets/busycursor.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace tallyvane::gui {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

HideWhenDone::~HideWhenDone() {
    if (window_ != nullptr) {
        window_->hide();
    }
}

} // namespace tallyvane::gui
