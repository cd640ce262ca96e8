/*
 * Keeps one process-wide list of automation classes and makes objects from it. com_create looks up
 * a factory and runs it; com_register_class swaps one in. A mutex guards the list.
 */
#include "platform/com/registry.h"

#include <mutex>
#include <utility>

namespace tandrel {
namespace {

class Registry {
public:
    // Returns a copy, so that com_create runs the factory after the lock is released; a factory
    // that used the registry under the lock would deadlock.
    ComFactory find(const Text& class_text) {
        const std::lock_guard lock(mutex_);
        const ComClass* known = entry(class_text);
        return known != nullptr ? known->factory : nullptr;
    }

    ComFactory replace(const Text& class_text, ComFactory factory) {
        const std::lock_guard lock(mutex_);
        // A known class keeps its row even when the new factory is empty; find() then returns the
        // empty factory and com_create fails.
        if (ComClass* known = entry(class_text)) {
            return std::exchange(known->factory, std::move(factory));
        }
        classes_.push_back({class_text, std::move(factory)});
        return nullptr;
    }

private:
    // The caller must hold mutex_, and the pointer is good only until classes_ grows.
    ComClass* entry(const Text& class_text) {
        for (ComClass& known : classes_) {
            if (text_compare(known.class_text, class_text, false) == 0) return &known;
        }
        return nullptr;
    }

    std::mutex mutex_;
    std::vector<ComClass> classes_ = built_in_classes();
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

ComFactory com_register_class(const Text& class_text, ComFactory factory) {
    return registry().replace(class_text, std::move(factory));
}

bool com_create(ComObject& object, const Text& class_text) {
    const ComFactory factory = registry().find(class_text);
    ComObject created = factory ? factory() : nullptr;
    if (com_is_empty(created)) return false;
    object = std::move(created);
    return true;
}

}  // namespace tandrel
