/*
 * Decides whether to ask for a rating, and runs the popup that asks. IsCanShow() is a plain test
 * for the caller to make first; Create() and Init() do not repeat it. Init() stores three optional
 * actions: one runs on the rate click, one when the popup finishes after that click, and one
 * before the first showing. Closing by the button or the veil runs neither of the first two.
 */
#include "ui/popups/RateUsPopup.h"

#include <algorithm>
#include <utility>

#include "foundation/core/platform/Platform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

void RateUsPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<RateUsPopup>("RateUsPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleText", &RateUsPopup::titleText)
        .Field("rateBtn", &RateUsPopup::rateBtn)
        .Field("closeBtn", &RateUsPopup::closeBtn)
        .Field("logoBrindlewoodImg", &RateUsPopup::logoBrindlewoodImg)
        .Field("logoQuoravelleImg", &RateUsPopup::logoQuoravelleImg);
}

bool RateUsPopup::IsCanShow(bool rated, const std::vector<int32_t>& rateUsLevels, int32_t currentLevel) {
    if (rated) return false;
    // With levels {5, 10}, a current level of 6 looks for 5 and passes, while 5 looks for 4 and
    // fails. An empty list never passes.
    return std::find(rateUsLevels.begin(), rateUsLevels.end(), currentLevel - 1) != rateUsLevels.end();
}

RateUsPopup& RateUsPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<RateUsPopup>();
}

void RateUsPopup::Init(std::function<void()> rateAction, std::function<void()> requestStoreReview,
                       std::function<void()> onFirstShow) {
    rate = std::move(rateAction);
    review = std::move(requestStoreReview);
    shown = std::move(onFirstShow);
    if (auto* w = wrapper.Get()) {
        if (Platform::SafeArea* area = w->safeArea.Get()) area->SetEnabled(false);
        if (Platform::Button* veil = w->blackVeil.Get()) clicks += veil->onClick.Subscribe([this] { OnCloseClick(); });
    }
    if (Platform::Text* text = titleText.Get()) text->key = "RateUsPopup.title";
    if (Platform::Button* button = rateBtn.Get()) {
        clicks += button->onClick.Subscribe([this] {
            // Without this, a second tap during the close would run the rate action again.
            if (IsFinishingOrFinished()) return;
            if (rate) rate();
            // Subscribed before HideAndClose(), so the finish cannot come before the subscription.
            // It is made only on this path, which is why a plain close asks for no review.
            if (review) Core::UI::SubscribeOnce(onFinish(), review);
            HideAndClose();
        });
    }
    if (Platform::Button* button = closeBtn.Get()) clicks += button->onClick.Subscribe([this] { OnCloseClick(); });
    Initialized();
}

void RateUsPopup::AddToShowSequence(Platform::Sequence&) {
    if (auto* w = wrapper.Get())
        if (Platform::Button* veil = w->blackVeil.Get()) {
            // Nothing is added to the sequence: the veil is put at full scale and zero alpha at
            // once, so it covers its area unseen.
            veil->transform().SetLocalScale({1, 1, 1});
            if (auto* image = veil->GetComponent<Platform::Image>()) image->color = {0, 0, 0, 0};
        }
}

void RateUsPopup::BeforeFirstShow() {
    if (shown) shown();
}

void RateUsPopup::Update() {
    const bool desktop = Core::Managers::Platform::isWsa || Core::Managers::Platform::isWebgl;
    // The two logos get opposite states from one flag, so one of them at most is active.
    if (Platform::GameObject* logo = logoQuoravelleImg.Get()) logo->SetActive(desktop);
    if (Platform::GameObject* logo = logoBrindlewoodImg.Get()) logo->SetActive(!desktop);
}

}  // namespace View::Popups
