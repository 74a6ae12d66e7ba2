/*
 * Sends messages to the platform's log under the logger's facility. The overloads that take an
 * exception join its text to the message, then call the plain overload of the same level.
 */
#include "foundation/core/log/Log.h"

#include "foundation/core/log/Errors.h"
#include "platform/Log.h"

namespace Core::Utils {
namespace {

std::string WithException(std::string_view message, const std::exception* exception) {
    std::string text(message);
    // The blank is added before the null test, so with a null exception "Saved" is logged as
    // "Saved " with a trailing blank.
    text.push_back(' ');
    if (exception) text += ExceptionText(*exception);
    return text;
}

}  // namespace

void Log::info(std::string_view message) const { ::Platform::LogWrite(::Platform::LogLevel::info, facility, message); }
void Log::warn(std::string_view message) const { ::Platform::LogWrite(::Platform::LogLevel::warning, facility, message); }
void Log::error(std::string_view message) const { ::Platform::LogWrite(::Platform::LogLevel::error, facility, message); }

void Log::info(std::string_view message, const std::exception* exception) const {
    info(WithException(message, exception));
}
void Log::warn(std::string_view message, const std::exception* exception) const {
    warn(WithException(message, exception));
}
void Log::error(std::string_view message, const std::exception* exception) const {
    error(WithException(message, exception));
}

}  // namespace Core::Utils
