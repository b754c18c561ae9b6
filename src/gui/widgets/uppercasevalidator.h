// An edit's validator that keeps its text in capitals.
#pragma once

#include <QValidator>

namespace tallyvane::gui {

// Keeps an edit in capitals: every character typed or pasted is turned into its capital
// with the program's own case mapping, the one the lists' filters compare with ("ß"
// stays "ß"). Nothing is refused.
class UpperCaseValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace tallyvane::gui
