// Filters, sorting, the lists and their painting, tab changes, the status-bar notices and
// double-clicks, on installations made in temporary folders.
#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/mainwindow/listpainter.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/querymodel.h"
#include "gui/system/shell.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"
#include "support/gui/browsefixture.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace tallyvane;
using namespace tallyvane::test;

namespace {

// Converts the query's statement from std::string so that QCOMPARE can set it against
// QStringLiteral expectations; the text is whatever the main window last built for that kind.
QString statementOf(InventoryKind kind) {
    return QString::fromStdString(test::mainWindow()->query(kind).statement());
}

// Counts the opens of a kind's query.
class OpenCounter {
public:
    // Holds a reference to the main window's query for the kind, so the query must outlive the
    // counter. The listener adds the bool comparison, which is 1 for an Opened event and 0 for any
    // other, so only opens are counted.
    explicit OpenCounter(InventoryKind kind) : query_(test::mainWindow()->query(kind)) {
        id_ = query_.addListener([this](QueryEvent e) { opens += e == QueryEvent::Opened; });
    }
    // Removing the listener by the id that addListener returned keeps the query from calling back
    // into a destroyed counter. In every slot the counter is declared after the BrowseSetup, so it
    // is destroyed first, while the query still exists.
    ~OpenCounter() { query_.removeListener(id_); }
    // Counts only opens after construction: the open done by pickAndScan before the counter exists
    // is not included.
    int opens = 0;

private:
    // A reference member, so the counter cannot be reassigned to another query.
    Query& query_;
    Query::ListenerId id_;
};

// The colour in the middle of a list row (from 0), right of the texts.
QColor rowColour(InventoryKind kind, int row) {
    // Column 0 is 500 pixels wide (checked in theListsShowTheQuery), so the sample point 450
    // pixels from the cell's left edge stays inside that column yet lies to the right of the short
    // file names.
    gui::DataGrid* list = tabOf(kind).list;
    // Grabs what the viewport actually painted; the window must be exposed first (see rowColours),
    // or the image holds no real rows.
    const QImage image = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    // A row outside the viewport would give a point outside the image, and pixelColor then returns
    // an invalid colour, so only rows on screen can be sampled.
    return image.pixelColor(cell.left() + 450, cell.center().y());
}

} // namespace

// Each slot builds its own BrowseSetup, so no state carries from one slot to the next. QTest runs
// the slots in the order they are declared, and each _data slot supplies rows to the slot of the
// same name.
class BrowseTest : public QObject {
    Q_OBJECT

private slots:
    // Every keystroke reruns the query once with the text typed so far, in capitals.
    void typingABCRerunsTheQueryPerLetter() {
        test::BrowseSetup setup;
        // After this the list for M holds six rows, which is why every count below is out of 6.
        setup.pickAndScan(M);
        OpenCounter counter(M);
        // Each step holds the key pressed, the edit text expected after it, the "shown/found"
        // count and the names left. The lowercase 'b' appearing as "AB" shows that the edit turns
        // letters into capitals.
        const struct {
            char key;
            const char* shown;
            const char* count;
            QStringList names;
        } steps[] = {
            {'a', "A", "4/6", {"ABC_Turm.3dm", "Dach.3dm", "Haus_01.3dm", "xabcy.3dm"}},
            {'b', "AB", "2/6", {"ABC_Turm.3dm", "xabcy.3dm"}},
            {'C', "ABC", "2/6", {"ABC_Turm.3dm", "xabcy.3dm"}},
        };
        // Raised by exactly one per key, so a key that reran the query twice, or not at all, fails
        // the next comparison.
        int expectedOpens = 0;
        for (const auto& step : steps) {
            QTest::keyClick(tabOf(M).nameFilterEdit, step.key);
            ++expectedOpens;
            QCOMPARE(counter.opens, expectedOpens);
            QCOMPARE(tabOf(M).nameFilterEdit->text(), QString::fromLatin1(step.shown));
            QCOMPARE(statementOf(M),
                     QStringLiteral("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%%1%\" "
                                    "ORDER BY Modelname")
                         .arg(QString::fromLatin1(step.shown)));
            QCOMPARE(tabOf(M).countLabel->text(), QString::fromLatin1(step.count));
            QCOMPARE(test::listColumn(M), step.names);
            // recNo counts from 1: after every rerun the query stands on its first record, and the
            // hidden name field shows that record's name.
            QCOMPARE(test::mainWindow()->query(M).recNo(), std::size_t{1});
            QCOMPARE(tabOf(M).rowNameField->text(), step.names.first());
        }
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // The edits turn letters into the capitals the query compares with; "ß" has no
    // single-character capital and stays.
    void theEditsHoldCapitalsOfTheProgramsOwnMapping_data() {
        // Each row gives the text typed and the capitals the path edit must then hold.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("umlauts") << QStringLiteral("äöü é") << QStringLiteral("ÄÖÜ É");
        // Every other letter turns into its capital, but "ß" stays as typed inside the otherwise
        // capital word.
        QTest::newRow("sharp s") << QStringLiteral("straße") << QStringLiteral("STRAßE");
        QTest::newRow("digits and signs") << QStringLiteral("a_1%") << QStringLiteral("A_1%");
    }
    void theEditsHoldCapitalsOfTheProgramsOwnMapping() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        test::BrowseSetup setup;
        setup.pickAndScan(L);
        test::typeText(tabOf(L).pathFilterEdit, typed);
        QCOMPARE(tabOf(L).pathFilterEdit->text(), shown);
        // Only contains is checked, because the statement also holds the SELECT and ORDER BY parts
        // around the Directory condition.
        QVERIFY(statementOf(L).contains("UPPER(Directory) LIKE \"%" + shown + "%\""));
    }

