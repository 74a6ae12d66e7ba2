/*
 * Fills a showcase scene with sample pieces, each hung on a direct child of the component's object
 * that is looked up by name. Start makes nearly all of them in one go, through helpers that create
 * a piece, set its content and, for the bubbles, freeze the ring at a chosen second. Update counts
 * time and launches two one-shot effects when their delays have passed. A missing anchor ends
 * either method with an exception, so the names used here and those in the scene must agree.
 */
#include "dev/SceneUiShowcase.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/clouds/CloudAnims.h"
#include "scene/ui/clouds/NeedItemCloud.h"
#include "scene/ui/clouds/SayCloud.h"
#include "scene/ui/clouds/SimpleCloud.h"
#include "scene/ui/fx/UpgradeEntityEffect.h"
#include "scene/ui/marks/AttentionCircle.h"
#include "scene/ui/marks/LuggageForRoomIcon.h"
#include "scene/ui/orders/GuestZevOrder.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "scene/ui/orders/ZidudiOrderIcons.h"
#include "scene/ui/timers/OrderTimer.h"
#include "scene/ui/timers/SimpleTimer.h"

namespace Dev {
namespace {

using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using namespace View::SceneUI;

// The patience of every bubble shown: 4 s green, 2 s yellow, 4 s red.
constexpr std::array<float, 4> patience{0, 4, 6, 10};

class SceneUiShowcase : public Platform::Component {
public:
    // Defaults in seconds; a scene file may replace both through the fields registered at the end
    // of the file.
    float circleStartAt = 0.5f;
    float effectStartAt = 0.55f;

protected:
    void Start() override {
        // The last argument is the second at which the ring is pinned, read against the bounds 0,
        // 4, 6 and 10: 1.2 is green, 5.0 yellow, 7.33 red, and 10.5 lies past the end of the
        // patience.
        ZevBubble("ZevGreen", Orders::GuestZevOrder::rightTemplate, ItemId::esCoffee, 1.2f);
        ZevBubble("ZevYellow", Orders::GuestZevOrder::rightTemplate, ItemId::llPaella, 5.0f);
        ZevBubble("ZevRedBlink", Orders::GuestZevOrder::rightTemplate, ItemId::bcMulledWineCake, 7.33f);
        ZevBubble("ZevGone", Orders::GuestZevOrder::rightTemplate, ItemId::trBlackBurger, 10.5f);
        ZevBubble("ZevLeft", Orders::GuestZevOrder::leftTemplate, ItemId::riCoconutSmoothie, 2.5f);
        ZidudiBubble("ZidudiSmile", Orders::ZidudiOrderIcons::Of(QueueOrderType::checkOut), 1.0f, true, true);
        // The smile is asked for but the bubble is inactive, so the icon stays hidden: it needs
        // both flags.
        ZidudiBubble("ZidudiInactive", Orders::ZidudiOrderIcons::Of(QueueOrderType::checkIn), 0.5f, true, false);
        ZidudiBubble("ZidudiRoom", Orders::ZidudiOrderIcons::OfWishedRoom(
                                       Model::Director::Upgrades::UpgradeId::llRoomRed), 4.8f, false, true);
        ZidudiBubble("ZidudiTaxi", Orders::ZidudiOrderIcons::Of(QueueOrderType::llTaxi), 7.0f, false, true);

        Timer("TimerCommon", &Timers::SimpleTimer::CreateCommonTimer, 3.3f, true);
        // The template given last decides here; the maker function is passed only because the
        // parameter has no default, and is not called.
        Timer("TimerBooster", &Timers::SimpleTimer::CreateCommonTimer, 1.6f, true, Timers::SimpleTimer::timeBoosterTemplate);
        Timer("TimerFire", &Timers::SimpleTimer::CreateFireTimer, 1.25f, true);
        Timer("TimerCold", &Timers::SimpleTimer::CreateManualColdTimer, 4.0f, false);
        Timer("TimerSleep", &Timers::SimpleTimer::CreateManualSleepTimer, 4.0f, true);

        Clouds::NeedItemCloud::Show(Anchor("CloudNeedItem"), nullptr, ItemId::esSandwich);
        Clouds::SimpleCloud::AnimateNoRoomCloud(Anchor("CloudNoRoom"));
        Clouds::SimpleCloud::AnimateBusyHandsCloud(Anchor("CloudBusyHands"));
        Clouds::SimpleCloud::AnimateGearsCloud(Anchor("CloudGears"));
        Clouds::SayCloud::Show("Welcome to our hotel!", Anchor("CloudSay"), 60);

        LuggageForRoomIcon::Create(nullptr, Anchor("LuggageGhost"), ItemId::guestBagGeneric);
        LuggageForRoomIcon::Create(nullptr, Anchor("LuggageDelivered"), ItemId::guestBagSportGirl).DeliveredAnim();
    }

