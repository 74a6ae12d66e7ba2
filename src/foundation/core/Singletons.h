#pragma once
// The process-wide registry of single instances, one per type. The key is the
// type asked for, so one object may be registered under an interface.

#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/core/log/Errors.h"

namespace Core::Utils {

class Singletons {
public:
    template <typename T>
    using Factory = std::function<std::shared_ptr<T>()>;
    template <typename T>
    using Destructor = std::function<void(const std::shared_ptr<T>&)>;

    // The instance registered for T; when there is none, the factory's result,
    // registered with the destructor (which may be empty).
    template <typename T>
    static std::shared_ptr<T> GetOrCreate(const Factory<T>& factory, Destructor<T> destructor = {}) {
        if (auto* entry = instance().Find(typeid(T))) return InstanceOf<T>(*entry);
        auto created = factory();
        Entry entry{typeid(T), created, {}};
        if (destructor) {
            entry.destructor = [destructor = std::move(destructor)](const std::any& held) {
                destructor(std::any_cast<const std::shared_ptr<T>&>(held));
            };
        }
        instance().entries.push_back(std::move(entry));
        return created;
    }

    template <typename T>
    static bool TryGet(std::shared_ptr<T>& result) {
        auto* entry = instance().Find(typeid(T));
        result = entry ? InstanceOf<T>(*entry) : nullptr;
        return entry != nullptr;
    }

    // Runs the destructor of T's entry and removes it; false when there is none.
    template <typename T>
    static bool Remove() {
        return instance().RemoveEntry(typeid(T));
    }

    // Runs every destructor, in the order of registration, and empties the registry.
    static void Reset();

private:
    struct Entry {
        std::type_index type;
        std::any instance;
        std::function<void(const std::any&)> destructor;
    };

    static Singletons& instance();
    Entry* Find(std::type_index type);
    bool RemoveEntry(std::type_index type);

    template <typename T>
    static std::shared_ptr<T> InstanceOf(const Entry& entry) {
        if (auto* held = std::any_cast<std::shared_ptr<T>>(&entry.instance)) return *held;
        throw InvalidCastError("The single instance registered for a type is not of that type");
    }

    std::vector<Entry> entries;
};

}  // namespace Core::Utils