    // The category is an index into the category selector, and pathOrder clicks the path sort
    // before any filter is set.
    void filtersOnTheModelsTab_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("pathOrder");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("names");
        // Spaces alone add no WHERE clause, and with no active filter the count shows the total
        // alone, "6", without a slash.
        QTest::newRow("only spaces")
            << "   " << 0 << false << "SELECT * FROM Models ORDER BY Modelname"
            << "6" << QStringList{"ABC_Turm.3dm", "Boot.3dm",   "Dach.3dm",
                                  "Haus_01.3dm",  "Kirche.3dm", "xabcy.3dm"};
        QTest::newRow("Gleisobjekte Wasserwege")
            << "" << 5 << false
            << "SELECT * FROM Models WHERE upper(Path) LIKE \"%GLEISOBJEKTE/SONSTIGES%\" ORDER BY "
               "Modelname"
            << "1/6" << QStringList{"Boot.3dm"};
        // " h " is trimmed to "H". Category 7 adds the path condition joined by a lowercase "and".
        // Ordered by path, Kirche (Resourcen/Immobilien) comes before Haus_01
        // (Resourcen/Immobilien/Haus), since the shorter path sorts first.
        QTest::newRow("Immobilien and a name, by path")
            << " h " << 7 << true
            << "SELECT * FROM Models WHERE upper(Path) LIKE \"%IMMOBILIEN%\" and "
               "UPPER(Modelname) LIKE \"%H%\" ORDER BY Path"
            << "2/6" << QStringList{"Kirche.3dm", "Haus_01.3dm"};
        QTest::newRow("nothing matches")
            << "zz" << 0 << false
            << "SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%ZZ%\" ORDER BY Modelname"
            << "0/6" << QStringList{};
        // In LIKE, "_" matches any single character, so "%A_C%" matches the "ABC" in ABC_Turm and
        // the "abc" in xabcy; it is not read as a literal underscore.
        QTest::newRow("underscore") << "a_c" << 0 << false
                                    << "SELECT * FROM Models WHERE UPPER(Modelname) LIKE "
                                       "\"%A_C%\" ORDER BY Modelname"
                                    << "2/6" << QStringList{"ABC_Turm.3dm", "xabcy.3dm"};
    }
    void filtersOnTheModelsTab() {
        QFETCH(QString, typed);
        QFETCH(int, category);
        QFETCH(bool, pathOrder);
        QFETCH(QString, statement);
        QFETCH(QString, count);
        QFETCH(QStringList, names);
        test::BrowseSetup setup;
        setup.pickAndScan(M);
        if (pathOrder) {
            // Clicked before the filter so that the ORDER BY of the statement already reads Path
            // when the filter reruns the query.
            QTest::mouseClick(tabOf(M).sortByPath, Qt::LeftButton);
        }
        // Setting the index from code is enough to rerun the query, as the changed statement
        // shows; the comparison is made before any name is typed.
        tabOf(M).categorySelector->setCurrentIndex(category);
        QTest::keyClicks(tabOf(M).nameFilterEdit, typed);
        // Path categories hold the system's own folder separator.
        QCOMPARE(statementOf(M), QDir::toNativeSeparators(statement));
        QCOMPARE(tabOf(M).countLabel->text(), count);
        QCOMPARE(test::listColumn(M), names);
    }

    // The clear button empties the name filter only: a selected category keeps the filter
    // active, so the count shows the shown rows over the found ones.
    void theClearButtonKeepsTheCategory() {
        test::BrowseSetup setup;
        setup.pickAndScan(T);
        // Index 9 on T selects a category that leaves two of the texture rows, so every count from
        // here on is out of 2.
        tabOf(T).categorySelector->setCurrentIndex(9);
        QTest::keyClicks(tabOf(T).nameFilterEdit, "png");
        // "1/2" means one row is shown and two are found.
        QCOMPARE(tabOf(T).countLabel->text(), QStringLiteral("1/2"));
        QTest::mouseClick(tabOf(T).clearNameButton, Qt::LeftButton);
        QCOMPARE(tabOf(T).nameFilterEdit->text(), QString());
        QCOMPARE(tabOf(T).categorySelector->currentIndex(), 9);
        // Only the name is cleared: category 9 still filters, so the count keeps its "x/2" form.
        QCOMPARE(tabOf(T).countLabel->text(), QStringLiteral("2/2"));
        tabOf(T).categorySelector->setCurrentIndex(0);
        // With category 0 and an empty name no filter is left, and the count drops the slash.
        QCOMPARE(tabOf(T).countLabel->text(), QStringLiteral("2"));
    }

    // The documents, scripts and GBS tabs filter on the name and the folder; each clear
    // button empties its own edit.
    void nameAndPathFiltersAndTheirClearButtons() {
        test::BrowseSetup setup;
        setup.pickAndScan(D);
        QTest::keyClicks(tabOf(D).nameFilterEdit, "hand");
        QTest::keyClicks(tabOf(D).pathFilterEdit, "anleitung");
        // The statement for D joins its conditions with " AND " and has two spaces on each side,
        // unlike the " and " on M; the comparison is exact, so that spacing is part of what is
        // checked.
        QCOMPARE(statementOf(D), QStringLiteral("SELECT * FROM Models WHERE UPPER(Docname) LIKE "
                                                "\"%HAND%\"  AND  UPPER(Directory) LIKE "
                                                "\"%ANLEITUNG%\" ORDER BY Docname"));
        QCOMPARE(tabOf(D).countLabel->text(), QStringLiteral("1/3"));
        QTest::mouseClick(tabOf(D).clearNameButton, Qt::LeftButton);
        // Clearing the name rebuilds the statement from the path filter alone, so the double
        // spaces disappear with the AND.
        QCOMPARE(statementOf(D), QStringLiteral("SELECT * FROM Models WHERE UPPER(Directory) "
                                                "LIKE \"%ANLEITUNG%\" ORDER BY Docname"));
        QCOMPARE(tabOf(D).countLabel->text(), QStringLiteral("2/3"));
        QCOMPARE(tabOf(D).pathFilterEdit->text(), QStringLiteral("ANLEITUNG"));
        QTest::mouseClick(tabOf(D).clearPathButton, Qt::LeftButton);
        QCOMPARE(statementOf(D), QStringLiteral("SELECT * FROM Models ORDER BY Docname"));
        QCOMPARE(tabOf(D).countLabel->text(), QStringLiteral("3"));
    }

    // A double quote breaks the statement: the error box on every keystroke, an empty
    // list, the count label unchanged; taking the quote out brings the list back.
    void aDoubleQuoteShowsTheErrorBoxUntilItIsRemoved() {
        test::BrowseSetup setup;
        setup.pickAndScan(M);
        // Each key typed into the edit reruns the query, so each one that leaves the statement
        // broken adds one error.
        QLineEdit* edit = tabOf(M).nameFilterEdit;
        QTest::keyClicks(edit, "a");
        QCOMPARE(tabOf(M).countLabel->text(), QStringLiteral("4/6"));
        QStringList& errors = setup.fixture().errors;

        // The quote closes the LIKE string early. After '"' the text is A" and the parser stops at
        // the '%' that follows; after 'b' the text is A"B and it stops at B. The column stays 54
        // because the quote sits at the same place both times.
        QTest::keyClicks(edit, "\"b");
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors[0], QStringLiteral(" syntax error at line : 1, Column: 54, token: %"));
        QCOMPARE(errors[1], QStringLiteral(" syntax error at line : 1, Column: 54, token: B"));
        // errorBoxText adds a closing full stop to the engine's message.
        QCOMPARE(gui::errorBoxText(errors[1]),
                 QStringLiteral(" syntax error at line : 1, Column: 54, token: B."));
        QCOMPARE(test::listRows(M), 0);
        QVERIFY(!test::mainWindow()->query(M).isOpen());
        // The count label keeps the value of the last run that worked, 4/6, while the failed query
        // stays closed.
        QCOMPARE(tabOf(M).countLabel->text(), QStringLiteral("4/6"));

        // The first backspace takes away B, but A" still breaks the statement, so a third error is
        // added. The second backspace takes away the quote, and no error follows.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(errors.size(), 3);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(errors.size(), 3);
        QCOMPARE(test::listRows(M), 4);
        QCOMPARE(tabOf(M).countLabel->text(), QStringLiteral("4/6"));
        // After the rerun that works again, row 0 of the list is current, as after any other
        // filter.
        QCOMPARE(tabOf(M).list->currentIndex().row(), 0);

        // Two quotes side by side are no error: the list is just empty.
        QTest::keyClicks(edit, "\"\"");
        QCOMPARE(errors.size(), 4);
        QCOMPARE(test::listRows(M), 0);
        QCOMPARE(tabOf(M).countLabel->text(), QStringLiteral("0/6"));
    }

    // A sort option shows the wait window with the sorting text, reorders the list with
    // row 1 current; the checked option does nothing.
    void aSortOptionSortsBehindTheWaitWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("ENG") << "ENG"
                             << "Please wait... | Sorting the data...";
        QTest::newRow("GER") << "GER"
                             << "Bitte warten... | Sortieren der Daten...";
        QTest::newRow("FRA") << "FRA"
                             << "Veuillez patienter... | Trier les données...";
    }
    void aSortOptionSortsBehindTheWaitWindow() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        // The settings are lines of the form Key=Value, each ended by CRLF.
        test::BrowseSetup setup("Language=" + language.toStdString() + "\r\n");
        setup.pickAndScan(G);
        setup.pickAndScan(M);
        // Counts the times the wait window is shown and collects its text each time it is hidden.
        test::WindowWatch wait(test::mainWindow()->scanWaitWindow());
        // Moving to record 4 first makes the later reset to record 1 by the sort visible.
        test::mainWindow()->query(M).moveTo(4);
        QTest::mouseClick(tabOf(M).sortByPath, Qt::LeftButton);
        QCOMPARE(wait.shown, 1);
        QCOMPARE(wait.textsWhenHidden, QStringList{text});
        QCOMPARE(statementOf(M), QStringLiteral("SELECT * FROM Models ORDER BY Path"));
        const QStringList paths = test::listColumn(M, 1);
        QVERIFY(std::is_sorted(paths.begin(), paths.end()));
        // "Resourcen" is the shortest path, so it sorts first.
        QCOMPARE(paths.first(), QStringLiteral("Resourcen"));
        QCOMPARE(test::mainWindow()->query(M).recNo(), std::size_t{1});
        QCOMPARE(tabOf(M).list->currentIndex().row(), 0);
        QCOMPARE(statementOf(G), QStringLiteral("SELECT * FROM Models ORDER BY Docname"));

        // Clicking the option already checked shows no wait window and reruns nothing, so the
        // count stays at 1.
        QTest::mouseClick(tabOf(M).sortByPath, Qt::LeftButton);
        QCOMPARE(wait.shown, 1);
        QTest::mouseClick(tabOf(M).sortByName, Qt::LeftButton);
        QCOMPARE(wait.shown, 2);
        QCOMPARE(statementOf(M), QStringLiteral("SELECT * FROM Models ORDER BY Modelname"));
    }

    // A rerun that fails inside the sort shows the error; the wait window does not stay.
    void aFailedSortDoesNotLeaveTheWaitWindow() {
        test::BrowseSetup setup;
        setup.pickAndScan(D);
        // The quote leaves D's query failing before the sort is clicked.
        QTest::keyClicks(tabOf(D).nameFilterEdit, "\"x");
        // Taken after typing, because each of those keystrokes already added errors.
        const int errors = static_cast<int>(setup.fixture().errors.size());
        QTest::mouseClick(tabOf(D).sortByPath, Qt::LeftButton);
        // The sort's rerun fails once more, which adds exactly one error.
        QCOMPARE(setup.fixture().errors.size(), errors + 1);
        QVERIFY(!test::mainWindow()->scanWaitWindow()->isVisible());
    }

    // The lists read the query: two columns with the language's titles, the hidden simple
    // list every field with fixed titles, both with the same rows in the same order;
    // nothing is editable and no row has a widget of its own.
    void theListsShowTheQuery() {
        test::BrowseSetup setup("Language=GER\r\n");
        setup.pickAndScan(M);
        QTest::keyClicks(tabOf(M).nameFilterEdit, "h");
        gui::DataGrid* list = tabOf(M).list;
        // The list's model must be a QueryModel that reads the very query object of the main
        // window, not a copy of its rows.
        auto* model = qobject_cast<gui::QueryModel*>(list->model());
        QVERIFY(model != nullptr);
        QCOMPARE(&model->query(), &test::mainWindow()->query(M));
        QCOMPARE(model->columnCount(), 2);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Modelldateiname (3dm)"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ressourcenpfad"));
        // Column 0 is fixed at 500 pixels, which is also what rowColour relies on.
        QCOMPARE(list->columnWidth(0), 500);
        QCOMPARE(list->columnWidth(1), 496);
        QCOMPARE(list->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(list->indexWidget(model->index(0, 0)) == nullptr);
        // With "h" typed, three names are left, ordered by name.
        QCOMPARE(test::listColumn(M), (QStringList{"Dach.3dm", "Haus_01.3dm", "Kirche.3dm"}));
        QCOMPARE(test::listColumn(M, 1),
                 nativePaths({"Resourcen", "Resourcen/Immobilien/Haus", "Resourcen/Immobilien"}));

        // A second model, owned by the hidden export list, carries every field: four columns for M
        // and three for D.
        gui::QueryModel* rows = test::mainWindow()->rowSource(M);
        QCOMPARE(rows->parent(), tabOf(M).exportList);
        QVERIFY(tabOf(M).exportList->isHidden());
        QCOMPARE(rows->columnCount(), 4);
        QStringList titles;
        for (int c = 0; c < 4; ++c) {
            titles << rows->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(tabOf(M).exportList->columnWidth(c), 500);
        }
        QCOMPARE(titles, (QStringList{"Model name", "Resource path", "Directory", "Link"}));
        QCOMPARE(rows->rowCount(), 3);
        // The expected Directory value ends with a separator, so the row's folder carries a
        // trailing slash.
        const auto haus = setup.installation(17) / "Resourcen/Immobilien/Haus/";
        QCOMPARE(rows->text(1, 0), QStringLiteral("Haus_01.3dm"));
        QCOMPARE(rows->text(1, 2), nativePath(haus));
        QCOMPARE(test::mainWindow()->rowSource(D)->columnCount(), 3);
        QCOMPARE(test::mainWindow()->rowSource(D)->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Document name"));
    }

    // Selecting a row moves the query's current row, and the other way round; the hidden
    // model-name edit follows.
    void theSelectionAndTheQueryMoveTogether() {
        test::BrowseSetup setup;
        setup.pickAndScan(M);
        gui::DataGrid* list = tabOf(M).list;
        // Row 2 from 0 is record 3, since recNo counts from 1.
        const QPoint third = list->visualRect(list->model()->index(2, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(test::mainWindow()->query(M).recNo(), std::size_t{3});
        QCOMPARE(tabOf(M).rowNameField->text(), QStringLiteral("Dach.3dm"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(test::mainWindow()->query(M).recNo(), std::size_t{4});
        // Moving the query from code moves the list's current row and selection to row 5.
        test::mainWindow()->query(M).moveTo(6);
        QCOMPARE(list->currentIndex().row(), 5);
        QVERIFY(list->selectionModel()->isRowSelected(5));
        QCOMPARE(tabOf(M).rowNameField->text(), QStringLiteral("xabcy.3dm"));
    }

    // A filter that takes away rows, the selected one among them, or brings them back
    // starts the list again at its first row, selected alone, with the query there too.
    void aFilterStartsTheListAgainAtTheFirstRow() {
        test::BrowseSetup setup;
        setup.pickAndScan(M);
        gui::DataGrid* list = tabOf(M).list;
        const struct {
            int selectRow;
            const char* filter;
            int rows;
        } steps[] = {{5, "a", 4}, {3, "ab", 2}, {1, "", 6}, {0, "zz", 0}, {-1, "h", 3}};
        for (const auto& step : steps) {
            if (step.selectRow >= 0) {
                // recNo is the row plus 1, so row 5 is record 6.
                test::mainWindow()->query(M).moveTo(static_cast<std::size_t>(step.selectRow) + 1);
                QCOMPARE(list->currentIndex().row(), step.selectRow);
            }
            // setText applies the whole filter at once, with no rerun per letter.
            tabOf(M).nameFilterEdit->setText(QString::fromLatin1(step.filter));
            QCOMPARE(test::listRows(M), step.rows);
            // Checks the rows the view itself holds, in case the view lags behind the model.
            QCOMPARE(list->verticalHeader()->count(), step.rows); // what the view keeps
            const auto selected = list->selectionModel()->selectedRows();
            if (step.rows == 0) {
                QVERIFY(!list->currentIndex().isValid());
                QVERIFY(selected.isEmpty());
                continue;
            }
            QCOMPARE(test::mainWindow()->query(M).recNo(), std::size_t{1});
            QCOMPARE(list->currentIndex().row(), 0);
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.first().row(), 0);
            QCOMPARE(list->verticalScrollBar()->value(), 0);
        }
    }

    // Rows by their place in the result: light blue on odd ones when UseRowScreenColors is
    // 1, white otherwise; the selected row grey-blue whatever its place. The colours
    // restart at row 1 after a filter.
    void rowColours_data() {
        // Row "2" shows that only the value 1 turns on the light blue; 0 and any other value give
        // white.
        QTest::addColumn<int>("screenColours");
        QTest::addColumn<QColor>("odd");
        QTest::newRow("1") << 1 << QColor(0xE6, 0xF1, 0xFF);
        QTest::newRow("0") << 0 << QColor(Qt::white);
        QTest::newRow("2") << 2 << QColor(Qt::white);
    }
    void rowColours() {
        QFETCH(int, screenColours);
        QFETCH(QColor, odd);
        test::BrowseSetup setup(
            "Language=ENG\r\nUseRowScreenColors=" + std::to_string(screenColours) + "\r\n");
        setup.pickAndScan(M);
        // Without an exposed window the grab would hold no painted rows.
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        const QColor selected(0xB8, 0xC9, 0xDA);
        test::mainWindow()->query(M).moveTo(4);
        // Rows 0, 2 and 4 are records 1, 3 and 5, the odd places. Row 3 is record 4, selected by
        // moveTo(4), so it takes the selection colour instead.
        const QList<QColor> expected = {odd, Qt::white, odd, selected, odd, Qt::white};
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(rowColour(M, row), expected[row]);
        }
        // Category 7 leaves three rows, and their colours count again from record 1.
        tabOf(M).categorySelector->setCurrentIndex(7);
        QCOMPARE(test::listRows(M), 3);
        test::mainWindow()->query(M).moveTo(2);
        QCOMPARE(rowColour(M, 0), odd);
        // moveTo(2) selects row 1, which takes the selection colour; rows 0 and 2 are records 1
        // and 3 and keep the odd colour.
        QCOMPARE(rowColour(M, 1), selected);
        QCOMPARE(rowColour(M, 2), odd);
    }

    void theSelectedRowIsBoldWhateverItsPlace() {
        // Records 1 and 2 cover one odd and one even place, and settings 0 and 1 cover the setting
        // off and on.
        for (std::size_t recNo : {1u, 2u}) {
            for (int setting : {0, 1}) {
                // Selected: the selection colour and bold, whatever the place and the setting; not
                // selected, never bold.
                const gui::RowLook look = gui::rowLook(recNo, true, setting);
                QCOMPARE(look.background, gui::selectedRowColour());
                QVERIFY(look.bold);
                QVERIFY(!gui::rowLook(recNo, false, setting).bold);
            }
        }
    }

    // The list of the tab now shown takes the focus, so the arrow keys move through it at
    // once; nothing is rerun.
    void aTabChangeFocusesItsList() {
        test::BrowseSetup setup;
        setup.pickAndScan(D);
        setup.pickAndScan(M);
        OpenCounter documents(D);
        OpenCounter models(M);
        // Changing tab gives the focus to that tab's list, so a key pressed next goes straight to
        // it.
        showTabOf(D);
        QCOMPARE(test::mainWindow()->focusWidget(), static_cast<QWidget*>(tabOf(D).list));
        QTest::keyClick(tabOf(D).list, Qt::Key_Down);
        // One Down from record 1 gives record 2.
        QCOMPARE(test::mainWindow()->query(D).recNo(), std::size_t{2});
        for (InventoryKind kind : {T, L, G, M}) {
            showTabOf(kind);
            QCOMPARE(test::mainWindow()->focusWidget(), static_cast<QWidget*>(tabOf(kind).list));
        }
        // Changing tabs must not reopen any query, and D keeps its record through all the changes.
        QCOMPARE(documents.opens + models.opens, 0);
        QCOMPARE(test::mainWindow()->query(D).recNo(), std::size_t{2});
    }

    // The notices rotate through six steps, one per tick of noticeTimer.
    void theStatusBarNotices_data() {
        QTest::addColumn<QString>("settings");
        // Each entry is the text expected in panel 1 after one more tick. An entry starting with
        // "*" only has to appear inside the notice, together with the program's web address.
        QTest::addColumn<QStringList>("panel"); // after ticks 1 ... 7; "*" any notice
        // The step is expected after seven ticks. Six steps go round once, so the seventh tick is
        // back at step 1; with ShowInfo=0 the step stays at 0.
        QTest::addColumn<int>("stepAfter");
        QTest::newRow("English") << "Language=ENG\r\nShowInfo=1\r\n"
                                 << QStringList{"  ", "", "*Visit", "", "*tools", "", "  "} << 1;
        QTest::newRow("German") << "Language=GER\r\n"
                                << QStringList{"  ", "", "*Besuchen", "", "*Werkzeuge", "", "  "}
                                << 1;
        QTest::newRow("French leaves the panel")
            << "Language=FRA\r\n"
            << QStringList{"x", "x", "x", "x", "x", "x", "x"} << 1;
        // With ShowInfo=0 the panel is never written, so the "x" set at the start stays.
        QTest::newRow("ShowInfo 0") << "Language=ENG\r\nShowInfo=0\r\n"
                                    << QStringList{"x", "x", "x", "x", "x", "x", "x"} << 0;
    }
    void theStatusBarNotices() {
        QFETCH(QString, settings);
        QFETCH(QStringList, panel);
        QFETCH(int, stepAfter);
        test::BrowseSetup setup(settings.toStdString());
        QVERIFY(test::mainWindow()->noticeTimer()->isActive());
        // 30000 ms, one notice step every 30 seconds.
        QCOMPARE(test::mainWindow()->noticeTimer()->interval(), 30000);
        // The panel starts as "x", so a tick that writes nothing shows up as an unchanged "x".
        test::mainWindow()->setPanelText(1, QStringLiteral("x"));
        for (const QString& expected : panel) {
            // The tick handler is called directly, so the test does not wait for the timer.
            test::mainWindow()->onNoticeTimer();
            const QString shown = test::mainWindow()->panelText(1);
            if (expected.startsWith('*')) {
                QVERIFY2(shown.contains(expected.mid(1)), qPrintable(shown));
                QVERIFY2(shown.contains(QStringLiteral("tallyvane.example")), qPrintable(shown));
            } else {
                QCOMPARE(shown, expected);
            }
        }
        QCOMPARE(test::mainWindow()->noticeStep(), stepAfter);
    }

    // A double-click on a documents, scripts or GBS list shows the open wait window and
    // hands the current row's file to the system.
    void aDoubleClickOpensTheFile_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<InventoryKind>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        // Row 1 on D is Info.pdf, the second document in name order.
        QTest::newRow("GER documents")
            << "GER" << D << 1 << "Resourcen/Immobilien/Info.pdf"
            << "Bitte warten... | Öffnen der Dokumentation im Standardanzeigeprogramm...";
        QTest::newRow("FRA scripts")
            << "FRA" << L << 0 << "Lua/Start.lua"
            << "Veuillez patienter... | Ouverture du fichier de script LUA dans votre éditeur "
               "par défaut...";
        QTest::newRow("ENG GBS") << "ENG" << G << 0 << "Gbs/Bahnhof.gbs"
                                 << "Please wait... | Opening the GBS-file in your default "
                                    "editor...";
    }
    void aDoubleClickOpensTheFile() {
        QFETCH(QString, language);
        QFETCH(InventoryKind, kind);
        QFETCH(int, row);
        QFETCH(QString, file);
        QFETCH(QString, text);
        test::BrowseSetup setup("Language=" + language.toStdString() + "\r\n");
        setup.pickAndScan(kind);
        // Watches the open wait window, not the scan wait window used for sorting.
        test::WindowWatch wait(test::mainWindow()->openWaitWindow());
        doubleClickRow(kind, row);
        QCOMPARE(wait.shown, 1);
        QCOMPARE(wait.textsWhenHidden, QStringList{text});
        QVERIFY(!test::mainWindow()->openWaitWindow()->isVisible());
        // Holds each file URL handed to the system.
        auto& opened = setup.fixture().opened;
        QCOMPARE(opened.size(), std::size_t{1});
        QCOMPARE(opened[0], fileUrl(setup.installation(17) / file.toStdString()));
        // A file that opens brings up no message box.
        QVERIFY(setup.fixture().modalWindows.isEmpty());
    }

    // A file that is gone is not handed over, and one the system does not take (no
    // program for it) is: either way, after the wait window, a message in the interface
    // language names the file and says it could not be opened.
    void aFileThatCannotBeOpenedIsReported_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<InventoryKind>("kind");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("ENG documents, file gone") << "ENG" << D << true << "Anleitung/Handbuch.pdf"
                                                  << "The file \"%1\" could not be opened.";
        QTest::newRow("GER scripts, no program")
            << "GER" << L << false << "Lua/Start.lua"
            << "Die Datei \"%1\" konnte nicht geöffnet werden.";
        QTest::newRow("FRA GBS, file gone") << "FRA" << G << true << "Gbs/Bahnhof.gbs"
                                            << "Le fichier \"%1\" n'a pas pu être ouvert.";
    }
    void aFileThatCannotBeOpenedIsReported() {
        QFETCH(QString, language);
        QFETCH(InventoryKind, kind);
        QFETCH(bool, gone);
        QFETCH(QString, file);
        QFETCH(QString, message);
        test::BrowseSetup setup("Language=" + language.toStdString() + "\r\n");
        setup.pickAndScan(kind);
        const auto path = setup.installation(17) / file.toStdString();
        // A deleted file is never handed over. Otherwise the fixture makes the system refuse the
        // file, which then is handed over.
        if (gone) {
            std::filesystem::remove(path);
        } else {
            setup.fixture().shellTakesFiles = false;
        }
        test::WindowWatch wait(test::mainWindow()->openWaitWindow());
        QString shown;
        QString caption;
        bool waitHidden = false;
        // Runs while the message box is modal: it records the text and the title, and whether the
        // wait window was already hidden by then.
        setup.fixture().answer = [&](QDialog* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box != nullptr);
            shown = box->text();
            caption = box->windowTitle();
            waitHidden = !test::mainWindow()->openWaitWindow()->isVisible();
        };
        doubleClickRow(kind, 0);
        QCOMPARE(wait.shown, 1);
        // Depends on the platform. Where the system reports the failure itself, the file is handed
        // over once and the program shows nothing, so the rest of the checks do not apply.
        if (gui::systemReportsOpenFailures()) {
            // The system says itself that it cannot open the file: the program hands it
            // over all the same and says nothing.
            QVERIFY(setup.fixture().modalWindows.isEmpty());
            QCOMPARE(setup.fixture().opened.size(), std::size_t{1});
            return;
        }
        QVERIFY(waitHidden);
        QCOMPARE(setup.fixture().modalWindows, QStringList{"NotOpened"});
        // The message names the file by its full native path.
        QCOMPARE(shown, message.arg(QString::fromStdString(path.string())));
        QCOMPARE(caption, QStringLiteral("Tallyvane"));
        // A deleted file is not handed over; a refused one is handed over once.
        QCOMPARE(setup.fixture().opened.size(), gone ? std::size_t{0} : std::size_t{1});
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // An empty list does nothing; a filter that leaves no row hands nothing over.
    void aDoubleClickOnAnEmptyListDoesNothing() {
        test::BrowseSetup setup;
        test::WindowWatch wait(test::mainWindow()->openWaitWindow());
        // Picking a version without scanning leaves the list empty, so the double-click at the top
        // of the list hits no row.
        setup.pickVersion(D, 17);
        QTest::mouseDClick(tabOf(D).list->viewport(), Qt::LeftButton, {}, QPoint(50, 5));
        setup.pickVersion(M, 17);
        QTest::mouseDClick(tabOf(M).list->viewport(), Qt::LeftButton, {}, QPoint(50, 5));
        QCOMPARE(wait.shown, 0);
        QVERIFY(setup.fixture().modalWindows.isEmpty());

        // After the scan, "zz" leaves no row. The wait window still shows once, but no file is
        // handed over and no error follows.
        setup.clickScan(D);
        QTest::keyClicks(tabOf(D).nameFilterEdit, "zz");
        QTest::mouseDClick(tabOf(D).list->viewport(), Qt::LeftButton, {}, QPoint(50, 5));
        QCOMPARE(wait.shown, 1);
        QVERIFY(setup.fixture().opened.empty());
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // On the models and textures tabs a double-click opens the information window, also
    // from the model's display name.
    void aDoubleClickOnModelsOrTexturesOpensTheInformationWindow() {
        test::BrowseSetup setup;
        setup.pickAndScan(M);
        // Row 2 is record 3, and the double-click also makes it the current record.
        doubleClickRow(M, 2);
        QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm5M"});
        QCOMPARE(test::mainWindow()->query(M).recNo(), std::size_t{3});
        // A double-click on the display name of the current model opens the same information
        // window again.
        QTest::mouseDClick(tabOf(M).previewName, Qt::LeftButton);
        QCOMPARE(setup.fixture().modalWindows, (QStringList{"TForm5M", "TForm5M"}));
        setup.pickAndScan(T);
        // The texture tab opens its own information window, and neither tab hands any file to the
        // system.
        doubleClickRow(T, 0);
        QCOMPARE(setup.fixture().modalWindows, (QStringList{"TForm5M", "TForm5M", "TForm5T"}));
        QVERIFY(setup.fixture().opened.empty());
    }
};

// Q_OBJECT is declared in this .cpp file, so the moc output included below is needed for the slots
// to link.
QTEST_MAIN(BrowseTest)
#include "browse_test.moc"
