#include "gui/system/windowsystem.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace tallyvane::gui {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// An atom never changes on its connection: each is asked of the X server once, not at
// every showing of a window.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    auto key = std::make_pair(c, std::string(name));
    if (const auto it = known.find(key); it != known.end()) {
        return it->second;
    }
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    known.emplace(std::move(key), reply->atom);
    return reply->atom;
}

} // namespace

void keepCaptionExact(QWidget* window) {
    xcb_connection_t* c = connection();
    if (c == nullptr || !window->windowTitle().isEmpty()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_NAME"),
                        atom(c, "UTF8_STRING"), 8, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(c);
}

void dropTitleBarButtons(QWidget* window) {
    xcb_connection_t* c = connection();
    if (c == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Motif hints: a border and a title, no buttons; the window can only be moved.
    constexpr std::uint32_t kFunctions = 1U, kDecorations = 2U;
    constexpr std::uint32_t kMove = 4U, kBorder = 2U, kTitle = 8U;
    const std::array<std::uint32_t, 5> motif = {kFunctions | kDecorations, kMove, kBorder | kTitle,
                                                0, 0};
    const xcb_atom_t motifAtom = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motifAtom, motifAtom, 32, motif.size(),
                        motif.data());
    // Window managers that keep their buttons despite the Motif hints (Openbox) drop the
    // minimise and maximise buttons of a toolbar window; those that do not know that type
    // take the dialog type after it.
    const std::array<xcb_atom_t, 2> types = {atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                             atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                        32, types.size(), types.data());
    xcb_flush(c);
}

void activateForUser(QWidget* window) {
    xcb_connection_t* c = connection();
    if (c == nullptr || !window->isVisible()) {
        return;
    }
    const std::unique_ptr<xcb_query_tree_reply_t, FreeReply> tree(xcb_query_tree_reply(
        c, xcb_query_tree(c, static_cast<xcb_window_t>(window->winId())), nullptr));
    if (tree == nullptr) {
        return;
    }
    // The request of a pager or task bar: made for the user, not by the program itself.
    constexpr std::uint32_t kForTheUser = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atom(c, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = kForTheUser;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

} // namespace tallyvane::gui
