// Painting the lists' scroll bars a band of rows at a time: the same picture as the
// plain style, and no drawing of the scroll bar is ever taller than a band (taller fills and
// lines are shared out to Qt's painting threads, which a busy machine may not run for a
// long while).
#include "gui/styles/bandedscrollbarstyle.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace tallyvane::gui;

namespace {

// Notes, for every scroll bar it draws, the rows the painter may draw on: its clip, or
// the whole surface it paints.
class ClipRecorder : public QProxyStyle {
public:
    explicit ClipRecorder(std::vector<QRect>& clips)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), clips_(clips) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_ScrollBar) {
            const QRect surface = painter->transform().inverted().mapRect(
                QRect(0, 0, painter->device()->width(), painter->device()->height()));
            clips_.push_back(painter->hasClipping()
                                 ? painter->clipBoundingRect().toAlignedRect() & surface
                                 : surface);
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    std::vector<QRect>& clips_;
};

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

class ListPaintTest : public QObject {
    Q_OBJECT

private slots:
    void theListsScrollBarLooksAsWithThePlainStyle_data() {
        QTest::addColumn<int>("position"); // where the slider stands, in rows
        QTest::newRow("top") << 0;
        QTest::newRow("middle") << 250000;
        QTest::newRow("bottom") << 499999;
    }
    void theListsScrollBarLooksAsWithThePlainStyle() {
        QFETCH(int, position);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        DataGrid grid(nullptr, QStringLiteral("DBGMLijst"), {500, 496});
        QStandardItemModel model(500000, 2);
        grid.setModel(&model);
        grid.resize(1020, 597);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QScrollBar* bar = grid.verticalScrollBar();
        QVERIFY(bar->height() > 4 * BandedScrollBarStyle::kBandRows);
        bar->setValue(std::min(position, bar->maximum()));
        const QImage banded = bar->grab().toImage();
        bar->setStyle(QApplication::style());
        const QImage plain = bar->grab().toImage();

        QCOMPARE(banded.size(), plain.size());
        QCOMPARE(largestDifference(banded, plain), 0);
    }

    void noDrawingOfTheScrollBarIsTallerThanABand() {
        std::vector<QRect> clips;
        BandedScrollBarStyle style(new ClipRecorder(clips));
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 500000);
        bar.setValue(1234);
        bar.resize(17, 597);
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.value();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        option.subControls = QStyle::SC_All;
        QImage canvas(bar.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
        painter.end();
        QVERIFY(!clips.empty());
        QRegion covered;
        for (const QRect& clip : clips) {
            QVERIFY2(clip.height() <= BandedScrollBarStyle::kBandRows,
                     qPrintable(QStringLiteral("%1 rows").arg(clip.height())));
            covered += clip;
        }
        QVERIFY(QRegion(QRect(QPoint(0, 0), bar.size())).subtracted(covered).isEmpty());
    }
};

QTEST_MAIN(ListPaintTest)
#include "listpaint_test.moc"
