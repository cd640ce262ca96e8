/*
 * Looks up units and icons by name and checks a program's description for consistency. find_fault
 * goes through the windows in order, checking the icon, then the units, then the bindings, and
 * returns the first fault it meets. The checks use the same lookups that are offered to callers.
 */
#include "platform/gui/description.h"

#include <algorithm>

namespace tandrel {
namespace {

template <class Item>
const Item* find_named(const std::vector<Item>& items, const Text& name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    // Points into the vector itself, so the result holds only while the list is left unchanged.
    return found != items.end() ? &*found : nullptr;
}

bool can_be_raised(const EventBinding& binding, const WindowDescription& window) {
    // creation_event and click_event are both 0, so the number alone cannot tell them apart;
    // whether the binding names a unit decides which one is meant.
    if (binding.unit.empty()) return binding.event == creation_event;
    const UnitDescription* unit = window.find_unit(binding.unit);
    return unit != nullptr && unit->kind == UnitKind::Button && binding.event == click_event;
}

std::string find_fault_in(const WindowDescription& window) {
    for (const UnitDescription& unit : window.units) {
        // The lookup returns the first match, so the second of two units with one name finds the
        // earlier one instead of itself.
        if (window.find_unit(unit.name) != &unit) return "two units are named " + unit.name.utf8();
        if (!unit.label.empty() && window.find_unit(unit.label) == nullptr) {
            return "there is no label " + unit.label.utf8();
        }
    }
    for (const EventBinding& binding : window.bindings) {
        if (binding.handler == nullptr || !can_be_raised(binding, window)) {
            return "a binding lacks its event or its handler";
        }
    }
    return "";
}

}  // namespace

const UnitDescription* WindowDescription::find_unit(const Text& name) const {
    return find_named(units, name);
}

const IconResource* ProgramDescription::find_icon(const Text& name) const {
    return find_named(icons, name);
}

std::string ProgramDescription::find_fault() const {
    for (const WindowDescription* window : windows) {
        if (find_icon(window->icon) == nullptr) return "there is no icon " + window->icon.utf8();
        if (std::string fault = find_fault_in(*window); !fault.empty()) return fault;
    }
    return "";
}

}  // namespace tandrel
