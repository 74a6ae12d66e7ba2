/*
 * Draws a chapter's steps into a fixed row of gift slots and animates the row after a level is
 * won. Init picks the transition and draws its current step. PlayNextLevelAnimation then moves the
 * bar and opens gifts, and PlayNextLevelPostAnimation redraws the row for the step or chapter
 * reached. They share the slot offset and gift count set by SetGiftCount, so a chapter must be
 * drawn before it is animated.
 */
#include "ui/screens/hotelview/ChapterProgressPane.h"

#include <stdexcept>
#include <string>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "data/tables/Chapters.h"
#include "foundation/engine/TweenExtensions.h"
#include "foundation/engine/TweenKeeper.h"
#include "foundation/texts/TextId.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/screens/hotelview/ChapterGiftIcon.h"

namespace View::Components {
namespace {

using Core::Utils::Engine::TweenKeeper;
using Model::GameData::Chapter;
using Model::GameData::ChapterTransition;

// Accepts a null app, so that transition() called before Init reaches its own exception instead of
// dereferencing null.
Core::AppModule::Routines::AppRoutines* Routines(const Core::App* app) { return app ? app->appRoutines.get() : nullptr; }

// The tween holds a Ref, not the reference, so it does nothing once the target is destroyed
// midway.
Platform::Tween ScaleTo(Platform::Transform& target, float scale, float seconds) {
    Platform::Ref<Platform::Transform> ref(&target);
    return Platform::TweenManager::Main().To<Platform::Vector3>(
        [ref] { return ref ? ref->localScale() : Platform::Vector3{1, 1, 1}; },
        [ref](Platform::Vector3 value) {
            if (ref) ref->SetLocalScale(value);
        },
        Platform::Vector3{scale, scale, scale}, seconds);
}

}  // namespace

void ChapterProgressPane::Awake() {
    if (auto* button = hotelBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { ShowHotelTooltip(); }));
}

void ChapterProgressPane::ShowHotelTooltip() {
    const Platform::Transform* anchor = tooltipAnchor.Get();
    if (!anchor) anchor = &transform();
    Tooltips::SimpleTextTooltip::ShowIfNotShownAndHideAt(*anchor, Core::Nls::TextId::ChapterGift_hotelTooltip.GetText(),
                                                         5);
}

const ChapterTransition& ChapterProgressPane::transition() const {
    // The routine's transition wins whenever there is one, even if the pane has computed its own.
    // It is looked up at each call, so the animations see an update made after Init.
    if (auto* routines = Routines(app); routines && routines->chapterTransition()) return *routines->chapterTransition();
    if (!ownTransition) throw std::logic_error("ChapterProgressPane: no chapter transition before Init");
    return *ownTransition;
}

void ChapterProgressPane::Init(Core::App& owner) {
    app = &owner;
    // Refreshed before the check below, which decides whether the pane needs a transition of its
    // own.
    if (auto* routines = Routines(app)) routines->UpdateChapterTransition();
    if (!Routines(app) || !Routines(app)->chapterTransition()) {
        // No progress routine (tools, tests): the same transition, computed here.
        auto& hotel = app->shortcuts->playerHotel();
        ownTransition = Model::GameData::Chapters::GetTransition(hotel.IsChapterChanged(), hotel.id, hotel.level);
    }
    const ChapterTransition& shown = transition();
    if (auto* slider = progressSlider.Get()) slider->SetValueWithoutNotify(shown.currentStep.progress);
    SetChapter(*shown.currentChapter, shown.currentStep.openedGifts);
}

void ChapterProgressPane::SetChapter(const Chapter& chapter, int32_t openedGifts) {
    // Must come first: it sets the offset used by the loop below and clears old check marks.
    SetGiftCount(static_cast<int32_t>(chapter.steps.size()));
    // Widths follow the number of levels in each step. For a chapter beginning at 11 with steps at
    // 13, 18 and 20, prev starts at 10 and the widths are 3, 5 and 2.
    int32_t prev = chapter.beginLevel - 1;
    for (size_t i = 0; i < chapter.steps.size(); ++i) {
        const int32_t level = chapter.steps[i].level;
        // With more steps than placeholders the offset is negative and the first sums wrap to huge
        // values, which the size checks below reject.
        const size_t slot = i + static_cast<size_t>(offset);
        if (slot < elements.size())
            if (auto* element = elements[slot].Get()) element->flexibleWidth = static_cast<float>(level - prev);
        prev = level;
        if (slot < giftIcons.size())
            if (auto* gift = giftIcons[slot].Get()) {
                gift->Init(level);
                // With two opened gifts, steps 0 and 1 get the mark and the rest do not.
                gift->SetCheckIcon(static_cast<int32_t>(i) < openedGifts);
            }
    }
    ShowChapterNumber(chapter.chapterId);
    const int32_t levelForNextHotel = app->shortcuts->playerHotel().levelForNextHotel;
    // Strictly below: if the next hotel opens at level 20, a chapter beginning at 21 shows the
    // check mark in place of the number, and one beginning at 20 still shows the number.
    const bool pastNextHotel = levelForNextHotel < chapter.beginLevel;
    if (auto* check = hotelCheckIcon.Get()) check->SetActive(pastNextHotel);
    if (auto* number = chapterNumTxt.Get()) number->gameObject().SetActive(!pastNextHotel);
    // Widths and active slots have changed by now, so the row needs a new layout.
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&transform()))
        Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ChapterProgressPane::ShowChapterNumber(int32_t chapterId) {
    if (auto* number = chapterNumTxt.Get()) {
        number->key.clear();
        number->SetText(std::to_string(chapterId));
    }
}

