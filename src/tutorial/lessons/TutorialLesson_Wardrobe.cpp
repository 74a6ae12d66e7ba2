/*
 * Runs two wardrobe lessons. The first enqueues a gift screen, claims it from a step, and then
 * leads the player through the wardrobe to dress Zidudi and after him Zev. The gift screen made in
 * the first step is kept in a member, because a later step has to claim it; the suits are granted
 * by a command hooked to that screen's claim. The second lesson is a single bubble.
 */
#include "tutorial/lessons/TutorialLesson_Wardrobe.h"

#include <string>

#include <fmt/format.h>

#include "common/App.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "common/RewardType.h"
#include "common/SkinNames.h"
#include "foundation/core/EnumNames.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/RewardCommand.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "tutorial/lessons/LessonStepKit.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/templates/Templates.h"
#include "ui/screens/gift/GiftScreen.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace StepKit;
using World::Hotel::Skins::SkinCharName;
using World::Hotel::Skins::SkinGroupName;
using A = TutorialActionId;
using T = TutorialTriggerId;

// A bubble over a screen of its own: no shading.
TutorialLesson::Overlay Unshaded(const char* message, Avatar avatar, AvatarPlace place) {
    // The empty list highlights nothing, and the exit rule takes a tap on the screen, not on an
    // element, as there is no element to tap.
    return std::make_shared<const View::Components::TutorialKit::TutorialOverlayOptions>(
        Core::Nls::TextId0(message), std::vector<HighlightElemId>{}, avatar, place,
        View::Components::TutorialKit::ExitRule::tapOnScreen, std::nullopt, false, false);
}

// Joins the character's name, the suits group's name and the suit's own with slashes, as in
// Zev/Suits/Casual. The names come from the enums, so renaming an enumerator can change the id the
// reward is looked up by.
std::string CasualSuit(SkinCharName character) {
    return fmt::format("{0}/{1}/Casual", Core::Utils::EnumName(character), Core::Utils::EnumName(SkinGroupName::Suits));
}

}  // namespace

// The steps capture this and share giftScreen, so the lesson object must outlive them, and the
// gift step has to come first.
TutorialLesson_WardrobeFirstSuit::TutorialLesson_WardrobeFirstSuit(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_WardrobeFirstSuit, std::move(lctx), false, {}, {}) {
    // 1. The suits' gift screen, both characters in their default suits.
    Step(
        std::nullopt, nullptr, nullptr, [this](Core::App& app, const std::any&) { ShowSuitsGift(app); }, nullptr);
    // 2-3. The suits claimed; the wardrobe on Zidudi's tab.
    Step(T::giftOpened, nullptr, Unshaded("Tutor.WardrobeFirstSuit.01", Avatar::zev, AvatarPlace::LowerCenter), nullptr,
         [this](Core::App&) {
             // The ref is asked anew here, since the screen was made in an earlier step; if it is
             // gone, nothing is claimed. The next step waits for giftCollected before it moves on
             // to the wardrobe.
             if (auto* screen = giftScreen.Get()) screen->Claim();
         });
    Step(T::giftCollected, nullptr,
         Pointing("Tutor.WardrobeFirstSuit.02", Avatar::zidudi, AvatarPlace::UpperCenter, HighlightElemId::uiAvatarPane),
         nullptr, [](Core::App& app) {
             if (app.popupOpener) app.popupOpener->OpenWardrobeScreen(SkinCharName::Zidudi);
         });
    // 4-5. Zidudi's new suit.
    Step(std::nullopt, nullptr, Unshaded("Tutor.WardrobeFirstSuit.03", Avatar::zidudi, AvatarPlace::LowerCenter), nullptr,
         nullptr, 0.5f);
    // dressFirstSuit names no character. Here it follows the opening on Zidudi's tab; the same
    // action is fired again after selectZevInWardrobe for Zev, so the order of these steps decides
    // who is dressed.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.WardrobeFirstSuit.04", Avatar::zidudi, AvatarPlace::MiddleRight,
                  HighlightElemId::wardrobeFirstSuitBtn),
         nullptr, Fire({A::dressFirstSuit}));
    // 6-9. Zev's.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.WardrobeFirstSuit.05", Avatar::zev, AvatarPlace::UpperCenter, HighlightElemId::wardrobeBigZev),
         nullptr, Fire({A::selectZevInWardrobe}), 2.0f);
    Step(std::nullopt, nullptr, Unshaded("Tutor.WardrobeFirstSuit.06", Avatar::zidudi, AvatarPlace::UpperCenter), nullptr,
         nullptr);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.WardrobeFirstSuit.07", Avatar::zev, AvatarPlace::MiddleRight, HighlightElemId::wardrobeFirstSuitBtn),
         nullptr, Fire({A::dressFirstSuit}));
    Step(std::nullopt, nullptr, Unshaded("Tutor.WardrobeFirstSuit.08", Avatar::zidudi, AvatarPlace::UpperCenter), nullptr,
         nullptr);
    // 10. The wardrobe closed.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.WardrobeFirstSuit.09", Avatar::zev, AvatarPlace::UpperCenter, HighlightElemId::wardrobeExitButton),
         nullptr, Fire({A::closeWardrobeScreen}));
}

// Makes and queues the gift screen, then puts both characters into their default suits, so the
// casual ones are a visible change when they are put on.
void TutorialLesson_WardrobeFirstSuit::ShowSuitsGift(Core::App& app) {
    DisableBtns();
    rewards = {Model::Rewards::Reward::Skin(CasualSuit(SkinCharName::Zev)),
               Model::Rewards::Reward::Skin(CasualSuit(SkinCharName::Zidudi))};
    auto& screen = Core::UI::Templates::Create<View::Screen::Gift::GiftScreen>();
    screen.Init(app, rewards, View::Screen::Gift::GiftSkin::empty, std::nullopt, std::nullopt, nullptr, false, false);
    Core::App* owner = &app;
    // The handler holds its own copy of the rewards, so it does not depend on the lesson's member
    // when the claim comes. SubscribeOnce lets it run for one claim only, so the suits are not
    // granted twice.
    Core::UI::SubscribeOnce(screen.onClaim, [owner, granted = rewards] {
        Core::Commands::Main::RewardCommand reward(Core::Commands::Main::RewardType::wardrobeFirstSuit, granted);
        owner->commands->ExecuteOrFail(reward);
    });
    // Kept for the giftOpened step, which claims through it.
    giftScreen = Platform::Ref<View::Screen::Gift::GiftScreen>(&screen);
    app.main()->taskManager().Enqueue(screen.task());
    const auto catalogue = World::Hotel::Skins::Skins::instance();
    for (SkinCharName character : {SkinCharName::Zev, SkinCharName::Zidudi}) {
        // Each lookup may come back null: a missing catalogue, character or default suit skips the
        // dressing of that character, who keeps what is on, and the loop goes on to the other.
        auto* skinChar = catalogue ? catalogue->GetSkinChar(character) : nullptr;
        const auto* suit = skinChar ? skinChar->defaultSuit() : nullptr;
        if (suit && app.activeSkins) app.activeSkins->Get(character).DressSuit(*suit);
    }
}

TutorialLesson_WardrobeAvatars::TutorialLesson_WardrobeAvatars(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_WardrobeAvatars, std::move(lctx), false, {}, {}) {
    // The only step, with no trigger to wait for and no action after the bubble.
    Step(std::nullopt, nullptr, Bubble("Tutor.WardrobeAvatars.01", Avatar::zidudi, AvatarPlace::MiddleRight), nullptr,
         nullptr);
}

}  // namespace Core::AppModule::Tutorial::Lessons
