/*
 * Shows the wait cursor while a BusyCursor exists. Qt stacks override cursors, so each object's
 * destructor removes only its own.
 */
#include "app/busy.h"

#include <QApplication>
#include <QCursor>

namespace tallyvane::gui {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace tallyvane::gui
