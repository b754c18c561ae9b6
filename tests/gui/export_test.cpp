// The export commands on the five tabs: the save dialog, the writer and captions per tab
// and language, the progress window, the formatted path and its error notice.
#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/exporterrornotice.h"
#include "gui/dialogs/progresswindow.h"
#include "gui/dialogs/savedialog.h"
#include "gui/mainwindow/exportcomponents.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/controls.h"
#include "support/gui/browsefixture.h"
#ifndef _WIN32
#include "support/sizelimit_posix.h"
#endif
#include "core/platform/files.h"
#include "support/workbook.h"
#include "support/xlsx_reader.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tallyvane;
using gui::testing::ProgressState;

namespace {

// The three export commands. Csv clicks the tab's CSV button. Simple and Formatted both click the
// workbook button; runExport tells them apart only by the ExportSimple setting, which is 1 for
// Simple and 0 for Formatted.
enum class Command { Csv, Simple, Formatted };

// Answers the save dialog with a file name (or cancels it) and records what the dialog
// was set to and every state of the progress windows.
class ExportWatch {
public:
    // Installs both test hooks for the lifetime of the watch. The answerer keeps a copy of each
    // dialog it is asked about, and it reads answer at call time, so a test can change the answer
    // between exports. A std::nullopt answer, which is the default, is handed back as the dialog's
    // result; the tests treat that as a cancel.
    ExportWatch() {
        gui::testing::setSaveAnswerer([this](const gui::SaveDialog& dialog) {
            dialogs.push_back(dialog);
            return answer;
        });
        gui::testing::setProgressObserver([this](const ProgressState& state) {
            progress.push_back(state);
            if (onProgress) {
                onProgress(state);
            }
        });
    }
    // Both hooks capture this. Clearing them here keeps a later test's export from calling into a
    // destroyed watch.
    ~ExportWatch() {
        gui::testing::setSaveAnswerer({});
        gui::testing::setProgressObserver({});
    }
    // Copies are barred because the installed lambdas would still point at the original object,
    // not at the copy.
    ExportWatch(const ExportWatch&) = delete;
    ExportWatch& operator=(const ExportWatch&) = delete;

    // The positions the progress window showed while it was visible.
    QList<int> shownPositions() const {
        QList<int> positions;
        for (const ProgressState& s : progress) {
            if (s.visible) {
                positions << s.position;
            }
        }
        return positions;
    }
    // Returns false when no state was recorded at all, so a command that never opened the progress
    // window does not count as having closed it.
    bool endedClosed() const { return !progress.empty() && !progress.back().visible; }

    // The file name returned from the save dialog. Leaving it empty makes the dialog come back
    // without a name.
    std::optional<QString> answer;
    // One entry per save dialog shown, in order. Tests count these entries to see whether a
    // command got as far as its dialog.
    std::vector<gui::SaveDialog> dialogs;
    std::vector<ProgressState> progress;
    std::function<void(const ProgressState&)> onProgress;
};

// path::string() gives the platform's own separators. Tests that need the '/' form that Qt dialogs
// return wrap the result in QDir::fromNativeSeparators.
QString qpath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Always rewrites ExportSimple before clicking. A test that needs another value, such as 2, must
// click the button itself. If the button check fails, QVERIFY returns only from this helper, so
// the calling test goes on after being marked failed.
void runExport(Command command) {
    test::programState().settings.ExportSimple = command == Command::Formatted ? 0 : 1;
    QPushButton* button =
        command == Command::Csv
            ? test::mainWindow()->tab(test::mainWindow()->activeKind().value()).csvButton
            : test::mainWindow()->tab(test::mainWindow()->activeKind().value()).workbookButton;
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// No progress window is left on the screen.
bool noProgressWindowShown() {
    // Looks at every top-level widget, not just the ones the watch saw. A hidden progress dialog
    // counts as not shown, so a window that still exists but is hidden passes.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("ProgressDialog") && w->isVisible()) {
            return false;
        }
    }
    return true;
}

// Workbooks are read back with this machine's /usr/bin/python3 and openpyxl, which a
// Windows build cannot start; scripts/checks/test-windows.sh compares the Windows program's
// workbooks with the Linux build's instead.
#ifdef Q_OS_WIN
#define SKIP_UNLESS_WORKBOOKS_CAN_BE_READ()                                                        \
    QSKIP("workbooks are read back with the Linux machine's python3")
#else
// Expands to nothing off Windows, so the checks that follow each use of the macro run.
#define SKIP_UNLESS_WORKBOOKS_CAN_BE_READ()
#endif

