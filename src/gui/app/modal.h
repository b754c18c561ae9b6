// Showing windows modally. Tests answer them instead of a person: the answerer gets the
// window once it is shown and clicks its buttons like a user would.
#pragma once

#include <functional>

class QDialog;

namespace tallyvane::gui {

// Shows the window modally and returns when it has closed; the window's result code.
int showModal(QDialog* dialog);

namespace testing {
// Tests only: showModal shows the window without blocking and calls the answerer with it;
// a window still open after the answerer returns is rejected. An empty function restores
// the real modal loop.
void setModalAnswerer(std::function<void(QDialog*)> answerer);
} // namespace testing

} // namespace tallyvane::gui
