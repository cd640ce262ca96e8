#include "platform/gui/desktop.h"

#include <xcb/xcb.h>

#include <QMessageBox>
#include <QThread>
#include <cstdlib>
#include <string_view>

#include "platform/c_handle.h"

namespace tandrel {
namespace {

xcb_atom_t atom_named(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t request =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const CHandle<xcb_intern_atom_reply_t, std::free> reply(
        xcb_intern_atom_reply(connection, request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

std::unique_ptr<Desktop> Desktop::open() {
    // The probe stays connected until Qt is: an X server resets when its last client leaves.
    const CHandle<xcb_connection_t, xcb_disconnect> probe(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(probe.get()) != 0) return nullptr;
    // Only X lets a window place itself, so a Wayland desktop is reached through its X server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    return std::make_unique<Desktop>();
}

Desktop::Desktop() {
    QApplication::setQuitOnLastWindowClosed(false);
    // Of Qt's built-in styles, this is the one that draws sunken edges.
    QApplication::setStyle("Windows");
    // Places are in pixels, so the font must be too: at a desktop's 11 points labels are cut off.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void keep_off_taskbar(QWidget& window) {
    // Qt has no call for this, but keeps the states that it finds on a window when it shows it.
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_atom_t skip_taskbar = atom_named(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        atom_named(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                        &skip_taskbar);
}

void show_error_box(const char* message) {
    if (qApp == nullptr || qApp->thread() != QThread::currentThread()) return;
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(message));
}

}  // namespace tandrel
