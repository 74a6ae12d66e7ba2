#pragma once

#include <stdexcept>

namespace Platform {

// A fault in what was registered or asked of a container scope.
class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
