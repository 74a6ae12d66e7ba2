/*
 * Draws one hotel tile and keeps its income display current. Init stores the hotel and the
 * player's furthest hotel id, UpdateSlot picks one of three skins from them, and
 * UpdateSlotPeriodically fills in what changes with time. A refresh loop then repeats that last
 * step until the tile is destroyed. The ready flag it leaves behind is what earningsReady reports
 * to the click handler.
 */
#include "ui/screens/hotels/HotelSlot.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "data/tables/Hotels.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/IconsSet.h"
#include "ui/screens/hotels/HotelSlotSkin.h"
#include "scene/tutorial/HighlightElementId.h"

namespace View::Screen::MyHotels {
namespace {

using namespace std::chrono;

constexpr float refreshSeconds = 0.5f;
constexpr float firstRefreshSeconds = 1.0f;

// Skins may lack parts, so these helpers take null and do nothing.
void SetActive(Platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(Platform::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void Write(Platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

sys_seconds ServerNow() { return sys_seconds(seconds(Core::Utils::ServerTime::GetTimeUnixSeconds())); }

}  // namespace

// The time is cut to whole seconds and never goes below zero: 3,725,900 ms gives 3725 s and
// "01:02:05". Hours do not wrap at a day, so 90,000 s reads "25:00:00".
std::string HotelSlot::IncomeTimerText(milliseconds left) {
    const auto whole = duration_cast<seconds>(std::max(left, milliseconds(0)));
    return fmt::format("{:02}:{:02}:{:02}", whole.count() / 3600, whole.count() / 60 % 60, whole.count() % 60);
}

float HotelSlot::IncomeProgress(milliseconds sinceCollect, hours period) {
    const auto total = duration_cast<milliseconds>(period).count();
    // A period of zero counts as full and keeps the division below from dividing by zero.
    // Otherwise one hour into a four-hour period gives 0.25.
    if (total <= 0) return 1;
    return std::clamp(static_cast<float>(static_cast<double>(sinceCollect.count()) / static_cast<double>(total)), 0.0f,
                      1.0f);
}

void HotelSlot::Awake() {
    if (auto* button = selfBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] {
            if (isClosed()) return;
            onClick.Invoke(*this);
            // The handler may have collected the income, so the tile is redrawn now and not at the
            // next tick.
            UpdateSlotPeriodically();
        }));
}

void HotelSlot::Init(Core::App& owner, const Model::GameData::HotelInfo& hotel, int32_t highlightElemId) {
    app = &owner;
    info = hotel;
    const Model::Players::Player* player = app->player();
    // Read once here: isClosed and inProgress go by this copy, so a change of the furthest hotel
    // needs a new Init to show.
    maxHotelId = player ? player->progress.hotels.maxHotelId : 0;
    highlightId = highlightElemId;
    // Zero means the tile carries no highlight mark.
    if (highlightElemId != 0) {
        auto* mark = GetComponent<View::Components::HighlightElementId>();
        if (!mark) mark = gameObject().AddComponent<View::Components::HighlightElementId>();
        mark->elementId = highlightElemId;
    }
    UpdateSlot();
    RefreshPeriodically().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> HotelSlot::RefreshPeriodically() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    co_await Platform::Delay(firstRefreshSeconds, token);
    // The loop has no exit of its own; it relies on the destroy token given to each delay.
    for (;;) {
        UpdateSlotPeriodically();
        co_await Platform::Delay(refreshSeconds, token);
    }
}

const Model::Players::SubStates::PlayerHotel* HotelSlot::playerHotel() const {
    // Closed hotels and hotels the player has no entry for both give null, which callers read as
    // no income and no progress.
    if (!app || isClosed()) return nullptr;
    const Model::Players::Player* player = app->player();
    if (!player || !player->progress.hotels.HasHotelId(info.id)) return nullptr;
    return &player->progress.hotels.Get(info.id);
}

bool HotelSlot::inProgress() const {
    // Just the furthest hotel can be in progress; every earlier one counts as completed.
    if (info.id != maxHotelId) return false;
    const auto* hotel = playerHotel();
    return hotel && !hotel->IsNextHotelUnlocked();
}

bool HotelSlot::isActiveHotel() const {
    if (!app) return false;
    if (app->shortcuts) return app->shortcuts->hotelId() == info.id;
    const Model::Players::Player* player = app->player();
    return player && player->progress.hotels.currentHotelId == info.id;
}

void HotelSlot::UpdateSlot() {
    // All three go off before one goes on, so a repeated call cannot leave two looks showing.
    for (auto* each : {inProgressSkin.Get(), completedSkin.Get(), closedSkin.Get()}) SetActive(each, false);
    shownSkin = isClosed() ? closedSkin.Get() : inProgress() ? inProgressSkin.Get() : completedSkin.Get();
    SetActive(shownSkin, true);

    const bool active = isActiveHotel();
    const float scale = active ? activeScale : inactiveScale;
    transform().SetLocalScale({scale, scale, 1});

    HotelSlotSkin* look = shownSkin;
    // Without a skin there is nothing to fill, but the scale above is already set.
    if (!look) return;
    if (closedSkin) {
        std::string description;
        // The first hotel has none before it to complete, so its description stays empty.
        if (info.id > Model::GameData::Hotels::firstHotelId)
            description = Core::Nls::TextId::MyHotelsScreen_completeHotel.GetText(
                "\n" + TextIdFn::HotelName(info.id - 1).GetText());
        Write(closedSkin->descriptionTxt.Get(), std::move(description));
    }
    Write(look->hotelNameTxt.Get(), TextIdFn::HotelName(info.id).GetText());
    // Icon indexes start at zero: hotel 3 takes icon 2.
    if (auto* icons = look->hotelIcons.Get()) icons->SetIconIdx(info.id - 1);
    SetActive(look->activeStroke.Get(), active);
    SetActive(look->normalStroke.Get(), !active);
    for (const auto& coin : look->coinImages)
        if (auto* image = coin.Get()) image->SetImage(info);
    UpdateSlotPeriodically();
}

void HotelSlot::UpdateSlotPeriodically() {
    // Cleared first, so a tile without a player's hotel never reports income ready.
    ready = false;
    HotelSlotSkin* look = shownSkin;
    const auto* hotel = playerHotel();
    if (hotel) {
        const sys_seconds now = ServerNow();
        ready = hotel->IsIncomeReady(now, info);
        if (look) {
            if (ready) {
                Write(look->incomeLabelTxt.Get(), std::to_string(info.earningsValue));
                if (auto* slider = look->incomeSlider.Get()) slider->SetValueWithoutNotify(1);
            } else {
                const milliseconds since = now - *hotel->lastEarningsCollectTime;
                // With a two-hour period collected 30 minutes ago, the label reads "01:30:00" and
                // the slider stands at 0.25.
                Write(look->incomeLabelTxt.Get(), IncomeTimerText(duration_cast<milliseconds>(info.earningsPeriod) - since));
                if (auto* slider = look->incomeSlider.Get())
                    slider->SetValueWithoutNotify(IncomeProgress(since, info.earningsPeriod));
            }
        }
    }
    if (!look) return;
    SetActive(look->incomeReadyStroke.Get(), ready);
    SetActive(look->incomeCoinIcon.Get(), ready);
    SetActive(look->incomeTimerIcon.Get(), !ready);
    const bool progressing = inProgress();
    // The count shown is one below the level: level 4 with 10 needed reads "3/10". Out of progress
    // the text is emptied.
    Write(look->hotelProgressTxt.Get(),
          progressing && hotel ? fmt::format("{}/{}", hotel->level - 1, hotel->levelForNextHotel) : std::string());
    SetActive(look->checkIcon.Get(), !progressing);
}

Platform::Task<void> HotelSlot::PrepareCoinFly(int amount, View::Components::CoinsPane& coinsPane) {
    // A skin without its own start point lets the coins fly from the tile itself.
    Platform::Transform* source = shownSkin ? shownSkin->coinsFlyIconSource.Get() : nullptr;
    auto group = Core::Components::Fx::FlyIcons::FlyGroup::Coins(amount, source ? *source : transform(), nullptr,
                                                                  std::nullopt, coinsPane.slotTag);
    return coinsPane.RunItemsAnim(group);
}

void HotelSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HotelSlot>("HotelSlot")
        .Field("content", &HotelSlot::content)
        .Field("inProgressSkin", &HotelSlot::inProgressSkin)
        .Field("completedSkin", &HotelSlot::completedSkin)
        .Field("closedSkin", &HotelSlot::closedSkin)
        .Field("selfBtn", &HotelSlot::selfBtn)
        .Field("selfGroup", &HotelSlot::selfGroup);
}

}  // namespace View::Screen::MyHotels
