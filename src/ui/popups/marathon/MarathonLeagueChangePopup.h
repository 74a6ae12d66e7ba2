#pragma once
// After a marathon ("Units/Marathon/MarathonLeagueChangePopup"): the league the player
// moved to with its flag, promotion, demotion or the champion's crown in the top league.
// Init throws for a league outside 1 to 5 or an unknown type (the developer panel opens
// it with its own values).

#include <cstdint>
#include "events/marathon/MarathonLeagues.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonLeagueItems;

class MarathonLeagueChangePopup : public Core::UI::Pref::WrappedPopup {
public:
    using Type = Core::AppModule::Happenings::Marathon::LeagueChangeType;
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Marathon/MarathonLeagueChangePopup"};

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt, leagueNameTxt;
    Platform::Ref<MarathonLeagueItems> flags;
    Platform::Ref<Platform::GameObject> promotionOrKingPane, demotionPane, crown;
    Platform::Ref<Core::Components::Basic::BtnText> mainBtn;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;

    static MarathonLeagueChangePopup& Create();
    MarathonLeagueChangePopup& Init(int32_t leagueNum, Type type);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Marathon
