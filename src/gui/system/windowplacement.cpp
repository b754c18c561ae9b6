/*
 * Works out and applies the size and place of a window inside a screen's available area.
 * placeWithin is pure arithmetic; fitOnScreen feeds it the design size, the frame from frameOf and
 * the scroll bar breadth, then fixes the window's size and moves it. makeScrollable must come
 * before fitOnScreen, because it records the design size and creates the FitArea whose bar counts,
 * and fitOnScreen before refitWhenFrameKnown, which acts only on windows that carry the frame
 * fitOnScreen recorded.
 */
#include "gui/system/windowplacement.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tallyvane::gui {

namespace {

// Dynamic properties on the window: the design size, whose presence also marks makeScrollable as
// done, and the frame the last fit assumed.
constexpr const char* kDesignSize = "tallyvaneDesignSize";
constexpr const char* kFrameUsed = "tallyvaneFrameUsed";

// A window never gets smaller than this, however small the screen.
constexpr QSize kSmallestClient{160, 100};

// Before the window manager has framed any window of the program its frame is not known:
// a usual title bar and border, in the screen's own pixels (window managers do not scale
// their frames with the program).
QMargins usualFrame(const QWidget* window) {
    const double ratio = std::max(window->devicePixelRatioF(), 1.0);
    // Example: at ratio 2 the sides are ceil(4/2) = 2 and the top ceil(30/2) = 15; ratios below 1
    // count as 1, so the frame never exceeds 4 and 30.
    const auto side = static_cast<int>(std::ceil(4 / ratio));
    return {side, static_cast<int>(std::ceil(30 / ratio)), side, side};
}

QMargins largest(QMargins a, QMargins b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

// One side: the frame's start on that axis, centred on `centre` and kept inside
// [areaStart, areaStart + areaLength).
int placeAxis(int centre, int length, int areaStart, int areaLength) {
    int start = centre - length / 2;
    // Example: centre 700, length 400, area 0 to 800: start 500, pulled back to 400 so the far
    // edge fits. When the length exceeds the area, the max keeps the near edge at the area's
    // start.
    start = std::min(start, areaStart + areaLength - length);
    return std::max(start, areaStart);
}

} // namespace

WindowPlacement placeWithin(QSize design, QMargins frame, const QRect& available, QPoint centre,
                            int scrollBar) {
    // Room never drops below kSmallestClient, so on a tiny area the window can reach past it.
    const int roomWidth =
        std::max(available.width() - frame.left() - frame.right(), kSmallestClient.width());
    const int roomHeight =
        std::max(available.height() - frame.top() - frame.bottom(), kSmallestClient.height());
    // Each bar takes room from the other direction, so the down test runs again once the across
    // result is known. Example with bar 17 and room 790x580: design 800x570 first needs no down
    // bar, then scrolls across (800 > 790), which makes 570 + 17 > 580 scroll down; the client is
    // 790x580.
    bool scrollsDown = design.height() > roomHeight;
    bool scrollsAcross = design.width() + (scrollsDown ? scrollBar : 0) > roomWidth;
    scrollsDown = design.height() + (scrollsAcross ? scrollBar : 0) > roomHeight;
    const QSize client(std::min(design.width() + (scrollsDown ? scrollBar : 0), roomWidth),
                       std::min(design.height() + (scrollsAcross ? scrollBar : 0), roomHeight));
    const int extraWidth = frame.left() + frame.right();
    const int extraHeight = frame.top() + frame.bottom();
    const QSize outer(client.width() + extraWidth, client.height() + extraHeight);
    const QPoint topLeft(
        placeAxis(centre.x(), outer.width(), available.left(), available.width()),
        placeAxis(centre.y(), outer.height(), available.top(), available.height()));
    return {QRect(topLeft, outer), client};
}

void makeScrollable(QWidget* window, QSize design, bool scrollBars) {
    // The property is set right after this check, so a window is wrapped at most once.
    if (window->property(kDesignSize).isValid()) {
        return;
    }
    window->setProperty(kDesignSize, design);
    auto* area = new QScrollArea(window);
    area->setObjectName("FitArea");
    area->setFrameShape(QFrame::NoFrame);
    // The controls keep their own Tab order; the area scrolls to the focused one.
    area->setFocusPolicy(Qt::NoFocus);
    if (!scrollBars) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    auto* page = new QWidget;
    page->setObjectName("FitPage");
    page->setFixedSize(design);
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // The area is already a direct child and is skipped, as are child windows, which keep
        // their parent.
        if (child == area || child->isWindow()) {
            continue;
        }
        // Moving a control to another parent hides it: only the hidden ones stay hidden.
        const bool hidden =
            child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        child->setParent(page);
        child->setVisible(!hidden);
    }
    area->setWidget(page);
    // The window's own background shows through, as before.
    page->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area);
}

QSize designSizeOf(const QWidget* window) {
    const QVariant design = window->property(kDesignSize);
    return design.isValid() ? design.toSize() : window->size();
}

QMargins frameOf(const QWidget* window) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    // The margins stay null until the window manager has framed the window.
    if (const QWindow* handle = window->windowHandle()) {
        if (!handle->frameMargins().isNull()) {
            return handle->frameMargins();
        }
    }
    QMargins known;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->windowHandle() != nullptr) {
            known = largest(known, other->windowHandle()->frameMargins());
        }
    }
    return known.isNull() ? usualFrame(window) : known;
}

void fitOnScreen(QWidget* window, QPoint centre, QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = frameOf(window);
    int scrollBar = 0;
    // Only a vertical bar's breadth is counted, and none when makeScrollable turned the bars off.
    if (const auto* area = window->findChild<QScrollArea*>("FitArea", Qt::FindDirectChildrenOnly);
        area != nullptr && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        scrollBar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    }
    const WindowPlacement placed =
        placeWithin(designSizeOf(window), frame, screen->availableGeometry(), centre, scrollBar);
    // Records the frame used here, for refitWhenFrameKnown to compare with the real one.
    window->setProperty(kFrameUsed, QVariant::fromValue(frame));
    // With a fixed size the user cannot resize the window.
    window->setFixedSize(placed.client);
    window->move(placed.frame.topLeft());
}

void refitWhenFrameKnown(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || !window->isVisible() || !window->property(kFrameUsed).isValid() ||
        window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return;
    }
    const QMargins frame = handle->frameMargins();
    // Because fitOnScreen records the frame it used, a later move with the same frame returns
    // here, so the refit does not repeat.
    if (frame.isNull() || frame == window->property(kFrameUsed).value<QMargins>()) {
        return;
    }
    fitOnScreen(window, window->frameGeometry().center(), window->screen());
}

} // namespace tallyvane::gui
