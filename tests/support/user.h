#pragma once

#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/gui/description.h"
#include "tests/support/printing.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

namespace tandrel {

/// Someone who sits at an open window.
struct User {
    template <class Widget = QWidget>
    Widget& unit(const char* name) const {
        auto* widget = window.findChild<Widget*>(name);
        if (widget == nullptr) throw std::runtime_error(std::string("no unit ") + name);
        return *widget;
    }

    /// The name of the unit that has the focus.
    QString focus() const { return window.focusWidget()->objectName(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    void click(const char* name) const {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          unit(name).geometry().center());
    }

    QWidget& window;
};

/// Runs the program and returns its exit code. Once a window is active, `visit` is played at it,
/// and then it is closed unless the visit did that.
int run_with_user(const ProgramDescription& program, std::function<void(const User&)> visit);

}  // namespace tandrel
