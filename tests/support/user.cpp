/*
 * Plays a test's visit at the first active window of a program run. run_with_user stores the
 * visit, the application's creation schedules play_visit, and that polls until a window is active.
 */
#include "tests/support/user.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "platform/gui/runtime.h"

namespace tandrel {
namespace {

std::function<void(const User&)> next_visit;

void play_visit() {
    if (!next_visit) return;
    // Becomes null if the visit destroys the window, which the check before close relies on.
    const QPointer<QWidget> window = QApplication::activeWindow();
    if (!window) return QTimer::singleShot(10, play_visit);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 30'000));
    // The visit is taken out before it runs, so it is played once.
    std::exchange(next_visit, nullptr)(User{*window});
    if (window) window->close();
}

// The runtime makes the application object, and this is Qt's way to hear of it.
void on_application_made() {
    QTimer::singleShot(0, play_visit);
}
Q_COREAPP_STARTUP_FUNCTION(on_application_made)

}  // namespace

int run_with_user(const ProgramDescription& program, std::function<void(const User&)> visit) {
    next_visit = std::move(visit);
    const int exit_code = runtime_run(program);
    // A visit that is still stored was not played.
    EXPECT_FALSE(std::exchange(next_visit, nullptr)) << "no window opened";
    return exit_code;
}

}  // namespace tandrel
