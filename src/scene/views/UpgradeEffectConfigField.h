#pragma once
// The scene file form of an object's upgrade effect settings: a record with any of
// "particleNum", "particleSize", "starShapeScale" and "starEmissionRate"; the others
// keep their defaults.

#include <stdexcept>
#include <string>

#include "platform/scene/SceneFileField.h"
#include "platform/scene/SceneFileValue.h"
#include "scene/views/UpgradeEffect.h"

namespace Platform {

template <>
struct SceneFileField<View::Components::Fx::UpgradeEntityEffectConfig> : Detail::SceneValueField {
    static View::Components::Fx::UpgradeEntityEffectConfig Read(const SceneFileValue& v, SceneFileBindContext& context) {
        View::Components::Fx::UpgradeEntityEffectConfig config;
        for (const auto& [name, value] : v.AsRecord()) {
            if (name == "particleNum") config.particleNum = SceneFileField<int>::Read(value, context);
            else if (name == "particleSize") config.particleSize = SceneFileField<float>::Read(value, context);
            else if (name == "starShapeScale") config.starShapeScale = SceneFileField<Vector3>::Read(value, context);
            else if (name == "starEmissionRate") config.starEmissionRate = SceneFileField<int>::Read(value, context);
            else throw std::invalid_argument("no upgrade effect setting \"" + name + "\"");
        }
        return config;
    }
};

}  // namespace Platform
