#pragma once
// The error reporter's trail: short notes of what the player went through (a popup
// shown or closed, a tab entered), kept for the next crash report and echoed to the
// engine log as "CATEGORY: MESSAGE".

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace Core::Managers::Crash {

enum class BreadcrumbLevel { info, warning, error };

struct Breadcrumb {
    std::string message;
    BreadcrumbLevel level = BreadcrumbLevel::info;
    std::string category;
};

class Breadcrumbs {
public:
    static constexpr std::size_t kept = 100;

    static void Add(std::string_view message, BreadcrumbLevel level, std::string_view category);
    // The latest `kept` notes, oldest first.
    static const std::deque<Breadcrumb>& Trail();
    static void Clear();
};

}  // namespace Core::Managers::Crash