// The data rows of a CSV file: the lines after the title line and the empty line.
QStringList csvLines(const std::filesystem::path& file) {
    // Splits on CRLF only. The trailing empty piece after the last terminator is dropped once. For
    // example, "a;b\r\n\r\nx\r\n" gives "a;b", "", "x". Every line is returned, the caption line
    // included, and callers skip what they don't need by index.
    const QString text = QString::fromStdString(test::readFile(file));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Drops only one empty piece. A file of "captions\r\n\r\n" therefore keeps its blank second
    // line: it splits into "captions", "", "" and leaves "captions", "".
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// The first sheet of a workbook as openpyxl reads it: one list of cell texts per row
// (JSON strings unquoted; empty for an empty cell).
QList<QStringList> workbookRows(const std::filesystem::path& file) {
    const auto read = test::readWorkbookWithPython(file);
    // When the reader fails, its output goes to the log and an empty list comes back. The callers'
    // comparisons and value() lookups then fail or yield empty strings rather than index out of
    // range.
    if (read.exitCode != 0) {
        qWarning("%s", read.out.c_str());
        return {};
    }
    QList<QStringList> rows;
    const auto lines = test::splitLines(read.out);
    // The reader's first three output lines are not rows, so rows start at index 3.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        QStringList cells;
        for (const QString& cell : QString::fromStdString(lines[i]).split(QLatin1Char('\t'))) {
            // A literal null cell becomes an empty QString. Any other cell loses only its first
            // and last characters, so "\"Haus_64.3dm\"" becomes Haus_64.3dm. Escape sequences
            // inside the quotes are left as they are.
            cells << (cell == QStringLiteral("null") ? QString() : cell.mid(1, cell.size() - 2));
        }
        rows << cells;
    }
    return rows;
}

// Collects one column from row `from` on. value() gives an empty string for rows that are too
// short, so ragged rows don't crash.
QStringList column(const QList<QStringList>& rows, int from, int column) {
    QStringList out;
    for (int r = from; r < rows.size(); ++r) {
        out << rows[r].value(column);
    }
    return out;
}

// An installation of 412 models of which 37 are houses, spread over folders so that the
// path order differs from the name order.
std::vector<std::string_view> manyModels() {
    // The static storage outlives the returned string_views. It is filled only on the first call
    // and never changed afterwards, so views from earlier calls stay valid.
    static std::vector<std::string> names;
    if (names.empty()) {
        // House i goes to folder Ort(i%5) with number 100-i. For example, i=0 is Ort0/Haus_100 and
        // i=36 is Ort1/Haus_64. Sorting by path groups the houses by folder, so the path order
        // differs from the descending number order.
        for (int i = 0; i < 37; ++i) {
            names.push_back("Resourcen/Immobilien/Ort" + std::to_string(i % 5) + "/Haus_" +
                            std::to_string(100 - i) + ".3dm");
        }
        // 375 non-house models bring the total to 412, which gives the 37/412 count the filtered
        // test expects.
        for (int i = 0; i < 375; ++i) {
            names.push_back("Resourcen/Landschaft/Dach_" + std::to_string(i) + ".3dm");
        }
    }
    return {names.begin(), names.end()};
}

