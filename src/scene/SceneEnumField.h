#pragma once
// Scene file fields of the game's named enumerations (upgrade ids, queue kinds,
// facings): a text with the member's exact name.

#include <stdexcept>
#include <string>
#include <type_traits>

#include "foundation/core/EnumNames.h"
#include "foundation/core/log/TypeName.h"
#include "platform/scene/SceneFileField.h"

namespace Platform {

template <typename E>
struct SceneFileField<E, std::enable_if_t<Core::Utils::NamedEnum<E>>> : Detail::SceneValueField {
    static E Read(const SceneFileValue& v, SceneFileBindContext&) {
        const std::string& name = v.AsText();
        if (auto value = Core::Utils::TryParse<E>(name)) return *value;
        throw std::invalid_argument("\"" + name + "\" is no member of " + Core::Utils::ShortTypeName<E>());
    }
};

}  // namespace Platform
