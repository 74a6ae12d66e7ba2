#pragma once
// How many times any object's own active flag has changed (GameObject::SetActive that
// made a change): equal counts mean that no object was switched on or off in between.

#include <cstdint>

namespace Platform {

std::uint64_t ActiveFlagChanges();

}  // namespace Platform
