/*
 * Sets up the platform save dialog from the SaveDialog fields and keeps the chosen file and its
 * folder for the next showing. Execute asks the test answerer when one is set; otherwise it builds
 * the dialog through makeDialog and shows it modally. Both paths end in choose, which stores
 * FileName and Folder with the system's separators. nameFilters turns the "|"-separated filter
 * text into Qt name filters.
 */
#include "gui/dialogs/savedialog.h"

#include "gui/app/modal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallyvane::gui {

namespace {
// One answerer is shared by every SaveDialog; it is empty until setSaveAnswerer installs one.
std::function<std::optional<QString>(const SaveDialog&)>& answerer() {
    static std::function<std::optional<QString>(const SaveDialog&)> a;
    return a;
}

// "*.*" and "*" stand for every file.
QString platformPattern(const QString& pattern) {
    return pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
}
} // namespace

QString documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents location is empty or is not an existing
    // folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return QDir::toNativeSeparators(folder);
}

QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Walks the parts in pairs: an even index holds a description and the next index its pattern.
    // For "CSV [*.csv]|*.csv|*.*", the first pair gives "CSV [*.csv] (*.csv)". The lone "*.*"
    // serves as its own pattern and gives "*.* (*)".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString& description = parts[i];
        // An empty description skips its pair, so a trailing "|" adds no filter.
        if (description.isEmpty()) {
            continue;
        }
        const QString pattern = i + 1 < parts.size() ? parts[i + 1] : description;
        // Patterns separated by ";" are trimmed and joined with spaces, so "*.a; *.b" becomes
        // "(*.a *.b)".
        QStringList patterns = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = platformPattern(p.trimmed());
        }
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

std::unique_ptr<QFileDialog> SaveDialog::makeDialog(QWidget* parent) const {
    auto dialog = std::make_unique<QFileDialog>(parent, Title);
    dialog->setObjectName("SaveDialog");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
    dialog->setSizeGripEnabled(true);
    const QStringList filters = nameFilters(Filter);
    dialog->setNameFilters(filters);
    // FilterIndex counts from 1; a value out of range leaves the dialog's own choice of filter.
    if (FilterIndex >= 1 && FilterIndex <= filters.size()) {
        dialog->selectNameFilter(filters[FilterIndex - 1]);
    }
    QString suffix = DefaultExt;
    // "*.csv" loses the star and then every leading dot, ending as "csv", the form
    // setDefaultSuffix takes.
    suffix.remove(QStringLiteral("*"));
    while (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    dialog->setDefaultSuffix(suffix);
    dialog->setDirectory(Folder);
    if (!FileName.isEmpty()) {
        dialog->selectFile(FileName);
    }
    return dialog;
}

bool SaveDialog::Execute(QWidget* parent) {
    if (answerer()) {
        const std::optional<QString> answer = answerer()(*this);
        if (!answer) {
            return false;
        }
        choose(*answer);
        return true;
    }
    const auto dialog = makeDialog(parent);
    // A dialog that is accepted with no selected file counts as cancelled.
    if (showModal(dialog.get()) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return false;
    }
    choose(dialog->selectedFiles().constFirst());
    return true;
}

void SaveDialog::choose(const QString& fileName) {
    // Qt's dialogs answer with "/" between folders on every system.
    FileName = QDir::toNativeSeparators(fileName);
    const QString folder = QFileInfo(fileName).absolutePath();
    // An empty folder leaves the previous Folder in place for the next showing.
    if (!folder.isEmpty()) {
        Folder = QDir::toNativeSeparators(folder);
    }
}

namespace testing {
void setSaveAnswerer(std::function<std::optional<QString>(const SaveDialog&)> a) {
    answerer() = std::move(a);
}
} // namespace testing

} // namespace tallyvane::gui
