/*
 * Holds a facility name and writes messages under it at three levels. Each level takes a message
 * alone or with an exception, and the forms taking a reference forward to those taking a pointer.
 */
#pragma once
// The per-class logger: each line is the facility, a colon, a blank and the message.

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/log/TypeName.h"

namespace Core::Utils {

class Log {
public:
    explicit Log(std::string facility) : facility(std::move(facility)) {}

    static std::shared_ptr<Log> create(std::string facility) { return std::make_shared<Log>(std::move(facility)); }
    // The facility is the text ShortTypeName gives for T, so the caller need not spell it out.
    template <typename T>
    static std::shared_ptr<Log> create() { return create(ShortTypeName<T>()); }

    void info(std::string_view message) const;
    // The exception may be null; the message is then logged without any exception text.
    void info(std::string_view message, const std::exception* exception) const;
    // Passing the address keeps the dynamic type, so the text can still name the derived error.
    void info(std::string_view message, const std::exception& exception) const { info(message, &exception); }
    void warn(std::string_view message) const;
    void warn(std::string_view message, const std::exception* exception) const;
    void warn(std::string_view message, const std::exception& exception) const { warn(message, &exception); }
    void error(std::string_view message) const;
    void error(std::string_view message, const std::exception* exception) const;
    void error(std::string_view message, const std::exception& exception) const { error(message, &exception); }

    const std::string& Facility() const { return facility; }

private:
    std::string facility;
};

}  // namespace Core::Utils
