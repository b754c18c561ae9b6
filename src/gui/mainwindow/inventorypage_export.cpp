// The export commands of a page. Each writes the page's query result as it stands, in
// its order, with the column captions of the interface language. The pages share the
// main window's export components; one export runs at a time.
#include "core/export/captions.h"
#include "core/export/formatted/formattedexport.h"
#include "core/export/queryrowsource.h"
#include "core/texts/exporttexts.h"
#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/exporterrornotice.h"
#include "gui/dialogs/progresswindow.h"
#include "gui/mainwindow/exportcomponents.h"
#include "gui/mainwindow/inventorypage.h"
#include "gui/mainwindow/querymodel.h"
#include "gui/widgets/busycursor.h"
#include "gui/widgets/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>
#include <utility>

namespace tallyvane::gui {

namespace {

const QString kCsvTitle = QStringLiteral("Export to CSV...");
const QString kCsvFilter = QStringLiteral("CSV [*.csv]|*.csv|*.*");
const QString kCsvExtension = QStringLiteral("*.csv");
const QString kWorkbookTitle = QStringLiteral("Export to Microsoft Excel...");
const QString kWorkbookFilter = QStringLiteral("Microsoft Excel 2007+ [*.xlsx]|*.xlsx|*.*");
const QString kWorkbookExtension = QStringLiteral("*.xlsx");

// Runs an export command, unless another export is still running.
template <class Command>
void aloneIfIdle(bool& running, Command&& command) {
    if (running) {
        return;
    }
    struct Mark {
        bool& flag;
        explicit Mark(bool& f) : flag(f) { flag = true; }
        ~Mark() { flag = false; }
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;
    } mark(running);
    std::forward<Command>(command)();
}

// The writer's row source for one run; the writer forgets it afterwards.
class RunRows {
public:
    RunRows(ExportComponents& components, ExportWriter& writer, Query& query)
        : components_(components), writer_(writer), rows_(query) {
        writer_.setRowSource(&rows_);
        components_.rows = &rows_;
    }
    ~RunRows() {
        writer_.setRowSource(nullptr);
        components_.rows = nullptr;
    }
    RunRows(const RunRows&) = delete;
    RunRows& operator=(const RunRows&) = delete;

private:
    ExportComponents& components_;
    ExportWriter& writer_;
    QueryRowSource rows_;
};

// The progress window of one run, known to the progress handlers while it exists.
class RunProgress {
public:
    RunProgress(ExportComponents& components, QWidget* mainWindow)
        : components_(components), window_(mainWindow) {
        components_.progress = &window_;
    }
    ~RunProgress() { components_.progress = nullptr; }
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    ProgressWindow& window() { return window_; }

private:
    ExportComponents& components_;
    ProgressWindow window_;
};

// Sets up the save dialog for a command (the file name cleared, the title, the filter
// list and default extension when setFilter, the first filter) and shows it; false when
// the user cancels.
bool askFileName(SaveDialog& dialog, QWidget* parent, const QString& title, bool setFilter,
                 const QString& filter, const QString& extension) {
    dialog.FileName.clear();
    dialog.Title = title;
    if (setFilter) {
        dialog.Filter = filter;
        dialog.DefaultExt = extension;
    }
    dialog.FilterIndex = 1;
    return dialog.Execute(parent);
}

// Turns the busy cursor on and off as a long operation reports.
std::function<void(bool)> busySwitch(std::optional<BusyCursor>& busy) {
    return [&busy](bool on) {
        if (on) {
            busy.emplace();
        } else {
            busy.reset();
        }
    };
}

// Runs a writer with the busy cursor shown while it writes.
void runShowingBusy(ExportWriter& writer) {
    std::optional<BusyCursor> busy;
    writer.setBusyHandler(busySwitch(busy));
    writer.run();
    writer.setBusyHandler({});
}

std::filesystem::path pathOf(const QString& fileName) {
    return std::filesystem::path(fileName.toStdU16String());
}

int progressMaximum(const Query& query) {
    return static_cast<int>(query.recordCount()) - 1;
}

} // namespace

// The progress window's position: the number (from 1) of the record the writer is at.
void InventoryPage::showRecordInProgress() {
    ExportComponents& x = exports_;
    if (x.progress == nullptr || x.rows == nullptr) {
        return;
    }
    const std::optional<std::size_t> row = x.rows->currentRow();
    x.progress->setPosition(row ? static_cast<int>(*row) + 1 : 0);
}

void InventoryPage::setExportProgressTexts(bool csv, ProgressWindow& progress) const {
    const std::string& language = state_.settings.Language;
    progress.setCaption(qs(texts::progressCaption(language, csv ? texts::ExportKind::Csv
                                                                : texts::ExportKind::Workbook)));
    progress.setText(qs(texts::progressText(language, controls_.countLabel->text().toStdString())));
}

// The writers of the page's record layout.
ExportWriter& InventoryPage::csvWriter() {
    return query().layout() == RecordLayout::Model
               ? static_cast<ExportWriter&>(exports_.modelCsvWriter)
               : exports_.documentCsvWriter;
}

ExportWriter& InventoryPage::workbookWriter() {
    return query().layout() == RecordLayout::Model
               ? static_cast<ExportWriter&>(exports_.modelWorkbookWriter)
               : exports_.documentWorkbookWriter;
}

void InventoryPage::exportCsv() {
    guarded([&] {
        ExportComponents& x = exports_;
        aloneIfIdle(x.running, [&] {
            SaveDialog& dialog = x.saveDialog;
            if (!askFileName(dialog, window(), kCsvTitle, true, kCsvFilter, kCsvExtension)) {
                return;
            }
            exportRows(csvWriter(), ExportCommand::Csv, dialog.FileName);
        });
    });
}

void InventoryPage::exportWorkbook() {
    guarded([&] {
        ExportComponents& x = exports_;
        aloneIfIdle(x.running, [&] {
            const int exportSimple = state_.settings.ExportSimple;
            SaveDialog& dialog = x.saveDialog;
            // With neither layout chosen the filter list stays as the last command set it.
            if (!askFileName(dialog, window(), kWorkbookTitle,
                             exportSimple == 0 || exportSimple == 1, kWorkbookFilter,
                             kWorkbookExtension)) {
                return;
            }
            if (exportSimple == 0) {
                exportFormatted(dialog.FileName);
            } else if (exportSimple == 1) {
                exportSimpleWorkbook(dialog.FileName);
            }
        });
    });
}

void InventoryPage::exportSimpleWorkbook(const QString& fileName) {
    exportRows(workbookWriter(), ExportCommand::Workbook, fileName);
}

// A delimited text or simple workbook run: the writer reads the kind's rows in the
// list's order under the captions of the interface language, while the progress window
// shows the record it is at.
void InventoryPage::exportRows(ExportWriter& writer, ExportCommand command,
                               const QString& fileName) {
    ExportComponents& x = exports_;
    const bool csv = command == ExportCommand::Csv;
    RunProgress progress(x, window());
    progress.window().setPosition(0);
    const RunRows rows(x, writer, rowSource()->query());
    progress.window().setMaximum(progressMaximum(query()));
    writer.setFileName(pathOf(fileName));
    applyExportCaptions(writer.columns(), kind(), state_.settings.Language, command,
                        state_.settings.UseCatalogue == 1);
    setExportProgressTexts(csv, progress.window());
    progress.window().showProgress();
    writer.setProgressHandler([this](std::size_t, std::size_t, bool&) { showRecordInProgress(); });
    runShowingBusy(writer);
    progress.window().setPosition(100);
    progress.window().closeProgress();
}

// Every failure of the formatted path ends in the error notice window, after the progress
// window has closed.
void InventoryPage::exportFormatted(const QString& fileName) {
    ExportComponents& x = exports_;
    std::optional<RunProgress> progress;
    try {
        FormattedExportRequest request = formattedRequest(kind());
        request.query = &query();
        request.worksheetName = controls_.versionSelector->currentText().toStdString();
        request.fileName = fileName.toStdString();
        request.filter = filterState();
        request.settings = state_.settings;

        progress.emplace(x, this->window());
        ProgressWindow& window = progress->window();
        window.setPosition(0);
        window.setMaximum(progressMaximum(query()));
        setExportProgressTexts(false, window);
        window.showProgress();

        std::optional<BusyCursor> busy;
        FormattedExportHooks hooks;
        hooks.progress = [&window](std::size_t record) {
            window.setPosition(static_cast<int>(record));
        };
        hooks.processMessages = [] {
            // The windows are repainted; the user's clicks and keys wait for the export.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        hooks.busy = busySwitch(busy);
        hooks.finished = [&window] { window.closeProgress(); };
        runFormattedExport(x.formattedBuilder(), request, hooks);
        window.closeProgress();
    } catch (...) {
        progress.reset();
        if (ExportErrorNotice* notice = host_.exportErrorNotice()) {
            showModal(notice);
        }
    }
}

} // namespace tallyvane::gui
