#include "platform/gui/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tandrel {
namespace {

QString to_qt(const Text& text) {
    return QString::fromStdU16String(text.utf16());
}

/// Each kind of box marks its plain text as its "user" property.
QMetaProperty content_of(const QWidget& edit_box) {
    return edit_box.metaObject()->userProperty();
}

/// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

/// Whether the contrast is at least 4.5:1, which is what WCAG asks of small text.
bool is_readable(const QColor& text, const QColor& background) {
    const auto [darker, lighter] = std::minmax({luminance(text), luminance(background)});
    return (lighter + 0.05) / (darker + 0.05) >= 4.5;
}

/// The first of black, the theme's button text and white that can be read on the button face.
QColor label_colour(const QPalette& theme) {
    for (const QColor& colour : {QColor(Qt::black), theme.color(QPalette::ButtonText)}) {
        if (is_readable(colour, theme.color(QPalette::Button))) return colour;
    }
    return Qt::white;  // Readable wherever black is not.
}

/// The system's palette with readable labels on the button face, and boxes that are black on white
/// under any theme.
QPalette window_palette() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, label_colour(palette));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // These hide the selection of a box that lacks the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    return palette;
}

/// Left alone, a single-line box keeps pasted line breaks without showing them.
class LineBreakRemover final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& content, int& caret) const override {
        const qsizetype size = content.size();
        content.remove('\r').remove('\n');
        caret -= static_cast<int>(size - content.size());
        return Acceptable;
    }
};

QWidget& add_single_line_box(QWidget& window, const QString& content) {
    auto& box = add_child<QLineEdit>(window);
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setValidator(&add_child<LineBreakRemover>(box));
    box.setText(content);
    box.setCursorPosition(0);
    return box;
}

QWidget& add_multi_line_box(QWidget& window, const QString& content) {
    auto& box = add_child<QPlainTextEdit>(window, content);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setTabChangesFocus(true);
    box.viewport()->installEventFilter(&window);
    return box;
}

QWidget& add_widget(QWidget& window, const UnitDescription& unit) {
    const QString text = to_qt(unit.text);
    if (unit.kind == UnitKind::EditBox) {
        return (unit.multi_line ? add_multi_line_box : add_single_line_box)(window, text);
    }
    if (unit.kind == UnitKind::Button) return add_child<QPushButton>(window, text);
    auto& label = add_child<QLabel>(window, text);
    label.setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

Window::Window(const WindowDescription& description, const IconResource& icon, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      description_(description) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(to_qt(description.caption));
    setWindowIcon(QPixmap::fromImage(QImage::fromData(QByteArrayView(icon.png), "PNG")));
    setPalette(window_palette());
    fit_and_centre({});
    for (const UnitDescription& unit : description.units) add_unit(unit);
    set_tab_order();
}

void Window::open() {
    raise_event({}, creation_event);
    show();
    windowHandle()->installEventFilter(this);
    activateWindow();
}

Text Window::content(const Text& edit_box) const {
    const QWidget& box = unit_widget(edit_box);
    return Text::from_utf16(content_of(box).read(&box).toString().toStdU16String());
}

void Window::set_content(const Text& edit_box, const Text& content) {
    QWidget& box = unit_widget(edit_box);
    content_of(box).write(&box, to_qt(content));
}

bool Window::eventFilter(QObject* target, QEvent* event) {
    if (target == windowHandle()) {
        // The window manager's frame is known only once the window is on the screen.
        if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
            windowHandle()->removeEventFilter(this);
            fit_and_centre(windowHandle()->frameMargins());
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        return take_key(*target, *static_cast<QKeyEvent*>(event));
    // A box without scroll bars scrolls only by its caret.
    return event->type() == QEvent::Wheel;
}

bool Window::take_key(const QObject& target, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        if (!(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            close();
        return true;
    }
    // Under some desktop themes Enter would press the button that has the focus.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           qobject_cast<const QPushButton*>(&target) != nullptr;
}

void Window::add_unit(const UnitDescription& unit) {
    QWidget& widget = add_widget(*this, unit);
    widget.setObjectName(to_qt(unit.name));
    widget.setGeometry(unit.place.left, unit.place.top, unit.place.width, unit.place.height);
    widget.setFocusPolicy(unit.tab_order > 0 ? Qt::StrongFocus : Qt::NoFocus);
    widget.installEventFilter(this);
    if (!unit.label.empty()) {
        widget.setAccessibleName(to_qt(description_.find_unit(unit.label)->text));
    }
    if (const auto* button = qobject_cast<QPushButton*>(&widget)) {
        connect(button, &QPushButton::clicked, this,
                [this, &unit] { raise_event(unit.name, click_event); });
    }
}

QWidget& Window::unit_widget(const Text& name) const {
    return *findChild<QWidget*>(to_qt(name), Qt::FindDirectChildrenOnly);
}

void Window::set_tab_order() {
    std::multimap<int, QWidget*> stops;
    for (const UnitDescription& unit : description_.units) {
        if (unit.tab_order > 0) stops.emplace(unit.tab_order, &unit_widget(unit.name));
    }
    QWidget* previous = nullptr;
    for (const auto& [order, stop] : stops) {
        if (previous == nullptr) {
            stop->setFocus();
        } else {
            setTabOrder(previous, stop);
        }
        previous = stop;
    }
}

void Window::raise_event(const Text& unit, int event) const {
    for (const EventBinding& binding : description_.bindings) {
        if (binding.unit == unit && binding.event == event) binding.handler();
    }
}

void Window::fit_and_centre(const QMargins& frame) {
    const QSize outer(description_.width, description_.height);
    const QRect screen = QApplication::primaryScreen()->geometry();
    setFixedSize(outer.shrunkBy(frame));
    move(screen.left() + (screen.width() - outer.width()) / 2,
         screen.top() + (screen.height() - outer.height()) / 2);
}

}  // namespace tandrel
