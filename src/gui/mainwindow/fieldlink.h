// A hidden edit bound to one field of a query: while attached it shows that field of the
// query's current row (the model-name edits DBMVeld and DBTVeld, which the previews
// follow). Its text changes only when the shown value differs, so moving between two
// rows with the same value changes nothing; detaching clears it.
#pragma once

#include "core/query/query.h"

#include <QObject>

#include <memory>
#include <string>

class QLineEdit;

namespace tallyvane::gui {

class FieldLink : public QObject {
    Q_OBJECT

public:
    FieldLink(QLineEdit* edit, std::string field, QObject* parent = nullptr);
    ~FieldLink() override;

    // Follows the query from now on; the edit shows the field of its current row (empty
    // when it is closed or has no rows).
    void attach(std::shared_ptr<Query> query);
    // Stops following and clears the edit (the edit's change handler runs when it held a
    // text, while the query's current row is still the old one).
    void detach();

private:
    void show(const QString& text);
    void refresh();

    QLineEdit* edit_;
    std::string field_;
    std::shared_ptr<Query> query_;
    Query::ListenerId listener_ = 0;
};

} // namespace tallyvane::gui
