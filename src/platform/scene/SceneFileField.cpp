#include "platform/scene/SceneFileField.h"

namespace Platform::Detail {

float SceneNumber(const SceneFileValue& value, size_t index) { return float(value.AsList()[index].AsNumber()); }

}  // namespace Platform::Detail
