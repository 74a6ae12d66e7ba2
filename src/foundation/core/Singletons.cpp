/*
 * Holds the entries in one vector searched linearly by type, and runs an entry's destructor, where
 * it has one, on removal or reset.
 */
#include "foundation/core/Singletons.h"

#include <algorithm>

namespace Core::Utils {

Singletons& Singletons::instance() {
    static Singletons registry;
    return registry;
}

Singletons::Entry* Singletons::Find(std::type_index type) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == type; });
    return found == entries.end() ? nullptr : &*found;
}

bool Singletons::RemoveEntry(std::type_index type) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == type; });
    if (found == entries.end()) return false;
    // Taken out first, so a destructor that reaches the registry finds it consistent.
    Entry removed = std::move(*found);
    entries.erase(found);
    if (removed.destructor) removed.destructor(removed.instance);
    return true;
}

void Singletons::Reset() {
    auto& registry = instance();
    // The loop walks a copy, so a destructor that adds or removes entries does not invalidate its
    // iterators; meanwhile the registry still answers for the types not removed.
    auto registered = registry.entries;
    for (const auto& entry : registered) {
        if (entry.destructor) entry.destructor(entry.instance);
    }
    registry.entries = {};
}

}  // namespace Core::Utils
