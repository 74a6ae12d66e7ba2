#pragma once
// How a C++ field type is read from a scene file value. SceneFileField<T> gives
// `Read(value, context)`, whether the value is a value or a reference (`kind`),
// and for references the type they must point at (`Wanted()`: a component type,
// or GameObject for any object). Other field types add a specialisation or give
// the registry a reader of their own.

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/SceneFileBindContext.h"
#include "platform/scene/SceneFileValue.h"

namespace Platform {

enum class SceneFieldKind { value, reference };

template <typename T, typename = void>
struct SceneFileField;  // not specialised: the registry needs a reader for the field

namespace Detail {
struct SceneValueField {
    static constexpr SceneFieldKind kind = SceneFieldKind::value;
    static std::type_index Wanted() { return typeid(void); }
};
float SceneNumber(const SceneFileValue& value, size_t index);  // item of a list of numbers
float SceneFloat(const SceneFileValue& value);                 // a number a float holds
int SceneWholeNumber(const SceneFileValue& value);
}  // namespace Detail

template <>
struct SceneFileField<bool> : Detail::SceneValueField {
    static bool Read(const SceneFileValue& v, SceneFileBindContext&) { return v.AsBool(); }
};

template <>
struct SceneFileField<int> : Detail::SceneValueField {
    static int Read(const SceneFileValue& v, SceneFileBindContext&) { return Detail::SceneWholeNumber(v); }
};

template <>
struct SceneFileField<float> : Detail::SceneValueField {
    static float Read(const SceneFileValue& v, SceneFileBindContext&) { return Detail::SceneFloat(v); }
};

template <>
struct SceneFileField<double> : Detail::SceneValueField {
    static double Read(const SceneFileValue& v, SceneFileBindContext&) { return v.AsNumber(); }
};

template <>
struct SceneFileField<std::string> : Detail::SceneValueField {
    static std::string Read(const SceneFileValue& v, SceneFileBindContext&) { return v.AsText(); }
};

// [x, y]
template <>
struct SceneFileField<Vector2> : Detail::SceneValueField {
    static Vector2 Read(const SceneFileValue& v, SceneFileBindContext&) {
        if (v.AsList().size() != 2) throw std::invalid_argument("expected [x, y]");
        return {Detail::SceneNumber(v, 0), Detail::SceneNumber(v, 1)};
    }
};

// [x, y] or [x, y, z]
template <>
struct SceneFileField<Vector3> : Detail::SceneValueField {
    static Vector3 Read(const SceneFileValue& v, SceneFileBindContext&) {
        size_t n = v.AsList().size();
        if (n != 2 && n != 3) throw std::invalid_argument("expected [x, y] or [x, y, z]");
        return {Detail::SceneNumber(v, 0), Detail::SceneNumber(v, 1), n == 3 ? Detail::SceneNumber(v, 2) : 0.0f};
    }
};

// [r, g, b] or [r, g, b, a], each 0..1
template <>
struct SceneFileField<Color> : Detail::SceneValueField {
    static Color Read(const SceneFileValue& v, SceneFileBindContext&) {
        size_t n = v.AsList().size();
        if (n != 3 && n != 4) throw std::invalid_argument("expected [r, g, b] or [r, g, b, a]");
        return {Detail::SceneNumber(v, 0), Detail::SceneNumber(v, 1), Detail::SceneNumber(v, 2),
                n == 4 ? Detail::SceneNumber(v, 3) : 1.0f};
    }
};

template <typename T>
struct SceneFileField<std::vector<T>> {
    static constexpr SceneFieldKind kind = SceneFileField<T>::kind;
    static std::type_index Wanted() { return SceneFileField<T>::Wanted(); }
    static std::vector<T> Read(const SceneFileValue& v, SceneFileBindContext& context) {
        std::vector<T> items;
        items.reserve(v.AsList().size());
        for (auto& item : v.AsList()) items.push_back(SceneFileField<T>::Read(item, context));
        return items;
    }
};

template <typename T>
struct IsSceneFileList : std::false_type {};
template <typename T>
struct IsSceneFileList<std::vector<T>> : std::true_type {};

// null for no value
template <typename T>
struct SceneFileField<std::optional<T>> {
    static constexpr SceneFieldKind kind = SceneFileField<T>::kind;
    static std::type_index Wanted() { return SceneFileField<T>::Wanted(); }
    static std::optional<T> Read(const SceneFileValue& v, SceneFileBindContext& context) {
        if (v.IsNull()) return std::nullopt;
        return SceneFileField<T>::Read(v, context);
    }
};

}  // namespace Platform
