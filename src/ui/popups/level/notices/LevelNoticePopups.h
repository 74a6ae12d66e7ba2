#pragma once
// The short popups around a running level: the briefing strip, the goal-not-met and
// restriction-fail notices, the leave-level confirmation and the book-icon hand-over.
// Registering them also gives the in-level screen its makers of the briefing strip.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterLevelNoticePopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