    void Update() override {
        // With frames of 0.25 s and the default delays, the sum is 0.5 at the second update, which
        // starts the circle, and 0.75 at the third, which starts the effect.
        elapsed += Platform::Time::deltaTime();
        if (!circleStarted && elapsed >= circleStartAt) {
            // Without this flag a new circle would be made on every later frame, since the elapsed
            // time stays past the delay.
            circleStarted = true;
            AttentionCircle::AnimateAndDestroy(Anchor("Attention"));
        }
        if (!effectStarted && elapsed >= effectStartAt) {
            effectStarted = true;
            // Both anchors must carry a SpriteRenderer, as the pointers are used below without a
            // test.
            auto* oldPicture = Anchor("EffectOld").gameObject().GetComponent<Platform::SpriteRenderer>();
            auto* newPicture = Anchor("EffectNew").gameObject().GetComponent<Platform::SpriteRenderer>();
            auto& effect = View::Components::Fx::UpgradeEntityEffect::Create(&Anchor("Effect"));
            effect.PlayAndDestroy({400, 1, {1, 1, 1}, 10}, &oldPicture->gameObject(), oldPicture,
                                  &newPicture->gameObject(), newPicture, true)
                .Forget();
        }
    }

private:
    // Looks at direct children only, not deeper, and takes the first of two with the same name. It
    // throws instead of returning null, so callers use the reference at once.
    Platform::Transform& Anchor(const std::string& name) const {
        for (Platform::Transform* child : transform().children())
            if (child->gameObject().name() == name) return *child;
        throw std::runtime_error("the showcase has no anchor " + name);
    }

    // The ring stands still at the given second of the patience.
    static void Pin(Timers::OrderTimer& timer, float at) {
        // The bounds and the second must be set before Refresh, which shows them; disabling the
        // timer afterwards keeps its own updates from moving the ring on.
        timer.times = patience;
        timer.time = at;
        timer.Refresh();
        timer.SetEnabled(false);
    }

    void ZevBubble(const std::string& anchor, const char* path, ItemId item, float at) {
        auto& bubble = World::Hotel::SceneTemplates::Create<Orders::GuestZevOrder>(path, &Anchor(anchor));
        bubble.SetItemId(item);
        Pin(*bubble.orderTimer, at);
        bubble.AppearAnim();
    }

    // Sets the fields and also the parts already created from the template: the sprite and the
    // smile icon are written directly, so the picture agrees with the fields.
    void ZidudiBubble(const std::string& anchor, const std::string& icon, float at, bool smile, bool active) {
        auto& bubble = World::Hotel::SceneTemplates::Create<Orders::GuestZidudiOrder>(
            Orders::GuestZidudiOrder::templatePath, &Anchor(anchor));
        bubble.iconSprite = icon;
        bubble.orderSprite->sprite = icon;
        bubble.showSmileIcon = smile;
        bubble.active = active;
        bubble.smileIcon->SetActive(smile && active);
        Pin(*bubble.orderTimer, at);
        bubble.AppearAnim();
    }

    using TimerMaker = Timers::SimpleTimer& (*)(Model::Game::Game*, Platform::Transform&, float);
    // Makes a timer through the given function, or straight from a template when one is named. In
    // the second case the duration has not been passed yet, so Init has to follow.
    void Timer(const std::string& anchor, TimerMaker make, float duration, bool active,
               std::string_view otherTemplate = {}) {
        Timers::SimpleTimer* timer = nullptr;
        if (otherTemplate.empty()) {
            timer = &make(nullptr, Anchor(anchor), duration);
        } else {
            timer = &World::Hotel::SceneTemplates::Create<Timers::SimpleTimer>(otherTemplate, &Anchor(anchor));
            timer->Init(nullptr, duration, true);
        }
        // A timer that does not advance by itself would stand at its start, so it is moved to 55 %
        // of its duration: 2.2 s of 4.
        if (timer->manualUpdate) timer->IncreaseTime(duration * 0.55f);
        timer->SetVisuallyActive(active);
    }

    float elapsed = 0;
    bool circleStarted = false;
    bool effectStarted = false;
};

}  // namespace

// The component class is local to this file, so this function is the way for other code to make it
// known to a registry.
void RegisterSceneUiShowcase(Platform::ComponentRegistry& registry) {
    registry.Add<SceneUiShowcase>("SceneUiShowcase")
        .Field("circleStartAt", &SceneUiShowcase::circleStartAt)
        .Field("effectStartAt", &SceneUiShowcase::effectStartAt);
}

}  // namespace Dev
