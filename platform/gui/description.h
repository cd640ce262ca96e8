#pragma once

// A program's windows as plain data. Places and sizes are in pixels.

#include <span>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace tandrel {

using Handler = void (*)();

enum class UnitKind {
    EditBox,  ///< Editable black text on white in a sunken edge; no scroll bars, no length limit.
    Label,    ///< One line of plain text: black, unless the theme is too dark for that.
    Button,   ///< A push button that Enter does not press.
};

/// Relative to the window's client area.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct UnitDescription {
    Text name;
    UnitKind kind = UnitKind::Label;
    Place place;
    Text text;                ///< The content or the caption at start.
    int tab_order = 0;        ///< From 1 up; 0 for a unit that takes no focus.
    bool multi_line = false;  ///< For an EditBox: it wraps its lines and takes Enter.
    Text label;               ///< The Label that names this unit to a screen reader, if any.
};

inline constexpr int creation_event = 0;  ///< Of a window: all units exist, and it is still hidden.
inline constexpr int click_event = 0;     ///< Of a Button.

struct EventBinding {
    Text unit;  ///< Empty for the window itself.
    int event = 0;
    Handler handler = nullptr;
};

/// A window of fixed size with a minimise box, centred on the primary screen. Esc closes it.
struct WindowDescription {
    /// Null when there is no unit of this name.
    const UnitDescription* find_unit(const Text& name) const;

    Text caption;
    int width = 0;  ///< With the frame, as is the height.
    int height = 0;
    Text icon;  ///< The name of one of the program's icons.
    std::vector<UnitDescription> units;
    std::vector<EventBinding> bindings;
};

struct IconResource {
    Text name;
    std::span<const unsigned char> png;
};

struct ProgramDescription {
    /// Null when there is no icon of this name.
    const IconResource* find_icon(const Text& name) const;
    /// What keeps the windows from being built, in UTF-8; empty when nothing does.
    std::string find_fault() const;

    int (*main)() = nullptr;
    std::vector<const WindowDescription*> windows;
    std::vector<IconResource> icons;
};

}  // namespace tandrel
