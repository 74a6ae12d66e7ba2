#pragma once
// The small family of errors the game throws; each carries its English message.

#include <exception>
#include <stdexcept>
#include <string>

namespace Core::Utils {

// A general error of the game (the base of the family).
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
    // The type name as the error prints itself ("InvalidOperationError: message").
    virtual const char* TypeName() const noexcept { return "GameError"; }
};

#define HOTEL_DECLARE_ERROR(Name)                                                  \
    class Name : public GameError {                                               \
    public:                                                                       \
        explicit Name(const std::string& message) : GameError(message) {}          \
        const char* TypeName() const noexcept override { return #Name; }           \
    };

HOTEL_DECLARE_ERROR(InvalidOperationError)
HOTEL_DECLARE_ERROR(ArgumentError)
HOTEL_DECLARE_ERROR(ArgumentOutOfRangeError)
HOTEL_DECLARE_ERROR(NullReferenceError)
HOTEL_DECLARE_ERROR(NotImplementedError)
HOTEL_DECLARE_ERROR(KeyNotFoundError)
HOTEL_DECLARE_ERROR(InvalidCastError)
HOTEL_DECLARE_ERROR(IOError)
HOTEL_DECLARE_ERROR(FileNotFoundError)

#undef HOTEL_DECLARE_ERROR

// The text of an exception as it prints itself: its type name, ": " and its message.
std::string ExceptionText(const std::exception& e);
// The same of a caught error; "unknown error" for one that is no std::exception.
std::string ExceptionText(const std::exception_ptr& error);

}  // namespace Core::Utils
