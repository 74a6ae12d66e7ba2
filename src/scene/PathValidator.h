#pragma once
// The hotel's path check hands every named point of the scene to a validator:
// the point's world position and a function that names it, called only when the
// point fails the check.

#include <functional>
#include <string>

#include "platform/math/Vector.h"

namespace World::Hotel {

using PointName = std::function<std::string()>;
using PathValidator = std::function<void(Platform::Vector3 position, const PointName& name)>;

}  // namespace World::Hotel
