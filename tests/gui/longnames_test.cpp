// Long names: list cells keep their fixed widths and end a cut text with "…", showing the
// whole text as the cell's tooltip; the preview name breaks long words, is cut with "…"
// where its area ends and shows the whole name as its tooltip.
#include "app/hints.h"
#include "app/mainwindow.h"
#include "app/namelabel.h"
#include "app/widgets.h"
#include "browse/listpainter.h"
#include "browsefixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

using namespace tallyvane;
using namespace tallyvane::test;

namespace {

const QString kLongName = QStringLiteral("Sehr_langer_Modellname_") +
                          QString(140, QLatin1Char('x')) + QStringLiteral("_Ende.dds");
const QString kLongFolder = QStringLiteral("Ein_sehr_tief_verschachtelter_Ordner_mit_langem_"
                                           "Namen_fuer_die_Texturen_des_Bahnhofs_Nord");

// The tooltip shown after the pointer rested on the point of a widget; empty when none.
QString toolTipAt(QWidget* widget, QPoint at) {
    QToolTip::hideText();
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) {
        QTest::qWait(20);
    }
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    for (int i = 0; i < 10 && !QToolTip::isVisible(); ++i) {
        QTest::qWait(20);
    }
    // The balloon holds the name in lines that fit it.
    if (!QToolTip::isVisible()) {
        return {};
    }
    const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (QFontMetrics(QFont(QStringLiteral("Tahoma"), 8)).horizontalAdvance(line) >
            gui::HintStyle::kMaxWidth) {
            qWarning("a balloon line wider than the balloon: %s", qPrintable(line));
            return {};
        }
    }
    return lines.join(QString());
}

QPoint cellCentre(InventoryKind kind, int row, int column) {
    gui::DataGrid* list = tabOf(kind).list;
    return list->visualRect(list->model()->index(row, column)).center();
}

} // namespace

class LongNamesTest : public QObject {
    Q_OBJECT

private slots:
    void cellTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short name") << "Ziegel_rot.dds" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("170 characters, no blanks") << kLongName << false;
        QTest::newRow("long path with blanks")
            << QStringLiteral("Resourcen\\Gleisobjekte Gleise\\") + kLongFolder + "\\" + kLongFolder
            << false;
    }
    void cellTexts() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        const QFont font = QApplication::font();
        const int width = 496 - 4;
        const QString shown = gui::cellText(text, font, width);
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= width);
        if (whole) {
            QCOMPARE(shown, text);
        } else {
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            QVERIFY(text.startsWith(shown.chopped(1)));
            QVERIFY(shown.size() > 20);
        }
        // A text exactly as wide as the cell is not cut.
        QCOMPARE(gui::cellText(text, font, QFontMetrics(font).horizontalAdvance(text)), text);
    }

    void nameLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << "Wohnhaus" << true << 1;
        QTest::newRow("broken at blanks") << "Bahnhof mit zwei Gleisen und Vordach" << true << 2;
        QTest::newRow("170 characters without blanks") << kLongName << false << 0;
    }
    void nameLines() {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        QFETCH(int, lines);
        QFont font = QApplication::font();
        font.setBold(true);
        const QSize area(200, 42);
        const QStringList shown = gui::wrappedLines(name, font, area);
        const int room = area.height() / QFontMetrics(font).lineSpacing();
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.size() <= room);
        for (const QString& line : shown) {
            QVERIFY2(QFontMetrics(font).horizontalAdvance(line.trimmed()) <= area.width(),
                     qPrintable(line));
        }
        const QString joined = shown.join(QString());
        if (whole) {
            QCOMPARE(joined, name);
            QCOMPARE(shown.size(), lines);
        } else {
            // Every line that fits is used; the last ends with "…".
            QCOMPARE(shown.size(), room);
            QVERIFY(joined.endsWith(QChar(0x2026)));
            QVERIFY(name.startsWith(joined.chopped(1)));
        }
    }

    // On the real list: fixed column widths; a cut cell shows its whole text as tooltip,
    // a whole one none. The texture preview shows the long name broken and cut, and the
    // whole name as its tooltip.
    void theListAndThePreviewShowLongNames() {
        const std::string longFile =
            "Resourcen/" + kLongFolder.toStdString() + "/" + kLongName.toStdString();
        BrowseSetup setup("Language=ENG\r\n", {"Resourcen/Ziegel.dds", longFile});
        setup.pickAndScan(T);
        test::mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(test::mainWindow()));
        QCOMPARE(listColumn(T, 0), (QStringList{kLongName, "Ziegel.dds"}));
        gui::DataGrid* list = tabOf(T).list;
        QCOMPARE(list->horizontalHeader()->sectionSize(0), 500);
        QCOMPARE(list->horizontalHeader()->sectionSize(1), 496);
        QWidget* cells = list->viewport();
        QCOMPARE(toolTipAt(cells, cellCentre(T, 0, 0)), kLongName);
        QCOMPARE(toolTipAt(cells, cellCentre(T, 0, 1)), listColumn(T, 1).at(0));
        QVERIFY(listColumn(T, 1).at(0).contains(kLongFolder));
        QCOMPARE(toolTipAt(cells, cellCentre(T, 1, 0)), QString());

        auto* name = qobject_cast<gui::NameLabel*>(tabOf(T).previewName);
        QVERIFY(name != nullptr);
        QCOMPARE(name->text(), kLongName);
        QCOMPARE(name->size(), QSize(200, 42));
        QVERIFY(!name->showsWholeText());
        QCOMPARE(toolTipAt(name, {5, 5}), kLongName);
        selectRow(T, 1);
        QCOMPARE(name->text(), QStringLiteral("Ziegel.dds"));
        QVERIFY(name->showsWholeText());
        QVERIFY(setup.fixture().errors.isEmpty());
    }
};

QTEST_MAIN(LongNamesTest)
#include "longnames_test.moc"
