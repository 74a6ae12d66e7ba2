#pragma once
// The particle settings of the upgrade effect for one object that can be upgraded.

#include "platform/math/Vector.h"

namespace View::Components::Fx {

struct UpgradeEntityEffectConfig {
    int particleNum = 1000;
    float particleSize = 1;  // times the size of the template's white particles
    Platform::Vector3 starShapeScale{1, 1, 1};
    int starEmissionRate = 10;
};

}  // namespace View::Components::Fx
