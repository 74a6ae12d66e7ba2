/*
 * Offers a test purchase in a window and passes the player's choice back once. Chooser() returns a
 * function that makes a new window for each offer, initialises it and starts it. The four buttons
 * and the popup's finish all lead to Answer(), where the stored callback doubles as the mark that
 * no answer has been given yet.
 */
#include "ui/popups/TestStorePopup.h"

#include <utility>

#include "data/tables/BankSlots/ShopInApps.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

std::string TestStorePopup::ProductName(const std::string& productId) {
    const Model::GameData::ShopInApp* slot = Model::GameData::ShopInApps::Get(productId);
    // A slot without options falls back to the id here, even if its rewards are gems.
    if (!slot || !slot->options) return productId;
    if (slot->options->title) return slot->options->title->GetText();
    // Only a single gem reward is named by its count, so a count of 10 gives the text for 10 gems.
    // A slot with gems and a second reward, and no title, shows its id.
    if (slot->rewards.size() == 1 && slot->rewards.front().itemId == Model::Players::PlayerItemId::gem)
        return Core::Nls::TextId::TestStorePopup_gemsPlural.GetText(slot->rewards.front().count);
    return productId;
}

void TestStorePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TestStorePopup>("TestStorePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("productText", &TestStorePopup::productText)
        .Field("priceText", &TestStorePopup::priceText)
        .Field("buyBtn", &TestStorePopup::buyBtn)
        .Field("pendingBtn", &TestStorePopup::pendingBtn)
        .Field("declineBtn", &TestStorePopup::declineBtn)
        .Field("cancelBtn", &TestStorePopup::cancelBtn);
}

TestStorePopup& TestStorePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<TestStorePopup>();
}

void TestStorePopup::Init(const Core::AppModule::Purchasing::TestStoreOffer& offer, std::function<void(Choice)> onChoice) {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::tooltip);
    callback = std::move(onChoice);
    if (Platform::Text* text = productText.Get()) text->SetText(ProductName(offer.productId));
    if (Platform::Text* text = priceText.Get()) text->SetText(offer.priceTitle);
    const std::pair<Platform::Button*, Choice> buttons[] = {{buyBtn.Get(), Choice::buy},
                                                            {pendingBtn.Get(), Choice::pending},
                                                            {declineBtn.Get(), Choice::decline},
                                                            {cancelBtn.Get(), Choice::cancel}};
    for (auto [button, choice] : buttons) {
        // The choice is copied into each handler, since the loop variable is gone by the time of a
        // click.
        if (button) subscriptions += button->onClick.Subscribe([this, choice = choice] { Answer(choice); });
    }
    // Closed without an answer (the back key, a scene change): cancelled.
    subscriptions += onFinish().Subscribe([this] { Answer(Choice::cancel); });
    Initialized();
}

void TestStorePopup::Answer(Choice choice) {
    // An empty callback means already answered. After a button's answer the popup's finish calls
    // in again with cancel, and stops here.
    if (!callback) return;
    auto answer = std::move(callback);
    // Cleared before the close and the call, so that a finish raised inside HideAndClose() cannot
    // send cancel ahead of the real choice. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    callback = nullptr;
    // When the call comes from the finish itself, the popup is already closing and must not be
    // closed again.
    if (!IsFinishingOrFinished()) HideAndClose();
    answer(choice);
}

Core::AppModule::Purchasing::TestStore::Chooser TestStorePopup::Chooser() {
    return [](const Core::AppModule::Purchasing::TestStoreOffer& offer, std::function<void(Choice)> answer) {
        // Started, so that its answer's hide runs and the window goes.
        TestStorePopup& popup = Create();
        popup.Init(offer, std::move(answer));
        popup.StartTask();
    };
}

}  // namespace View::Popups