// Four files of every kind.
std::vector<std::string_view> fourOfEach() {
    // Twenty paths in five groups of four: models, textures in four different image formats, pdf
    // documents, lua scripts and gbs files. Each tab therefore counts 4 after its scan.
    return {"Resourcen/A/m1.3dm", "Resourcen/A/m2.3dm", "Resourcen/B/m3.3dm", "Resourcen/B/m4.3dm",
            "Resourcen/A/t1.dds", "Resourcen/A/t2.png", "Resourcen/B/t3.tga", "Resourcen/B/t4.bmp",
            "Docs/d1.pdf",        "Docs/d2.pdf",        "Docs/d3.pdf",        "Docs/d4.pdf",
            "Lua/l1.lua",         "Lua/l2.lua",         "Lua/l3.lua",         "Lua/l4.lua",
            "Gbs/g1.gbs",         "Gbs/g2.gbs",         "Gbs/g3.gbs",         "Gbs/g4.gbs"};
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    // With 37 of 412 rows shown, each command writes just those rows in the list's order
    // and the progress window reads "Exporting 37/412 records...".
    void aFilteredExportWritesTheShownRowsInTheShownOrder_data() {
        // The command is carried as int, and each test casts it back with Command(command).
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("CSV") << int(Command::Csv) << "Exporting to CSV...";
        QTest::newRow("simple workbook") << int(Command::Simple) << "Exporting to Excel...";
        QTest::newRow("formatted workbook") << int(Command::Formatted) << "Exporting to Excel...";
    }
    void aFilteredExportWritesTheShownRowsInTheShownOrder() {
        QFETCH(int, command);
        QFETCH(QString, caption);
        // The second argument is the installation's file list. The first looks like the contents
        // of a settings file, which here sets the language.
        test::BrowseSetup setup("Language=ENG\r\n", manyModels());
        setup.pickAndScan(gui::KindModels);
        // The filter text is typed in lower case. The formatted sheet is expected to report it as
        // "HAUS".
        test::typeText(test::mainWindow()->tab(gui::KindModels).nameFilterEdit,
                       QStringLiteral("haus"));
        // Sorting by path gives an order that is not plain name order. The check below confirms
        // this, so a writer that re-sorted by name would fail the final comparison.
        QTest::mouseClick(test::mainWindow()->tab(gui::KindModels).sortByPath, Qt::LeftButton);
        QCOMPARE(test::mainWindow()->tab(gui::KindModels).countLabel->text(),
                 QStringLiteral("37/412"));
        const QStringList shown = test::listColumn(gui::KindModels, 0);
        QCOMPARE(shown.size(), 37);
        QVERIFY(shown != [&] {
            QStringList sorted = shown;
            sorted.sort();
            return sorted;
        }());

        test::TempDir out;
        // The extension matches the command so that each writer keeps the name as given.
        const auto file = out / (command == int(Command::Csv) ? "houses.csv" : "houses.xlsx");
        ExportWatch watch;
        watch.answer = qpath(file);
        runExport(Command(command));
        QCOMPARE(setup.fixture().errors, QStringList());
        QCOMPARE(setup.fixture().modalWindows, QStringList());
        QVERIFY(!watch.progress.empty());
        QCOMPARE(watch.progress.front().caption, caption);
        QCOMPARE(watch.progress.front().text, QStringLiteral("Exporting 37/412 records..."));
        // The maximum is the last record's index, one less than the count: 37 shown rows give 36.
        QCOMPARE(watch.progress.front().maximum, 36);
        QVERIFY(watch.endedClosed());

        QStringList names;
        if (command == int(Command::Csv)) {
            const QStringList lines = csvLines(file);
            // The 37 data lines are preceded by the caption line and one more line, so the data
            // starts at index 2.
            QCOMPARE(lines.size(), 2 + 37);
            for (int i = 2; i < lines.size(); ++i) {
                // The first ';'-separated field of each data line is the name column, compared
                // against the list's first column.
                names << lines[i].section(QLatin1Char(';'), 0, 0);
            }
        } else if (command == int(Command::Simple)) {
            SKIP_UNLESS_WORKBOOKS_CAN_BE_READ();
            // Row 0 holds the captions and row 1 is skipped as in the CSV file, so names start at
            // row 2.
            names = column(workbookRows(file), 2, 0);
        } else {
            SKIP_UNLESS_WORKBOOKS_CAN_BE_READ();
            const test::XlsxSheet sheet = test::readXlsx(file);
            QCOMPARE(sheet.name, std::string("KVZ 17"));
            QCOMPARE(sheet.value("A3"), std::string("Search filter : HAUS"));
            QCOMPARE(sheet.value("A5"), std::string("Sort order : On path"));
            // The formatted sheet's data starts at row 9. Rows 9 to 45 hold the 37 names, and the
            // empty A46 shows that nothing follows them.
            for (int row = 9; row < 9 + 37; ++row) {
                names << QString::fromStdString(sheet.value("A" + std::to_string(row)));
            }
            QCOMPARE(sheet.value("A46"), std::string());
        }
        QCOMPARE(names, shown);
    }

    // Each tab's export moves the bar once per record, from 0 to the last record, and
    // closes the window: the documentation, script and GBS tabs like the others.
    void everyTabMovesTheProgressBar_data() {
        // The formatted workbook is left out of these rows; only CSV and the simple workbook are
        // run on each tab.
        QTest::addColumn<InventoryKind>("kind");
        QTest::addColumn<int>("command");
        for (InventoryKind kind :
             {gui::KindModels, gui::KindTextures, gui::KindDocs, gui::KindScripts, gui::KindGbs}) {
            for (Command command : {Command::Csv, Command::Simple}) {
                // Row names use the tab's letter from kindInfo, for example "tab X, CSV" where X
                // is that letter.
                QTest::addRow("tab %c, %s", kindInfo(kind).letter,
                              command == Command::Csv ? "CSV" : "workbook")
                    << kind << int(command);
            }
        }
    }
    void everyTabMovesTheProgressBar() {
        QFETCH(InventoryKind, kind);
        QFETCH(int, command);
        test::BrowseSetup setup("Language=GER\r\n", fourOfEach());
        setup.pickAndScan(kind);
        QCOMPARE(test::mainWindow()->tab(kind).countLabel->text(), QStringLiteral("4"));
        test::TempDir out;
        ExportWatch watch;
        watch.answer = qpath(out / "list.out");
        runExport(Command(command));
        QCOMPARE(setup.fixture().errors, QStringList());
        // Four records give positions 0 to 3 with a maximum of 3, so the bar moves once per
        // record.
        QCOMPARE(watch.shownPositions(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(watch.progress.front().maximum, 3);
        // Both the record text and the caption follow the German setting.
        QCOMPARE(watch.progress.front().text, QStringLiteral("4 Datensätze exportieren..."));
        QCOMPARE(watch.progress.front().caption, command == int(Command::Csv)
                                                     ? QStringLiteral("In CSV exportieren...")
                                                     : QStringLiteral("Nach Excel exportieren..."));
        QVERIFY(watch.endedClosed());
        QVERIFY(noProgressWindowShown());
        // The list still stands on its first row.
        QCOMPARE(test::mainWindow()->query(kind).recNo(), std::size_t{1});
    }

    // The dialog of each command, and the file name used exactly as it comes back: the
    // writers add their own extension to a name without one.
    void theSaveDialog() {
        // The language is French, yet the dialog titles below are in English, so the dialog
        // strings are expected not to follow the language.
        test::BrowseSetup setup("Language=FRA\r\n");
        setup.pickAndScan(gui::KindDocs);
        test::TempDir out;
        ExportWatch watch;
        // The same extensionless answer is used for both commands. The CSV writer adds ".TXT" and
        // the workbook writer ".XLSX", so the two files don't collide and both can be checked.
        watch.answer = qpath(out / "sans");
        runExport(Command::Csv);
        runExport(Command::Simple);
        QCOMPARE(watch.dialogs.size(), std::size_t{2});
        const gui::SaveDialog& csv = watch.dialogs[0];
        QCOMPARE(csv.Title, QStringLiteral("Export to CSV..."));
        QCOMPARE(csv.Filter, QStringLiteral("CSV [*.csv]|*.csv|*.*"));
        QCOMPARE(csv.DefaultExt, QStringLiteral("*.csv"));
        QCOMPARE(csv.FilterIndex, 1);
        QCOMPARE(csv.FileName, QString());
        QVERIFY(csv.OverwritePrompt);
        const gui::SaveDialog& workbook = watch.dialogs[1];
        QCOMPARE(workbook.Title, QStringLiteral("Export to Microsoft Excel..."));
        QCOMPARE(workbook.Filter, QStringLiteral("Microsoft Excel 2007+ [*.xlsx]|*.xlsx|*.*"));
        QCOMPARE(workbook.DefaultExt, QStringLiteral("*.xlsx"));
        QCOMPARE(workbook.FilterIndex, 1);
        QCOMPARE(workbook.FileName, QString()); // cleared after the CSV export set it
        QVERIFY(std::filesystem::exists(out / "sans.TXT"));
        QVERIFY(std::filesystem::exists(out / "sans.XLSX"));
    }

    // The dialog opens in the user's documents folder, never the program's, and then
    // where the last export went, cancelled dialogs aside.
    void theSaveDialogOpensWhereTheLastExportWent() {
#ifndef _WIN32
        // Off Windows, HOME is pointed at a fresh folder that has a Documents subfolder, which
        // makes the expected starting folder predictable.
        test::TempDir home;
        std::filesystem::create_directories(home / "Documents");
        const std::optional<std::string> homeBefore = test::environmentVariable("HOME");
        test::setEnvironmentVariable("HOME", home.path().string());
        // The expected folders use native separators because dialog.Folder is compared in that
        // form.
        const QString documents = test::nativePath(home / "Documents");
#else
        const QString documents = QDir::toNativeSeparators(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#endif
        test::BrowseSetup setup;
        setup.pickAndScan(gui::KindGbs);
        test::TempDir out;
        std::filesystem::create_directories(out / "first");
        std::filesystem::create_directories(out / "second");
        ExportWatch watch;
        // The answer is still empty, so this dialog is cancelled. It opens in the documents folder
        // and must not change the remembered folder.
        runExport(Command::Csv); // cancelled
        // The answer is given in the '/' form that Qt dialogs return, while Folder is later
        // expected in native form.
        watch.answer = QDir::fromNativeSeparators(qpath(out / "first" / "list.csv"));
        runExport(Command::Csv);
        // Each command's dialog opens where the previous one saved, whichever command that was.
        // CSV saved into "first", so this workbook dialog opens there.
        runExport(Command::Simple);
        watch.answer = std::nullopt;
        // A cancelled dialog again leaves the remembered folder at "first".
        runExport(Command::Csv);
        watch.answer = QDir::fromNativeSeparators(qpath(out / "second" / "list.xlsx"));
        // This dialog opens in "first" but saves into "second". The last CSV dialog must then open
        // in "second".
        runExport(Command::Simple);
        runExport(Command::Csv);
#ifndef _WIN32
        // HOME is restored before any comparison, so a failing check cannot leave the changed HOME
        // behind for later tests.
        test::setEnvironmentVariable("HOME", homeBefore);
#endif
        // Six dialogs: two cancels plus four saves. Their folders, in order, are documents,
        // documents, first, first, first, second.
        QCOMPARE(watch.dialogs.size(), std::size_t{6});
        const QStringList expected = {documents,
                                      documents,
                                      test::nativePath(out / "first"),
                                      test::nativePath(out / "first"),
                                      test::nativePath(out / "first"),
                                      test::nativePath(out / "second")};
        QStringList folders;
        for (const gui::SaveDialog& dialog : watch.dialogs) {
            folders << dialog.Folder;
        }
        QCOMPARE(folders, expected);
        QVERIFY(!folders.contains(test::nativePath(platform::executableDirectory())));
        QVERIFY(std::filesystem::exists(out / "second" / "list.xlsx"));
    }

    // The platform dialog gets the title, the filters with the first one selected, the
    // default extension and the question before overwriting.
    void thePlatformDialogIsSetUpFromTheSaveDialog() {
        // makeDialog turns the '|'-separated Filter into Qt name filters. "CSV [*.csv]|*.csv|*.*"
        // becomes "CSV [*.csv] (*.csv)" and "*.* (*)". DefaultExt "*.csv" becomes the suffix
        // "csv".
        gui::SaveDialog dialog;
        dialog.Title = QStringLiteral("Export to CSV...");
        dialog.Filter = QStringLiteral("CSV [*.csv]|*.csv|*.*");
        dialog.DefaultExt = QStringLiteral("*.csv");
        const auto shown = dialog.makeDialog(nullptr);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Export to CSV..."));
        QCOMPARE(shown->nameFilters(),
                 (QStringList{QStringLiteral("CSV [*.csv] (*.csv)"), QStringLiteral("*.* (*)")}));
        QCOMPARE(shown->selectedNameFilter(), QStringLiteral("CSV [*.csv] (*.csv)"));
        QCOMPARE(shown->defaultSuffix(), QStringLiteral("csv"));
        QCOMPARE(shown->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!shown->testOption(QFileDialog::DontConfirmOverwrite));
        // With Folder unset, the dialog opens in gui::documentsFolder().
        QCOMPARE(QDir::toNativeSeparators(shown->directory().absolutePath()),
                 gui::documentsFolder());
        test::TempDir folder;
        dialog.Folder = test::nativePath(folder.path());
        // Once Folder is set, a freshly made dialog opens there instead.
        QCOMPARE(QDir::toNativeSeparators(dialog.makeDialog(nullptr)->directory().absolutePath()),
                 test::nativePath(folder.path()));
    }

    // A cancelled dialog writes nothing and says nothing; with ExportSimple neither 0 nor 1
    // the workbook command shows the dialog with the list the last command set, then does
    // nothing.
    void cancelledOrNeitherPath() {
        test::BrowseSetup setup;
        setup.pickAndScan(gui::KindModels);
        test::TempDir out;
        ExportWatch watch;
        runExport(Command::Csv); // cancelled
        // A cancelled dialog never opens the progress window.
        QVERIFY(watch.progress.empty());
        watch.answer = qpath(out / "x.xlsx");
        // The button is clicked directly after this, because runExport would overwrite the value 2
        // with 0 or 1.
        test::programState().settings.ExportSimple = 2;
        QTest::mouseClick(test::mainWindow()->tab(gui::KindModels).workbookButton, Qt::LeftButton);
        // Index 0 is the cancelled CSV dialog and index 1 is this one. It keeps the workbook title
        // but still carries the CSV filter and extension set by the last command.
        QCOMPARE(watch.dialogs.size(), std::size_t{2});
        QCOMPARE(watch.dialogs[1].Title, QStringLiteral("Export to Microsoft Excel..."));
        QCOMPARE(watch.dialogs[1].Filter, QStringLiteral("CSV [*.csv]|*.csv|*.*"));
        QCOMPARE(watch.dialogs[1].DefaultExt, QStringLiteral("*.csv"));
        QVERIFY(watch.progress.empty());
        // With ExportSimple at 2, neither writer runs: no progress, no file and no message.
        QVERIFY(!std::filesystem::exists(out / "x.xlsx"));
        QCOMPARE(setup.fixture().errors, QStringList());
        QCOMPARE(setup.fixture().modalWindows, QStringList());
    }

    // The captions per tab, command and language, written before each run.
    void theCaptions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<InventoryKind>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("captions");
        // Each row gives the settings language, the tab, the command and the full caption line
        // expected as the first row of the output.
        QTest::newRow("documentation, CSV")
            << "ENG" << gui::KindDocs << int(Command::Csv)
            << QStringList{"Document filename (pdf)", "Resource path", "Document link"};
        QTest::newRow("documentation, workbook")
            << "ENG" << gui::KindDocs << int(Command::Simple)
            << QStringList{"Document filename (pdf)", "File path", "Document link"};
        QTest::newRow("scripts, French CSV")
            << "FRA" << gui::KindScripts << int(Command::Csv)
            << QStringList{"Nom de fichier de script (LUA)", "Chemin de la ressource",
                           "Lien vers le fichier de script"};
        QTest::newRow("scripts, French workbook")
            << "FRA" << gui::KindScripts << int(Command::Simple)
            << QStringList{"Nom de fichier du document (LUA)", "Chemin du fichier",
                           "Lien vers le fichier de script"};
        QTest::newRow("GBS, German CSV")
            << "GER" << gui::KindGbs << int(Command::Csv)
            << QStringList{"GBS-Dateiname (GBS)", "Ressourcenpfad", "GBS-Datei-Link"};
        // The texture tab writes four captions where the other tabs write three.
        QTest::newRow("textures, German workbook")
            << "GER" << gui::KindTextures << int(Command::Simple)
            << QStringList{"Texturdateiname (bmp - dds - tga - png)(3dm)", "Ressourcenpfad",
                           "Dateipfad", "Link"};
    }
    void theCaptions() {
        QFETCH(QString, language);
        QFETCH(InventoryKind, kind);
        QFETCH(int, command);
        QFETCH(QStringList, captions);
        test::BrowseSetup setup("Language=" + language.toStdString() + "\r\n");
        setup.pickAndScan(kind);
        test::TempDir out;
        ExportWatch watch;
        // No extension on the name, so the files are read back under the writers' added ".TXT" and
        // ".XLSX".
        const auto file = out / "list";
        watch.answer = qpath(file);
        runExport(Command(command));
        QCOMPARE(setup.fixture().errors, QStringList());
        if (command == int(Command::Csv)) {
            // The CSV caption line is the captions joined with ';'.
            QCOMPARE(csvLines(out / "list.TXT").value(0), captions.join(QLatin1Char(';')));
        } else {
            SKIP_UNLESS_WORKBOOKS_CAN_BE_READ();
            QCOMPARE(workbookRows(out / "list.XLSX").value(0), captions);
        }
    }

    // The fourth caption is written only while the catalogue is in use and otherwise keeps
    // what it had: "Link" until then, afterwards the last export's "Image link" text.
    void theImageLinkCaptionIsKept_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("CSV") << int(Command::Csv);
        QTest::newRow("workbook") << int(Command::Simple);
    }
    void theImageLinkCaptionIsKept() {
        QFETCH(int, command);
        // On Windows the workbook row is skipped before anything is exported.
        if (command != int(Command::Csv)) {
            SKIP_UNLESS_WORKBOOKS_CAN_BE_READ();
        }
        // The catalogue starts switched off, so the first export writes the fourth caption's
        // initial value.
        test::BrowseSetup setup("Language=GER\r\nUseCatalogue=0\r\n");
        setup.pickAndScan(gui::KindModels);
        test::TempDir out;
        ExportWatch watch;
        // Each call exports to a new extensionless name and returns the fourth field of that
        // file's caption row.
        const auto fourth = [&](const char* name) {
            watch.answer = qpath(out / name);
            runExport(Command(command));
            if (command == int(Command::Csv)) {
                return csvLines(out / (std::string(name) + ".TXT"))
                    .value(0)
                    .section(QLatin1Char(';'), 3, 3);
            }
            return workbookRows(out / (std::string(name) + ".XLSX")).value(0).value(3);
        };
        QCOMPARE(fourth("first"), QStringLiteral("Link"));
        // With the catalogue on, the German setting gives "Bildlink".
        test::programState().settings.UseCatalogue = 1;
        QCOMPARE(fourth("catalogue"), QStringLiteral("Bildlink"));
        test::programState().settings.UseCatalogue = 0;
        // Switching the catalogue off and changing the language still yields the German text from
        // the previous export. The caption is kept between exports, not rebuilt from the current
        // settings.
        test::programState().settings.Language = "ENG";
        QCOMPARE(fourth("after"), QStringLiteral("Bildlink"));
        QCOMPARE(setup.fixture().errors, QStringList());
    }

    // An empty result (a filter that matches nothing) exports the captions alone.
    void anEmptyResultExportsTheCaptionsOnly_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("CSV") << int(Command::Csv);
        QTest::newRow("simple workbook") << int(Command::Simple);
        QTest::newRow("formatted workbook") << int(Command::Formatted);
    }
    void anEmptyResultExportsTheCaptionsOnly() {
        QFETCH(int, command);
        test::BrowseSetup setup;
        setup.pickAndScan(gui::KindDocs);
        // The filter matches no document, which the record count below confirms before exporting.
        test::typeText(test::mainWindow()->tab(gui::KindDocs).nameFilterEdit,
                       QStringLiteral("nothing like it"));
        QCOMPARE(test::mainWindow()->query(gui::KindDocs).recordCount(), std::size_t{0});
        test::TempDir out;
        // The same .xlsx name serves all three rows. Because it already has an extension, the CSV
        // writer keeps it too, and readFile reads that exact name.
        const auto file = out / "empty.xlsx";
        ExportWatch watch;
        watch.answer = qpath(file);
        // This test calls the window's export methods directly instead of runExport, so it sets
        // ExportSimple itself and skips runExport's check of the button.
        test::programState().settings.ExportSimple = command == int(Command::Formatted) ? 0 : 1;
        if (command == int(Command::Csv)) {
            test::mainWindow()->exportCsv();
        } else {
            test::mainWindow()->exportWorkbook();
        }
        QCOMPARE(setup.fixture().errors, QStringList());
        QCOMPARE(setup.fixture().modalWindows, QStringList());
        QVERIFY(watch.endedClosed());
        if (command == int(Command::Csv)) {
            // With no records, the CSV holds the caption line followed by one empty line.
            QCOMPARE(test::readFile(file),
                     std::string("Document filename (pdf);Resource path;Document link\r\n\r\n"));
        } else if (command == int(Command::Simple)) {
            SKIP_UNLESS_WORKBOOKS_CAN_BE_READ();
            // The simple workbook holds a single row: the captions.
            QCOMPARE(workbookRows(file).size(), 1);
        } else {
            SKIP_UNLESS_WORKBOOKS_CAN_BE_READ();
            const test::XlsxSheet sheet = test::readXlsx(file);
            // In the formatted sheet the caption row is at row 6 here, and the empty A8 shows that
            // no data row was written.
            QCOMPARE(sheet.value("A6"), std::string("Document filename (pdf)"));
            QCOMPARE(sheet.value("A8"), std::string());
        }
    }

    // A writer that cannot create its file ends the command with the error box holding the
    // writer's message; the progress window has closed first.
    void aWriterFailureClosesTheProgressWindow_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("CSV") << int(Command::Csv);
        QTest::newRow("simple workbook") << int(Command::Simple);
    }
    void aWriterFailureClosesTheProgressWindow() {
        QFETCH(int, command);
        test::BrowseSetup setup;
        setup.pickAndScan(gui::KindGbs);
        test::TempDir out;
        // A folder where the file should go: no one can create the file, root included.
        std::filesystem::create_directories(out / "taken.csv");
        ExportWatch watch;
        // As Qt's dialogs answer: "/" between folders; the message names the file in the
        // system's form.
        watch.answer = QDir::fromNativeSeparators(qpath(out / "taken.csv"));
        bool progressClosedFirst = false;
        // The fixture's error list is cleared before the sink is replaced, so only this export's
        // message is counted.
        setup.fixture().errors.clear();
        // The sink checks for a visible progress window at the moment the message arrives. This
        // shows whether the window closed before the error was reported.
        gui::testing::setErrorBoxSink([&](const QString& message) {
            progressClosedFirst = noProgressWindowShown();
            setup.fixture().errors << message;
        });
        runExport(Command(command));
        QCOMPARE(setup.fixture().errors.size(), 1);
        // The answer came in '/' form, but the message must name the file with native separators.
        QVERIFY2(setup.fixture().errors[0].startsWith(QStringLiteral("Cannot create file \"") +
                                                      test::nativePath(out / "taken.csv") +
                                                      QStringLiteral("\"")),
                 qPrintable(setup.fixture().errors[0]));
        QVERIFY(progressClosedFirst);
        QVERIFY(watch.endedClosed());
        QCOMPARE(setup.fixture().modalWindows, QStringList());
    }

    // A disk that fills up part-way: the error box (the notice for the formatted
    // workbook) as before, and the earlier file of the name stays byte for byte.
    void aFailedExportKeepsTheEarlierFile_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("CSV") << int(Command::Csv);
        QTest::newRow("simple workbook") << int(Command::Simple);
        QTest::newRow("formatted workbook") << int(Command::Formatted);
    }
    void aFailedExportKeepsTheEarlierFile() {
#ifdef _WIN32
        QSKIP("Windows has no file-size limit per process to make a write fail part-way");
#else
        QFETCH(int, command);
        test::BrowseSetup setup;
        setup.pickAndScan(gui::KindModels);
        test::TempDir out;
        const auto target = out / "list.xlsx";
        test::writeFile(target, "the earlier export");
        ExportWatch watch;
        watch.answer = qpath(target);
        setup.fixture().errors.clear();
        // The formatted workbook reports through a modal notice. This answer closes it with its
        // BOk button so the command can finish.
        setup.fixture().answer = [](QDialog* window) { test::clickButton(window, "BOk"); };
        {
            // The per-process file-size limit of 16 bytes holds only inside this block. It is
            // lifted before the file is read back, so the checks below are not hit by it.
            const test::FileSizeLimit full(16);
            runExport(Command(command));
        }
        if (Command(command) == Command::Formatted) {
            // The formatted workbook shows the TForm6 notice instead of the error box.
            QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm6"});
            QCOMPARE(setup.fixture().errors, QStringList());
        } else {
            QCOMPARE(setup.fixture().errors.size(), 1);
            // Off Windows, qpath already gives the native form, so it matches the path in the
            // message.
            QVERIFY2(setup.fixture().errors[0].startsWith(QStringLiteral("Cannot write file \"") +
                                                          qpath(target) +
                                                          QStringLiteral("\". File too large")),
                     qPrintable(setup.fixture().errors[0]));
        }
        QVERIFY(watch.endedClosed());
        // The earlier file, 18 bytes long, was written before the limit was set, and it must
        // survive unchanged.
        QCOMPARE(test::readFile(target), std::string("the earlier export"));
        // Only the target remains in the folder, so a failed export leaves no other file behind.
        QCOMPARE(test::entriesIn(out.path()), std::size_t(1));
#endif
    }

    // A formatted export that cannot be saved shows the error notice in the interface
    // language, with no progress window left open.
    void aFailingFormattedExportShowsTheNotice_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("first");
        QTest::newRow("ENG") << "ENG"
                             << "An error occurred..."
                             << "Something went wrong...";
        QTest::newRow("GER") << "GER"
                             << "Ein Fehler ist aufgetreten..."
                             << "Etwas ist schief gelaufen......";
        QTest::newRow("FRA") << "FRA"
                             << "Une erreur s'est produite..."
                             << "Quelque chose s'est mal passé...";
    }
    void aFailingFormattedExportShowsTheNotice() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, first);
        test::BrowseSetup setup("Language=" + language.toStdString() + "\r\n");
        setup.pickAndScan(gui::KindModels);
        test::TempDir out;
        // A file where the folder should be: the workbook cannot be saved, root or not.
        test::writeFile(out / "plain", "a file");
        ExportWatch watch;
        watch.answer = qpath(out / "plain" / "models.xlsx");
        QString shownCaption;
        QString shownText;
        bool progressOpen = true;
        // Records the notice's title, its LText text and whether a progress window is still
        // visible, then closes the notice with BOk.
        setup.fixture().answer = [&](QDialog* window) {
            shownCaption = window->windowTitle();
            shownText = window->findChild<QLabel*>("LText")->text();
            progressOpen = !noProgressWindowShown();
            test::clickButton(window, "BOk");
        };
        runExport(Command::Formatted);
        QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm6"});
        QCOMPARE(shownCaption, caption);
        // The notice text starts with the row's first line followed by an empty line (CRLF twice).
        QVERIFY2(shownText.startsWith(first + QStringLiteral("\r\n\r\n")), qPrintable(shownText));
        QVERIFY(!progressOpen);
        QVERIFY(watch.endedClosed());
        QCOMPARE(setup.fixture().errors, QStringList());
        // After BOk, the window's export error notice is hidden again.
        QVERIFY(!test::mainWindow()->exportErrorNotice()->isVisible());
        // The next export is not disturbed by the failed one.
        watch.answer = qpath(out / "models.xlsx");
        runExport(Command::Formatted);
        // The list still holds only the first TForm6, so the successful second export showed no
        // notice.
        QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm6"});
        QVERIFY(std::filesystem::exists(out / "models.xlsx"));
    }

    // A formatted export to a name that does not end in ".xlsx" saves nothing and says
    // nothing; letter case does not matter for ".xlsx".
    void theFormattedWorkbookIsSavedForXlsxNamesOnly() {
        test::BrowseSetup setup;
        setup.pickAndScan(gui::KindScripts);
        test::TempDir out;
        ExportWatch watch;
        // The first name has ".XLSX" in upper case and must be saved; ".xls" must not be.
        for (const char* name : {"upper.XLSX", "older.xls"}) {
            watch.answer = qpath(out / name);
            runExport(Command::Formatted);
        }
        QVERIFY(std::filesystem::exists(out / "upper.XLSX"));
        QVERIFY(!std::filesystem::exists(out / "older.xls"));
        QCOMPARE(setup.fixture().modalWindows, QStringList());
        QCOMPARE(setup.fixture().errors, QStringList());
    }

    // While an export runs, another export command does nothing.
    void noSecondExportWhileOneRuns_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("CSV") << int(Command::Csv);
        QTest::newRow("formatted workbook") << int(Command::Formatted);
    }
    void noSecondExportWhileOneRuns() {
        QFETCH(int, command);
        test::BrowseSetup setup;
        setup.pickAndScan(gui::KindModels);
        test::TempDir out;
        ExportWatch watch;
        watch.answer = qpath(out / "one.xlsx");
        // While the progress window is visible, both export commands are started from inside the
        // running export. Both must return without showing a dialog.
        watch.onProgress = [&](const ProgressState& state) {
            if (state.visible) {
                test::mainWindow()->exportCsv();
                test::mainWindow()->exportWorkbook();
            }
        };
        runExport(Command(command));
        // Only the outer command's dialog was shown, and its file was still written.
        QCOMPARE(watch.dialogs.size(), std::size_t{1});
        QCOMPARE(setup.fixture().errors, QStringList());
        QVERIFY(std::filesystem::exists(out / "one.xlsx"));
        // Afterwards exports run again.
        watch.onProgress = {};
        runExport(Command::Csv);
        QCOMPARE(watch.dialogs.size(), std::size_t{2});
    }
};

// Creates the application object and runs every private slot in order, feeding each _data slot's
// rows to the test of the same name.
QTEST_MAIN(ExportTest)
#include "export_test.moc"
