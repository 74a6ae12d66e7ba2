#pragma once
// Checks that turn a broken rule into an exception.

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/log/Errors.h"
#include "platform/scene/Ref.h"

namespace Platform {
class GameObject;
class Component;
}  // namespace Platform

namespace Core::Utils {

namespace Detail {
template <typename T>
bool IsNull(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<::Platform::Ref<T>> : std::true_type {};

// The scene object a context stands for: a scene object itself, the object of a
// component, or none for anything else (a destroyed one included).
const ::Platform::GameObject* SceneObjectOf(const ::Platform::GameObject* object);
const ::Platform::GameObject* SceneObjectOf(const ::Platform::Component* component);

template <typename C>
const ::Platform::GameObject* ContextObject(const C& context) {
    if constexpr (IsRef<C>::value) {
        return ContextObject(context.Get());
    } else if constexpr (std::is_convertible_v<const C&, const ::Platform::GameObject*>) {
        return SceneObjectOf(static_cast<const ::Platform::GameObject*>(context));
    } else if constexpr (std::is_convertible_v<const C&, const ::Platform::Component*>) {
        return SceneObjectOf(static_cast<const ::Platform::Component*>(context));
    } else {
        return nullptr;
    }
}

std::string ScenePathOf(const ::Platform::GameObject* object);
void SoftWarning(const std::string& message, const ::Platform::GameObject* context);

template <typename F>
std::string MessageOf(F&& message) {
    if constexpr (std::is_invocable_v<F>) return std::string(message());
    else return std::string(std::forward<F>(message));
}
}  // namespace Detail

class Requirements {
public:
    // The message may be a text or a function giving it; the function is called
    // only when the check fails.
    template <typename M>
    static void Require(bool condition, M&& failMessage) {
        if (!condition) throw InvalidOperationError(Detail::MessageOf(std::forward<M>(failMessage)));
    }
    template <typename M>
    static void TrueOrFail(bool condition, M&& failMessage) { Require(condition, std::forward<M>(failMessage)); }
    template <typename M>
    static void FalseOrFail(bool condition, M&& failMessage) { Require(!condition, std::forward<M>(failMessage)); }

    // A null pointer, an empty handle (also one whose object was destroyed) or an
    // empty optional throws a null-reference error.
    template <typename T, typename M>
    static T&& RequireNotNull(T&& value, M&& nullFailMessage) {
        if (Detail::IsNull(value)) throw NullReferenceError(Detail::MessageOf(std::forward<M>(nullFailMessage)));
        return std::forward<T>(value);
    }

    // A null (or destroyed) value writes an engine warning, attached to the context
    // object: the message, " Path: " and the context's path. Never throws.
    template <typename T, typename C>
    static T&& SoftRequireNotNull(T&& value, const std::string& nullFailMessage, const C& context) {
        if (Detail::IsNull(value)) {
            Detail::SoftWarning(nullFailMessage + " Path: " + GetObjectPath(context), Detail::ContextObject(context));
        }
        return std::forward<T>(value);
    }

    // One warning for a null collection, otherwise one for each null element.
    template <typename T, typename C>
    static T&& SoftRequireNotNulls(T&& collection, const std::string& propertyName, const C& context) {
        if (Detail::IsNull(collection)) {
            Detail::SoftWarning("Collection " + propertyName + " is null, path: " + GetObjectPath(context),
                                Detail::ContextObject(context));
            return std::forward<T>(collection);
        }
        const auto& elements = [&]() -> const auto& {
            // A pointer, a smart pointer or an optional holds the collection.
            if constexpr (requires { *collection; }) return *collection;
            else return collection;
        }();
        std::size_t index = 0;
        for (const auto& element : elements) {
            if (Detail::IsNull(element)) {
                Detail::SoftWarning(ElementMessage(propertyName, index, GetObjectPath(context)),
                                    Detail::ContextObject(context));
            }
            ++index;
        }
        return std::forward<T>(collection);
    }

    // The scene path of a component's object or of a scene object (the names from
    // the root down, joined by " > "); "<null>" for anything else.
    template <typename C>
    static std::string GetObjectPath(const C& context) {
        return Detail::ScenePathOf(Detail::ContextObject(context));
    }

private:
    static std::string ElementMessage(const std::string& propertyName, std::size_t index, const std::string& path);
};

}  // namespace Core::Utils
