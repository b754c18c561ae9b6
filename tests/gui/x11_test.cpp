// The windows as an X server sees them (run under xvfb-run, without a window manager):
// captions exactly as set, the title bars of the wait windows and the rescan prompt, and
// the wait windows raised above the main window each time they are shown.
#include "gui/app/programstate.h"
#include "gui/dialogs/aboutwindow.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/exporterrornotice.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/gui/programfixture.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace tallyvane;

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The property's bytes; empty when the window has none.
QByteArray windowProperty(QWidget* window, xcb_atom_t name) {
    xcb_connection_t* c = connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply) {
        return {};
    }
    const int bytes = xcb_get_property_value_length(reply.get());
    return {static_cast<const char*>(xcb_get_property_value(reply.get())), bytes};
}

std::vector<std::uint32_t> words(const QByteArray& bytes) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(bytes.size()) / 4);
    std::memcpy(out.data(), bytes.constData(), out.size() * 4);
    return out;
}

// Lets the program and the X server catch up.
void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        xcb_connection_t* c = connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        QTest::qWait(10);
    }
}

// The position of the window among the root window's children, from the bottom.
int stackingPosition(QWidget* window) {
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const auto id = static_cast<xcb_window_t>(window->winId());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (children[i] == id) {
            return i;
        }
    }
    return -1;
}

} // namespace

class X11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X server (xvfb-run)");
        }
    }

    // The title bar shows each caption as set, with nothing appended; the exit
    // confirmation's empty caption stays empty.
    void captionsAreExactlyTheWindowsTexts() {
        test::ProgramSetup setup;
        setup.settings = "[User]\r\nLanguage=GER\r\n";
        setup.versions = {{17, "/opt/kvz17"}};
        test::ProgramFixture fixture(setup);
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        const xcb_atom_t netName = atom("_NET_WM_NAME");
        QCOMPARE(QString::fromUtf8(windowProperty(test::mainWindow(), netName)),
                 QStringLiteral("Tallyvane"));
        const struct {
            QWidget* window;
            const char* caption;
        } windows[] = {
            {test::mainWindow()->rescanPrompt(), "Erneuter Scan erforderlich..."},
            {test::mainWindow()->scanWaitWindow(), "Bitte warten..."},
            {test::mainWindow()->openWaitWindow(), "Bitte warten..."},
            {test::mainWindow()->preferencesWindow(), "Programmeinstellungen"},
            {test::mainWindow()->aboutWindow(), "Über..."},
            {test::mainWindow()->exitConfirmation(), ""},
        };
        for (const auto& w : windows) {
            w.window->show();
            settle();
            QCOMPARE(QString::fromUtf8(windowProperty(w.window, netName)),
                     QString::fromUtf8(w.caption));
            if (QString::fromUtf8(w.caption).isEmpty()) {
                QVERIFY(windowProperty(w.window, XCB_ATOM_WM_NAME).isEmpty());
            }
            w.window->hide();
        }
    }

    // The wait windows and the rescan prompt ask for a title bar without buttons, and are
    // put above the main window every time they are shown, also after the main window
    // was raised over them.
    void waitWindowsAndThePromptHaveNoButtonsAndComeOnTop() {
        test::ProgramFixture fixture;
        fixture.start();
        auto* main = test::mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const xcb_atom_t motif = atom("_MOTIF_WM_HINTS");
        constexpr std::uint32_t kClose = 32, kMinimize = 8, kMaximize = 16;
        for (QWidget* window : std::initializer_list<QWidget*>{
                 test::mainWindow()->scanWaitWindow(), test::mainWindow()->openWaitWindow(),
                 test::mainWindow()->rescanPrompt()}) {
            for (int round = 0; round < 2; ++round) {
                window->show();
                settle();
                QVERIFY2(stackingPosition(window) > stackingPosition(main),
                         qPrintable(window->objectName()));
                window->hide();
                main->raise();
                settle();
                QVERIFY(stackingPosition(main) > stackingPosition(window));
            }
            const auto hints = words(windowProperty(window, motif));
            QCOMPARE(hints.size(), std::size_t{5});
            QVERIFY(hints[0] & 1U); // the functions are given
            QCOMPARE(hints[1] & (kClose | kMinimize | kMaximize), 0U);
            constexpr std::uint32_t kTitle = 8, kMinimizeButton = 32, kMaximizeButton = 64;
            QVERIFY(hints[2] & kTitle);
            QCOMPARE(hints[2] & (kMinimizeButton | kMaximizeButton), 0U);
        }
    }
};

QTEST_MAIN(X11Test)
#include "x11_test.moc"