void ChapterProgressPane::SetGiftCount(int32_t steps) {
    count = steps;
    // Aligns the steps to the right: 5 placeholders and 3 steps give offset 2, so slots 2, 3 and 4
    // are shown and 0 and 1 are hidden.
    offset = static_cast<int32_t>(giftPlaceholders.size()) - steps;
    for (size_t k = 0; k < giftPlaceholders.size(); ++k)
        if (auto* placeholder = giftPlaceholders[k].Get()) placeholder->SetActive(static_cast<int32_t>(k) >= offset);
    // Clears the whole row, including slots left of the offset that SetChapter does not visit.
    for (auto& gift : giftIcons)
        if (auto* icon = gift.Get()) icon->SetCheckIcon(false);
}

Platform::Task<void> ChapterProgressPane::PlayNextLevelAnimation() {
    // Copied, because the reference from transition() may not outlast the waits below.
    const ChapterTransition shown = transition();
    Platform::Ref<ChapterProgressPane> self(this);
    if (auto* slider = progressSlider.Get()) {
        Platform::Ref<Platform::Slider> ref(slider);
        Platform::Sequence seq = TweenKeeper::Sequence(*this);
        seq.Append(Platform::TweenManager::Main().To<float>(
            [ref] { return ref ? ref->value() : 0.0f; },
            [ref](float value) {
                if (ref) ref->SetValueWithoutNotify(value);
            },
            shown.nextStep.progress, 0.5f));
        co_await Core::Utils::Engine::TweenExtensions::ToTaskOnComplete(seq);
    }
    // The pane can be destroyed during any wait, so self is tested before count or another member
    // is read.
    for (int32_t i = 0; self && i < count; ++i) {
        const size_t slot = static_cast<size_t>(i + offset);
        ChapterGiftIcon* gift = slot < giftIcons.size() ? giftIcons[slot].Get() : nullptr;
        // Opens the gifts whose mark differs from the next step. Going from one opened gift to
        // two, only i = 1 differs and plays. The marks themselves change later, in the redraw by
        // PlayNextLevelPostAnimation.
        if (gift && gift->chekIconVisible() != (i < shown.nextStep.openedGifts)) co_await gift->PlayOpeningAnim();
    }
}

Platform::Task<void> ChapterProgressPane::PlayNextLevelPostAnimation() {
    const ChapterTransition shown = transition();
    // Within the same chapter a redraw with the new gift count is enough; the slider stays where
    // the previous animation left it.
    if (!shown.chapterIdChanged()) {
        SetChapter(*shown.currentChapter, shown.nextStep.openedGifts);
        co_return;
    }
    SetChapter(*shown.nextChapter, 0);
    // SetChapter has just written the new number; the old one is put back so that the swap can
    // happen inside the animation.
    ShowChapterNumber(shown.currentChapter->chapterId);
    if (auto* slider = progressSlider.Get()) slider->SetValueWithoutNotify(shown.nextChapterStep.progress);
    if (auto* number = chapterNumTxt.Get()) {
        Platform::Ref<ChapterProgressPane> self(this);
        const int32_t nextId = shown.nextChapter->chapterId;
        Platform::Sequence seq = TweenKeeper::Sequence(*this);
        seq.Insert(0.25f, ScaleTo(number->transform(), 3, 0.35f));
        // The growth runs from 0.25 to 0.6 s, so the number changes at 0.5 s, just before its
        // largest size. Shrinking back then ends at 0.95 s.
        seq.InsertCallback(seq.Duration() - 0.1f, [self, nextId] {
            if (self) self->ShowChapterNumber(nextId);
        });
        seq.Append(ScaleTo(number->transform(), 1, 0.35f));
        co_await Core::Utils::Engine::TweenExtensions::ToTaskOnComplete(seq);
    }
    // Holds the caller for another half second, also when there is no number to animate.
    co_await Platform::Delay(0.5f);
}

void ChapterProgressPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<ChapterProgressPane>("ChapterProgressPane")
        .Field("progressSlider", &ChapterProgressPane::progressSlider)
        .Field("giftIcons", &ChapterProgressPane::giftIcons)
        .Field("giftPlaceholders", &ChapterProgressPane::giftPlaceholders)
        .Field("hotelCheckIcon", &ChapterProgressPane::hotelCheckIcon)
        .Field("elements", &ChapterProgressPane::elements)
        .Field("tooltipAnchor", &ChapterProgressPane::tooltipAnchor)
        .Field("hotelBtn", &ChapterProgressPane::hotelBtn)
        .Field("chapterNumTxt", &ChapterProgressPane::chapterNumTxt);
}

}  // namespace View::Components
