#pragma once
// dynamic_cast<T*> for the components an object is searched through. Whether a
// component is a T depends on its class alone, so the answer for a class is kept
// once found: the searches of a frame ask it again and again of the same classes, and
// a dynamic cast that fails walks the class's bases comparing their names.

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Component.h"

namespace Platform {

namespace Detail {
// Answers kept for pairs of a component's class and a class asked for, each at a slot
// the pair picks; a pair that lands on a taken slot takes it over.
struct CastAnswer {
    const std::type_info* type = nullptr;
    const std::type_info* wanted = nullptr;
    bool yes = false;
};
inline thread_local std::array<CastAnswer, 512> castAnswers{};

inline CastAnswer& CastAnswerSlot(const std::type_info* type, const std::type_info* wanted) {
    const auto pair = reinterpret_cast<std::uintptr_t>(type) ^ (reinterpret_cast<std::uintptr_t>(wanted) * 31);
    return castAnswers[std::uint64_t(pair) * 0x9E3779B97F4A7C15u >> 55];  // the top 9 bits: 512 slots
}
}  // namespace Detail

template <class T>
struct ComponentCast {
    static T* Of(Component* c) {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
            const std::type_info* type = &typeid(*c);
            Detail::CastAnswer& answer = Detail::CastAnswerSlot(type, &typeid(T));
            if (answer.type != type || answer.wanted != &typeid(T)) {
                T* cast = dynamic_cast<T*>(c);
                answer = {type, &typeid(T), cast != nullptr};
                return cast;
            }
            // Its class derives from T, and so from Component through it.
            return answer.yes ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);  // Component itself, or a base beside it: nothing to keep
        }
    }
};

}  // namespace Platform
