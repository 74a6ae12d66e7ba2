#pragma once
// The daily bonus popup's kinds, and the popup as the routine chain opens it.

#include <cstdint>
#include <memory>

#include "ui/framework/tasks/UITask.h"

namespace Core {
class App;
}
namespace Core::Commands::Main {
class DailyBonusCollectCommand;
}
namespace Platform {
class ComponentRegistry;
}

namespace View::Popups::Daily {

void RegisterDailyBonusPopups(Platform::ComponentRegistry& registry);

// Made from its template and initialised, not started: the routine enqueues it.
Core::UI::UITaskPtr CreateDailyBonusPopupTask(Core::App& app,
                                              std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect,
                                              int32_t dayNum, bool lastFailed);

}  // namespace View::Popups::Daily
