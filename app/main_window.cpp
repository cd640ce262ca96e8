/*
 * Describes the main window as static data and binds its button to on_match_button_clicked. Units
 * are tied together by name: labels and bindings refer to them by text, and so do the property
 * calls in app/match.cpp, so a unit's name has to change in all these places at once.
 */
#include "app/main_window.h"

#include "app/match.h"

namespace tandrel {

// Built on the first call and kept, so program() can store its address and later calls refer to
// the same window.
const WindowDescription& main_window() {
    using enum UnitKind;
    // clang-format off
    static const WindowDescription window{
        .caption = "Tandrel"_text,
        .width = 403,
        .height = 241,
        .icon = "DEFAULT_ICON"_text,
        .units = {
            {.name = "编辑框1"_text, .kind = EditBox, .place = {68, 16, 80, 30},
             .text = "林小雨"_text, .tab_order = 1, .label = "标签1"_text},
            {.name = "编辑框2"_text, .kind = EditBox, .place = {222, 16, 80, 30},
             .tab_order = 2, .label = "标签2"_text},
            {.name = "按钮1"_text, .kind = Button, .place = {307, 15, 80, 30},
             .text = "配对"_text, .tab_order = 3},
            {.name = "编辑框3"_text, .kind = EditBox, .place = {-1, 53, 399, 160},
             .tab_order = 4, .multi_line = true},
            {.name = "标签1"_text, .kind = Label, .place = {8, 16, 56, 24},
             .text = "你的姓名："_text},
            {.name = "标签2"_text, .kind = Label, .place = {162, 16, 56, 24},
             .text = "恋人姓名："_text},
        },
        .bindings = {
            {.event = creation_event, .handler = on_main_window_created},
            {.unit = "按钮1"_text, .event = click_event, .handler = on_match_button_clicked},
        },
    };
    // clang-format on
    return window;
}

// The creation binding needs a non-null handler to pass ProgramDescription::find_fault, so this
// stays as long as the binding does.
void on_main_window_created() {}

}  // namespace tandrel
