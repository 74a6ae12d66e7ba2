/*
 * Appends each note to one process-wide queue, drops the oldest beyond the limit, and writes the
 * same note to the engine log.
 */
#include "services/crash/Breadcrumbs.h"

#include "platform/Log.h"

namespace Core::Managers::Crash {
namespace {

std::deque<Breadcrumb>& Held() {
    static std::deque<Breadcrumb> trail;
    return trail;
}

::Platform::LogLevel EngineLevel(BreadcrumbLevel level) {
    switch (level) {
        case BreadcrumbLevel::warning: return ::Platform::LogLevel::warning;
        case BreadcrumbLevel::error: return ::Platform::LogLevel::error;
        case BreadcrumbLevel::info: break;
    }
    return ::Platform::LogLevel::info;
}

}  // namespace

void Breadcrumbs::Add(std::string_view message, BreadcrumbLevel level, std::string_view category) {
    auto& trail = Held();
    trail.push_back({std::string(message), level, std::string(category)});
    // One note comes in per call, so removing one is enough: the 101st pushes out the first.
    if (trail.size() > kept) trail.pop_front();
    ::Platform::LogWrite(EngineLevel(level), category, message);
}

// Refers to the live queue, so later Add and Clear calls change what the caller sees.
const std::deque<Breadcrumb>& Breadcrumbs::Trail() { return Held(); }

void Breadcrumbs::Clear() { Held().clear(); }

}  // namespace Core::Managers::Crash
