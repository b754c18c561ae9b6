/*
 * Runs a window modally with exec(), or, once a test has set an answerer, shows it without
 * blocking and lets the answerer close it.
 */
#include "gui/app/modal.h"

#include <QDialog>

namespace tallyvane::gui {

namespace {
std::function<void(QDialog*)>& answerer() {
    // A single function shared by all calls; while it is empty, windows use the real modal loop.
    static std::function<void(QDialog*)> a;
    return a;
}
} // namespace

int showModal(QDialog* dialog) {
    if (!answerer()) {
        return dialog->exec();
    }
    // Preset so that a window the answerer closes without choosing still reports Rejected.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    answerer()(dialog);
    if (dialog->isVisible()) {
        dialog->reject();
    }
    return dialog->result();
}

namespace testing {
void setModalAnswerer(std::function<void(QDialog*)> a) {
    answerer() = std::move(a);
}
} // namespace testing

} // namespace tallyvane::gui
