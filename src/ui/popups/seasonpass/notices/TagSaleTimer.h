#pragma once
// The double win's tag on the start-level popup: its countdown to the end of the
// pass's double win (its start plus 2 days), every second, and a tap that opens the
// double-win popup.

#include <functional>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace Core::AppModule::Happenings::SeasonPass::View {

class TagSaleTimer : public Platform::Component {
public:
    static constexpr int64_t doubleWinMillis = 2LL * 24 * 60 * 60 * 1000;

    Platform::Ref<Core::Components::Basic::Btn> mainBtn;
    Platform::Ref<Platform::Text> timerTxt;

    // openDoubleWinPopup: the start-level popup's double-win popup.
    void Init(Core::App& app, SeasonPassCtl& ctl, std::function<void()> openDoubleWinPopup);
    // Unchanged without a running pass or a stored double-win start; empty once over.
    void UpdateTimer();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> UpdateEverySecond();

    SeasonPassCtl* ctl = nullptr;
    std::function<void()> openPopup;
    Platform::SubscriptionBag clicks;
};

// The golden ticket's slot of the bank: the bank fills its texts and its button.
class SeasonPassBankSlot : public Platform::Component {
public:
    Platform::Ref<Platform::Text> titleTxt, priceTxt, saleValueTxt;
    Platform::Ref<Platform::GameObject> saleSticker;
    Platform::Ref<Core::Components::Basic::BtnText> actionBtn;

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Core::AppModule::Happenings::SeasonPass::View
