/*
 * Keeps a line edit showing one field of a shared query's current row, through a listener that
 * refreshes the edit on every query event. The destructor removes that listener, so the query does
 * not call back into a deleted link.
 */
#include "gui/mainwindow/fieldlink.h"

#include <QLineEdit>

namespace tallyvane::gui {

FieldLink::FieldLink(QLineEdit* edit, std::string field, QObject* parent)
    : QObject(parent), edit_(edit), field_(std::move(field)) {}

FieldLink::~FieldLink() {
    if (query_) {
        query_->removeListener(listener_);
    }
}

void FieldLink::attach(std::shared_ptr<Query> query) {
    // Only one query is followed at a time: the old listener is removed before the new one is
    // added.
    if (query_) {
        query_->removeListener(listener_);
    }
    query_ = std::move(query);
    listener_ = query_->addListener([this](QueryEvent) { refresh(); });
    refresh();
}

void FieldLink::detach() {
    if (query_) {
        query_->removeListener(listener_);
        query_.reset();
    }
    show(QString());
}

void FieldLink::refresh() {
    const std::string_view value = query_->fieldValue(field_);
    show(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void FieldLink::show(const QString& text) {
    if (edit_->text() != text) {
        edit_->setText(text);
    }
}

} // namespace tallyvane::gui
