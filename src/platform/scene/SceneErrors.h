#pragma once
// Errors of the scene layer.

#include <stdexcept>
#include <string>

namespace Platform {

// Reading a scene object or component through a handle after it was destroyed.
class DestroyedObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Loading a scene whose name no builder is registered for.
class SceneNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
