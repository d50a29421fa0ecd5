/*
 * Writes a window's Motif hints straight to the X server through Qt's own connection. Where the
 * platform, the connection or the atom is not to be had, the window stays as it is, without an
 * error. Builds without xcb get an empty function, so callers need no condition of their own.
 */
#include "platform/dialogs/title_bar_only.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(ZR5_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace platform {

#if defined(ZR5_HAVE_XCB) && QT_CONFIG(xcb)

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::string_view kHintsAtom = "_MOTIF_WM_HINTS";

xcb_atom_t internedAtom(xcb_connection_t* connection, std::string_view name) {
    // The 0 lets the server create a name it does not know yet, so NONE comes back only when the
    // request fails.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    // The caller owns an xcb reply and must release it with free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void askForTitleBarOnly(QWidget& window) {
    // Other platforms may answer for X as well (offscreen does, without a connection).
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") || !window.isWindow()) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    const xcb_atom_t hints = internedAtom(connection, kHintsAtom);
    if (hints == XCB_ATOM_NONE) return;
    // In numbers: flags 1 + 2 = 3, functions 4, decorations 2 + 8 = 10, then two zeros that the
    // flags leave unused.
    const std::array<std::uint32_t, 5> titleBarOnly = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                                       kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(titleBarOnly.size()), titleBarOnly.data());
    // xcb buffers requests; without the flush this one could wait there while the window shows.
    xcb_flush(connection);
}

#else

void askForTitleBarOnly(QWidget& /*window*/) {}

#endif

}  // namespace platform
