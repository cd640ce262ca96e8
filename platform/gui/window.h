#pragma once

#include <QWidget>

#include "platform/gui/description.h"

namespace tandrel {

/// Makes an object that `parent` owns. The parent is its constructor's last argument.
template <class Child, class... Arguments>
Child& add_child(QWidget& parent, const Arguments&... arguments) {
    return *new Child(arguments..., &parent);
}

/// The widgets of a description that has no fault. Each unit is a child under its own name. The
/// window destroys itself when it is closed.
class Window final : public QWidget {
public:
    /// Builds the window hidden. The description must outlive it.
    Window(const WindowDescription& description, const IconResource& icon, QWidget* owner);

    /// Raises the creation event, then shows and activates the window.
    void open();

    Text content(const Text& edit_box) const;
    void set_content(const Text& edit_box, const Text& content);

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    bool take_key(const QObject& target, const QKeyEvent& key);

    void add_unit(const UnitDescription& unit);
    QWidget& unit_widget(const Text& name) const;
    void set_tab_order();
    void raise_event(const Text& unit, int event) const;
    void fit_and_centre(const QMargins& frame);

    const WindowDescription& description_;
};

}  // namespace tandrel
