// The save dialog of the export commands (SaveDialog): one for both commands, keeping what
// the last command set. It opens in the user's documents folder, then in the folder of the
// file last chosen, asks before overwriting an existing file and can be resized. Tests
// answer it instead of a person.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace tallyvane::gui {

// The user's documents folder (the home folder where there is none), in the system's form.
QString documentsFolder();

class SaveDialog {
public:
    // The filter list as pairs of a description and its pattern, "|" between all of them
    // ("CSV [*.csv]|*.csv|*.*"); a description without a pattern names its own pattern.
    QString Filter;
    // The extension a name typed without one gets ("*.csv" and "csv" both mean ".csv").
    QString DefaultExt;
    // The filter shown first, from 1.
    int FilterIndex = 1;
    QString Title;
    // The full file name chosen, in the system's form ("\\" between folders on Windows);
    // cleared by the commands before each showing.
    QString FileName;
    // The folder the dialog opens in: the user's documents folder until a file is chosen,
    // then that file's folder.
    QString Folder = documentsFolder();
    bool OverwritePrompt = true;

    // Shows the dialog over the parent; true when the user chose a file (FileName then
    // holds its full name), false when the dialog was cancelled.
    bool Execute(QWidget* parent);

    // The platform dialog Execute shows, set up from the fields.
    std::unique_ptr<QFileDialog> makeDialog(QWidget* parent) const;

private:
    // Takes the chosen file's name, and its folder for the next showing.
    void choose(const QString& fileName);
};

// The filter list as name filters of the platform dialog: "CSV [*.csv] (*.csv)", "*.* (*)".
QStringList nameFilters(const QString& filter);

namespace testing {
// Tests only: Execute hands the dialog to the answerer instead of showing it; the answer
// is the file name, or nothing for a cancelled dialog. An empty function restores the
// dialog.
void setSaveAnswerer(std::function<std::optional<QString>(const SaveDialog&)> answerer);
} // namespace testing

} // namespace tallyvane::gui
