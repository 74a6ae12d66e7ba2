#pragma once
// What awaiting a cancelled wait or task throws.

#include <stdexcept>

namespace Platform {

class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace Platform
