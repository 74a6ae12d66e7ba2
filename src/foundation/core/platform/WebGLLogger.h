#pragma once
// The log relay of web builds, to which the error reporter's adapter listens. On
// this platform it is not installed: its operations do nothing and nothing
// raises its event.

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/reactive/Signal.h"

namespace Core::Utils::Platform {

class WebGLLogger {
public:
    // (message, stack trace, log type)
    static inline ::Platform::Signal<const std::string&, const std::string&, ::Platform::LogLevel>
        onLogMessageReceived;

    static void Init() {}
    void LogFormat(::Platform::LogLevel, const ::Platform::GameObject*, std::string_view,
                   std::span<const std::string>) {}
    void LogException(const std::exception&, const ::Platform::GameObject*) {}
};

}  // namespace Core::Utils::Platform
