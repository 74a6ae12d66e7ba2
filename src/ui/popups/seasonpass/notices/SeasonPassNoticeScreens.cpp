/*
 * Fills the season pass's notice screens with localization keys, wires their buttons and returns
 * each one's task. Three of them use the fade screen's continue and close buttons; the tutorial
 * stands on the animated popup and handles its single button itself. Each Init sets texts and
 * clicks first and calls Initialized just before it returns. Only the start screen goes on working
 * afterwards, with a loop that refreshes its countdown every second.
 */
#include "ui/popups/seasonpass/notices/SeasonPassNoticeScreens.h"

#include <memory>
#include <string>

#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"

namespace Core::AppModule::Happenings::SeasonPass::View {
namespace {

// Accepts a null label, so a template may leave a text out. It sets the localization key and not
// the shown string; the countdown goes through SetText instead.
void Key(Platform::Text* text, std::string key) {
    if (text) text->key = std::move(key);
}

// Both the button and the label inside it may be null; in either case nothing is set.
void ContinueLabel(Core::Components::Basic::BtnText* button) {
    if (button) Key(button->buttonText.Get(), "Universal.continue");
}

}  // namespace

Core::UI::UITaskPtr SeasonPassStartScreen::Init(Core::App&, SeasonPassCtl& controller,
                                                Model::Players::SubStates::StartScreenType type) {
    // Stored before UpdateTimer runs, which returns early while ctl is null. The pointer is
    // borrowed, so the controller must outlive the screen.
    ctl = &controller;
    const auto& ah = ctl->ah();
    // A null link anywhere on the way to the skin gives "none", and the header's key is then
    // "SeasonPass.seasonName.none".
    const std::string skin =
        ah && ah->meta && ah->meta->seasonPass ? Model::Happenings::ToString(ah->meta->seasonPass->skin) : "none";
    Key(header.Get(), "SeasonPass.seasonName." + skin);
    // Every type other than start takes the descriptionOver text.
    Key(description.Get(), type == Model::Players::SubStates::StartScreenType::start
                               ? "SeasonPassStartScreen.descriptionStart"
                               : "SeasonPassStartScreen.descriptionOver");
    ContinueLabel(continueBtn.Get());
    // Shows the time at once, because the loop waits a full second before its own first update.
    UpdateTimer();
    // Nobody awaits the loop. It ends by cancellation, which is its normal end and is therefore
    // not reported.
    UpdateEverySecond().Forget(Platform::CancelReport::ignore);
    WireCloseButtons();
    Initialized();
    return task();
}

void SeasonPassStartScreen::UpdateTimer() {
    Platform::Text* text = timer.Get();
    if (!text || !ctl) return;
    // Without a running season the text is empty, so the label is cleared and doesn't keep its
    // last value.
    text->SetText(::View::Popups::SeasonPass::SeasonCountdownText(*ctl));
}

Platform::Task<void> SeasonPassStartScreen::UpdateEverySecond() {
    // The token is taken once, while the object surely exists. The loop has no exit of its own: it
    // stops at the wait when the object's destruction cancels the token, before UpdateTimer could
    // touch a dead screen.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    for (;;) {
        co_await Platform::Delay(1, token);
        UpdateTimer();
    }
}

void SeasonPassStartScreen::Register(Platform::ComponentRegistry& registry) {
    // The fields of the fade screen, such as bg and continueBtn, come in through Extends; only the
    // three labels are added here.
    registry.Add<SeasonPassStartScreen>("SeasonPassStartScreen")
        .Extends<SeasonPassFadeScreen>()
        .Field("header", &SeasonPassStartScreen::header)
        .Field("description", &SeasonPassStartScreen::description)
        .Field("timer", &SeasonPassStartScreen::timer);
}

Core::UI::UITaskPtr SeasonPassOverScreen::Init(Core::App&) {
    Key(titleTxt.Get(), "SeasonPassOverScreen.title");
    Key(infoTxt.Get(), "SeasonPassOverScreen.text");
    Key(descriptionTxt.Get(), "SeasonPassOverScreen.description");
    ContinueLabel(continueBtn.Get());
    WireCloseButtons();
    Initialized();
    return task();
}

void SeasonPassOverScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassOverScreen>("SeasonPassOverScreen")
        .Extends<SeasonPassFadeScreen>()
        .Field("titleTxt", &SeasonPassOverScreen::titleTxt)
        .Field("infoTxt", &SeasonPassOverScreen::infoTxt)
        .Field("descriptionTxt", &SeasonPassOverScreen::descriptionTxt);
}

Core::UI::UITaskPtr SeasonPassInfoTokenScreen::Init(Core::App&) {
    Key(titleTxt.Get(), "SeasonPassInfoTokenScreen.title");
    Key(topTxt.Get(), "SeasonPassInfoTokenScreen.text");
    // The tutorial screen's first step uses this same key for its title, so a change to the text
    // shows on both screens.
    Key(lvlCompleteTxt.Get(), "Universal.tutorialLevelComplete");
    Key(firstTryTxt.Get(), "SeasonPassInfoTokenScreen.firstTry");
    Key(secondTryTxt.Get(), "SeasonPassInfoTokenScreen.secondTry");
    Key(descriptionTxt.Get(), "SeasonPassInfoTokenScreen.description");
    ContinueLabel(continueBtn.Get());
    WireCloseButtons();
    Initialized();
    return task();
}

void SeasonPassInfoTokenScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassInfoTokenScreen>("SeasonPassInfoTokenScreen")
        .Extends<SeasonPassFadeScreen>()
        .Field("titleTxt", &SeasonPassInfoTokenScreen::titleTxt)
        .Field("topTxt", &SeasonPassInfoTokenScreen::topTxt)
        .Field("lvlCompleteTxt", &SeasonPassInfoTokenScreen::lvlCompleteTxt)
        .Field("firstTryTxt", &SeasonPassInfoTokenScreen::firstTryTxt)
        .Field("secondTryTxt", &SeasonPassInfoTokenScreen::secondTryTxt)
        .Field("descriptionTxt", &SeasonPassInfoTokenScreen::descriptionTxt);
}

Core::UI::UITaskPtr SeasonPassTutorialScreen::Init(Core::App&) {
    Key(titleTxt.Get(), "SeasonPassTutorialScreen.title");
    Key(descriptionTxt.Get(), "SeasonPassTutorialScreen.description");
    Key(step1Txt.Get(), "SeasonPassTutorialScreen.step1");
    Key(step1TitleTxt.Get(), "Universal.tutorialLevelComplete");
    Key(step2Txt.Get(), "SeasonPassTutorialScreen.step2");
    Key(step3Txt.Get(), "SeasonPassTutorialScreen.step3");
    Key(tapToContinueTxt.Get(), "Universal.tapToContinue");
    if (auto* button = btn.Get()) {
        clicks += button->onClick.Subscribe([this] {
            // Switched off before closing, so that another tap during the hide animation can't
            // call OnCloseClick again. The button is looked up anew through its Ref, as it may be
            // gone by the time of the click.
            if (auto* b = btn.Get()) b->SetInteractable(false);
            OnCloseClick();
        });
    }
    Initialized();
    return task();
}

void SeasonPassTutorialScreen::Register(Platform::ComponentRegistry& registry) {
    // This kind extends the animated popup and not the fade screen, so it has no continueBtn or
    // closeBtn and registers its own btn.
    registry.Add<SeasonPassTutorialScreen>("SeasonPassTutorialScreen")
        .Extends<Core::UI::Pref::BaseAnimatedPopup>()
        .Field("titleTxt", &SeasonPassTutorialScreen::titleTxt)
        .Field("descriptionTxt", &SeasonPassTutorialScreen::descriptionTxt)
        .Field("step1Txt", &SeasonPassTutorialScreen::step1Txt)
        .Field("step1TitleTxt", &SeasonPassTutorialScreen::step1TitleTxt)
        .Field("step2Txt", &SeasonPassTutorialScreen::step2Txt)
        .Field("step3Txt", &SeasonPassTutorialScreen::step3Txt)
        .Field("tapToContinueTxt", &SeasonPassTutorialScreen::tapToContinueTxt)
        .Field("btn", &SeasonPassTutorialScreen::btn);
}

}  // namespace Core::AppModule::Happenings::SeasonPass::View
