/*
 * Drives two popups of the qualification stage: one shows progress towards the entry goal, the
 * other appears in its done form. Each is made by Create from a template chosen by target and then
 * set up once by Init, which subscribes the buttons. The progress popup reads goal and score from
 * the controller a single time, in Init, while its timer text is rewritten every second. Its main
 * button closes the popup and leads the player on to a level or to the newest hotel. In the done
 * popup the main button records the press and closes.
 */
#include "ui/popups/marathon/MarathonQualificationPopup.h"

#include <algorithm>
#include <string>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/Main.h"
#include "common/TutorialIds.h"
#include "data/player/Player.h"
#include "events/marathon/MarathonCtl.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/marathon/MarathonTimeLeft.h"

namespace View::Popups::Marathon {
namespace {

using Core::Nls::TextId;
using Model::Happenings::MarathonTarget;

// Clears the text key before setting a literal string, so that the two do not stand side by side.
void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

}  // namespace

const char* MarathonQualificationPopup::TemplateFor(MarathonTarget target) {
    switch (target) {
        case MarathonTarget::likes: return "Units/Marathon/MarathonQualificationLikesPopup";
        case MarathonTarget::smiles: return "Units/Marathon/MarathonQualificationSmilesPopup";
    }
    throw std::out_of_range("Invalid marathon target");
}

MarathonQualificationPopup& MarathonQualificationPopup::Create(MarathonTarget target) {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<MarathonQualificationPopup>(TemplateFor(target));
}

MarathonQualificationPopup& MarathonQualificationPopup::Init(Core::App& owner,
                                                             Core::AppModule::Happenings::Marathon::MarathonCtl& controller,
                                                             bool isTutorial, bool isAutoOpen) {
    (void)isAutoOpen;
    // Neither pointer is owned; OnPlay relies on app, and the timer on ctl, for as long as the
    // popup lives.
    app = &owner;
    ctl = &controller;
    if (auto* button = closeBtn.Get()) {
        // In the tutorial the close button is hidden, but the veil behind the popup keeps its
        // close handler.
        button->gameObject().SetActive(!isTutorial);
        subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    }
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = mainBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnPlay(); });
    const int32_t goal = controller.minGoal();
    // Every target other than smiles takes the likes wording.
    const bool likes = controller.maybeTarget() != MarathonTarget::smiles;
    SetText(taskTxt.Get(), (likes ? TextId::Marathon_likes_qualificationTaskPlural : TextId::Marathon_smiles_qualificationTaskPlural)
                               .GetText(goal));
    // The score is capped at the goal, so 25 points towards a goal of 20 read "20 / 20".
    const int32_t score = std::min(goal, controller.realScore());
    if (auto* bar = progressSlider.Get()) {
        // Keeps the slider's range above zero even when the goal is 0.
        bar->maxValue = static_cast<float>(std::max(1, goal));
        bar->SetValueWithoutNotify(static_cast<float>(score));
    }
    SetText(progressTxt.Get(), std::to_string(score) + " / " + std::to_string(goal));
    UpdateTimer();
    RefreshTimerEverySecond().Forget(Platform::CancelReport::ignore);
    // Fires as the popup starts to close, whichever way it was closed and whether or not it was
    // opened as a tutorial. The callback captures nothing, so it does not depend on the popup's
    // members.
    subscriptions += onStartFinishing.Subscribe([] {
        Model::GameEvents::Events::TutorialTriggerEvent::Fire(
            Core::AppModule::Tutorial::TutorialTriggerId::marathonQualificationPopupClosed);
    });
    Initialized();
    return *this;
}

void MarathonQualificationPopup::UpdateTimer() { SetText(timerTxt.Get(), ctl ? MarathonTimeLeft(*ctl) : std::string()); }

Platform::Task<void> MarathonQualificationPopup::RefreshTimerEverySecond() {
    // The token and the self reference are taken before the first wait. Destroying the object
    // cancels the delay, and the check after it keeps UpdateTimer off a popup that is gone.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<MarathonQualificationPopup> self(this);
    while (self && !token.IsCancellationRequested()) {
        co_await Platform::Delay(1, token);
        if (!self) co_return;
        UpdateTimer();
    }
}

// Closes the popup, then takes the player to play. The guard at the top makes a second tap during
// closing do nothing.
void MarathonQualificationPopup::OnPlay() {
    if (!app || IsFinishingOrFinished()) return;
    // The press is recorded before closing, both here and through pressedFlag if one is set, so
    // code that reacts to the close can already tell it from a plain dismissal.
    pressed = true;
    if (pressedFlag) *pressedFlag = true;
    // Both are fetched before HideAndClose, so the steps after it work on local pointers and touch
    // no member of the closing popup.
    Core::Main* main = app->main();
    Model::Players::Player* player = app->player();
    // Done ahead of the close, so the chain is already broken when the popup goes away.
    if (app->appRoutines) app->appRoutines->BreakChain();
    HideAndClose();
    if (!main || !player) return;
    const int32_t maxHotel = player->progress.hotels.maxHotelId;
    // Levels are started from the highest hotel. With current hotel 3 and highest 5 the player is
    // only moved to 5, and the start-level popup is not opened in this call; it opens at once when
    // the two are equal.
    if (player->progress.hotels.currentHotelId != maxHotel) {
        main->SwitchHotel(maxHotel, Core::SwitchHotelContext::myHotels).Forget();
        return;
    }
    main->ShowStartLevelPopup(View::Popups::StartLevelCause::marathonQualification, {}, false);
}

void MarathonQualificationPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonQualificationPopup>("MarathonQualificationPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &MarathonQualificationPopup::titleTxt)
        .Field("taskTxt", &MarathonQualificationPopup::taskTxt)
        .Field("progressTxt", &MarathonQualificationPopup::progressTxt)
        .Field("timerTxt", &MarathonQualificationPopup::timerTxt)
        .Field("closeBtn", &MarathonQualificationPopup::closeBtn)
        .Field("mainBtn", &MarathonQualificationPopup::mainBtn)
        .Field("progressSlider", &MarathonQualificationPopup::progressSlider)
        .Field("rewardIcon", &MarathonQualificationPopup::rewardIcon);
}

// The done popup has its own template for each target, so a new target must be added here as well
// as in the progress popup.
const char* MarathonQualificationDonePopup::TemplateFor(MarathonTarget target) {
    switch (target) {
        case MarathonTarget::likes: return "Units/Marathon/MarathonQualificationLikesDonePopup";
        case MarathonTarget::smiles: return "Units/Marathon/MarathonQualificationSmilesDonePopup";
    }
    throw std::out_of_range("Invalid marathon target");
}

MarathonQualificationDonePopup& MarathonQualificationDonePopup::Create(MarathonTarget target) {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<MarathonQualificationDonePopup>(TemplateFor(target));
}

MarathonQualificationDonePopup& MarathonQualificationDonePopup::Init(Core::App&) {
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = mainBtn.Get())
        subscriptions += button->onClick.Subscribe([this] {
            // A second tap while the popup is closing is ignored; the press is stored before the
            // close, as in OnPlay, but no level is started from here.
            if (IsFinishingOrFinished()) return;
            pressed = true;
            if (pressedFlag) *pressedFlag = true;
            HideAndClose();
        });
    Initialized();
    return *this;
}

void MarathonQualificationDonePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonQualificationDonePopup>("MarathonQualificationDonePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &MarathonQualificationDonePopup::titleTxt)
        .Field("closeBtn", &MarathonQualificationDonePopup::closeBtn)
        .Field("mainBtn", &MarathonQualificationDonePopup::mainBtn);
}

}  // namespace View::Popups::Marathon
