/*
 * Turns the edit's text into capitals on each validation and accepts every input.
 */
#include "gui/widgets/uppercasevalidator.h"

#include "core/platform/text.h"

#include <algorithm>

namespace tallyvane::gui {

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    const QString upper = QString::fromStdString(platform::toUpper(input.toStdString()));
    if (upper != input) {
        input = upper;
        // Clamps the caret because the capitalised text may be shorter.
        pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
}

} // namespace tallyvane::gui
