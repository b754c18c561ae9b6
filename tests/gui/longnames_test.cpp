// Long names: list cells keep their fixed widths and end a cut text with "…", showing the
// whole text as the cell's tooltip; the preview name breaks after blanks and separators,
// never inside a word, is cut with "…" where its area ends, keeps clear of the picture
// and shows the whole name as its tooltip; the information windows cut names and folders
// with "…" and show them whole as tooltips. Tooltips are wide enough for a path and do
// not break inside a word.
#include "core/platform/files.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/listpainter.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"
#include "gui/widgets/namelabel.h"
#include "support/gui/browsefixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace tallyvane;
using namespace tallyvane::test;

namespace {

const QString kLongName = QStringLiteral("Sehr_langer_Modellname_") +
                          QString(140, QLatin1Char('x')) + QStringLiteral("_Ende.dds");
const QString kLongFolder = QStringLiteral("Ein_sehr_tief_verschachtelter_Ordner_mit_langem_"
                                           "Namen_fuer_die_Texturen_des_Bahnhofs_Nord");

constexpr QChar kEllipsis(0x2026);

// Whether a line of a name may end here: after a blank or a separator.
bool endsAtBreak(const QString& line) {
    return !line.isEmpty() &&
           (line.back().isSpace() || QStringLiteral("_-.,\\/").contains(line.back()));
}

bool hasBreak(const QString& line) {
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        if (endsAtBreak(line.left(i + 1))) {
            return true;
        }
    }
    return false;
}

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
    // The balloon holds the name in lines that fit it, broken after blanks and separators.
    if (!QToolTip::isVisible()) {
        return {};
    }
    const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (QFontMetrics(QFont(QStringLiteral("Tahoma"), 8)).horizontalAdvance(lines[i]) >
            gui::HintStyle::kNameMaxWidth - gui::HintStyle::kBalloonFrame) {
            qWarning("a balloon line wider than the balloon: %s", qPrintable(lines[i]));
            return {};
        }
        // Inside a word only where the word alone is wider than the balloon.
        if (i + 1 < lines.size() && !endsAtBreak(lines[i]) && hasBreak(lines[i])) {
            qWarning("a balloon line broken inside a word: %s", qPrintable(lines[i]));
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
        QTest::newRow("broken after separators, not inside a word")
            << "Empfangsgebaeude_Bahnhof-Nordseite.Gleis_drei" << true << 0;
        QTest::newRow("a word wider than the area is cut, not broken")
            << QStringLiteral("Bahnhof ") + QString(60, QLatin1Char('x')) << false << 0;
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
        for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
            QVERIFY2(endsAtBreak(shown[i]), qPrintable(shown[i]));
        }
        if (whole) {
            QCOMPARE(joined, name);
            if (lines > 0) {
                QCOMPARE(shown.size(), lines);
            } else {
                QVERIFY(shown.size() > 1);
            }
        } else {
            // The last line ends with "…", every line that fits used up to a word that
            // fits no line.
            QVERIFY(shown.size() == room || name.contains(QString(60, QLatin1Char('x'))));
            QVERIFY(joined.endsWith(QChar(0x2026)));
            QVERIFY(name.startsWith(joined.chopped(1)));
        }
    }

    // A name's balloon: the whole name, in lines as wide as the balloon allows, broken
    // inside a word only where the word alone is wider than a line.
    void balloonLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<bool>("wordsWhole");
        QTest::newRow("a usual path on one line")
            << QStringLiteral(
                   "C:\\KVZ17\\Resourcen\\Gleisobjekte Gleise\\Bahnhof_Nord\\Bahnsteig.dds")
            << true << true;
        QTest::newRow("a deep path broken after its separators")
            << QStringLiteral("C:\\KVZ17\\Resourcen\\") + kLongFolder + "\\" + kLongFolder + "\\" +
                   kLongFolder + "\\Bahnsteig.dds"
            << false << true;
        QTest::newRow("no blanks or separators")
            << QString(300, QLatin1Char('x')) << false << false;
    }
    void balloonLines() {
        QFETCH(QString, name);
        QFETCH(bool, oneLine);
        QFETCH(bool, wordsWhole);
        const QFont font(QStringLiteral("Tahoma"), 8);
        const int width = gui::HintStyle::kNameMaxWidth - gui::HintStyle::kBalloonFrame;
        const QStringList shown = gui::balloonLines(name, font, width);
        QCOMPARE(shown.join(QString()), name);
        for (const QString& line : shown) {
            QVERIFY(QFontMetrics(font).horizontalAdvance(line) <= width);
        }
        QCOMPARE(shown.size() == 1, oneLine);
        for (qsizetype i = 0; wordsWhole && i + 1 < shown.size(); ++i) {
            QVERIFY2(endsAtBreak(shown[i]), qPrintable(shown[i]));
        }
        // The balloon of a path shows wider than a hint's.
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown.constFirst()) >
                gui::HintStyle::kMaxWidth);
    }

    // Hints keep to their narrow balloon, broken between words.
    void hintBalloons() {
        const QString hint = gui::HintStyle::balloonText(
            QStringLiteral("Exports the list as it is shown to a file & opens <nothing>"));
        QVERIFY(hint.contains(QStringLiteral("&amp; opens &lt;nothing&gt;")) ||
                hint.contains(QStringLiteral("&amp;")));
        QTextDocument document;
        document.setHtml(hint);
        const QFont font(QStringLiteral("Tahoma"), 8);
        QStringList lines;
        for (const QString& line : document.toPlainText().split(QChar(0x2028))) {
            lines << line.split(QLatin1Char('\n'));
        }
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines) {
            QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <=
                         gui::HintStyle::kMaxWidth - gui::HintStyle::kBalloonFrame,
                     qPrintable(line));
        }
        QCOMPARE(lines.join(QLatin1Char(' ')),
                 QStringLiteral("Exports the list as it is shown to a file & opens <nothing>"));
    }

    // The information windows cut long names and folders with "…" at their end and show
    // them whole as tooltips; short ones show whole, without a tooltip.
    void theInformationWindowsCutLongNames() {
        test::ProgramFixture fixture;
        fixture.start(false);
        const std::string longStem = kLongName.chopped(4).toStdString();
        const auto folder =
            fixture.folder() / kLongFolder.toStdString() / kLongFolder.toStdString();
        std::filesystem::create_directories(folder);
        const std::string folderText = platform::pathToUtf8(folder) + "/";
        test::writeFile(folder / (longStem + ".ini"),
                        "[FileInfo]\r\nName_GER=" + longStem + "\r\nName_ENG=Hut\r\n");
        gui::ModelInfoWindow* model = test::mainWindow()->modelInfoWindow();
        model->show();
        QVERIFY(QTest::qWaitForWindowExposed(model));
        model->fill(longStem + ".3dm", folderText);
        gui::TextureInfoWindow* texture = test::mainWindow()->textureInfoWindow();
        texture->fill(kLongName.toStdString(), folderText, folder / kLongName.toStdString());
        struct Case {
            QLabel* label;
            QString whole;
        };
        const QList<Case> cut = {{model->fileNameLabel(), QString::fromStdString(longStem)},
                                 {model->locationLabel(), QString::fromStdString(folderText)},
                                 {model->germanNameLabel(), QString::fromStdString(longStem)},
                                 {texture->fileNameLabel(), QString::fromStdString(longStem)},
                                 {texture->locationLabel(), QString::fromStdString(folderText)}};
        for (const Case& c : cut) {
            auto* label = qobject_cast<gui::ElidedLabel*>(c.label);
            QVERIFY2(label != nullptr, qPrintable(c.label->objectName()));
            QCOMPARE(label->text(), c.whole);
            const QString shown = label->shownText();
            QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
            QVERIFY(c.whole.startsWith(shown.chopped(1)));
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(shown) <=
                    label->contentsRect().width());
            if (label->window() == model) {
                QCOMPARE(toolTipAt(label, {5, 5}), c.whole);
            }
        }
        auto* english = qobject_cast<gui::ElidedLabel*>(model->englishNameLabel());
        QVERIFY(english != nullptr);
        QVERIFY(english->showsWholeText());
        QCOMPARE(toolTipAt(english, {5, 5}), QString());
        model->hide();
        QVERIFY(fixture.errors.isEmpty());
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
        // The lines keep clear of the picture below.
        const QStringList lines =
            gui::wrappedLines(name->text(), name->font(), name->contentsRect().size());
        const int textBottom = name->y() + name->contentsRect().top() +
                               lines.size() * QFontMetrics(name->font()).lineSpacing();
        QVERIFY2(
            textBottom + 3 < tabOf(T).previewPanel->y(),
            qPrintable(QStringLiteral("%1 %2").arg(textBottom).arg(tabOf(T).previewPanel->y())));
        QCOMPARE(toolTipAt(name, {5, 5}), kLongName);
        selectRow(T, 1);
        QCOMPARE(name->text(), QStringLiteral("Ziegel.dds"));
        QVERIFY(name->showsWholeText());
        QVERIFY(setup.fixture().errors.isEmpty());
    }
};

QTEST_MAIN(LongNamesTest)
#include "longnames_test.moc"
