#pragma once
// A checked handle to a scene object or component. It never keeps the object alive;
// once the object is destroyed the handle compares equal to nullptr and reading
// through it throws DestroyedObjectError.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/scene/Object.h"

namespace Platform {

[[noreturn]] void ThrowDestroyedObject(const char* what);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) {        // NOLINT(google-explicit-constructor)
        if (object) {
            index = object->SlotIndex();
            generation = object->SlotGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : index(other.RawIndex()), generation(other.RawGeneration()) {}  // NOLINT

    // The object, or null once it is destroyed.
    T* Get() const {
        if (index == 0) return nullptr;
        const auto& slot = Detail::objectSlots[index];
        return slot.generation == generation ? static_cast<T*>(slot.object) : nullptr;
    }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The handle points at nothing (empty or destroyed).
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { index = 0; generation = 0; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    // Two handles are equal when they reach the same live object, or both reach none.
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    std::uint32_t RawIndex() const { return index; }
    std::uint32_t RawGeneration() const { return generation; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) ThrowDestroyedObject(index == 0 ? "The handle is empty" : "The object behind the handle was destroyed");
        return *object;
    }

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

}  // namespace Platform
