/*
 * Gives the routine chain two entry points, one registering the component kinds of the popup and
 * its parts, the other building a ready popup and returning its task. Registration has to come
 * first, since the popup is created from a template that uses those kinds.
 */
#include "ui/popups/daily/DailyBonusPopups.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/daily/DailyBonusPopup.h"
#include "ui/popups/daily/DailyBonusStartOverPopup.h"
#include "ui/popups/daily/DailySlot.h"

namespace View::Popups::Daily {

void RegisterDailyBonusPopups(Platform::ComponentRegistry& registry) {
    DailySlot::Register(registry);
    DailyBonusStartOverPopup::Register(registry);
    DailyBonusPopup::Register(registry);
}

Core::UI::UITaskPtr CreateDailyBonusPopupTask(Core::App& app,
                                              std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect,
                                              int32_t dayNum, bool lastFailed) {
    return DailyBonusPopup::Create().Init(app, std::move(collect), dayNum, lastFailed).task();
}

}  // namespace View::Popups::Daily
