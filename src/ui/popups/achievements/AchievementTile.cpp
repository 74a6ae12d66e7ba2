/*
 * Shows one achievement in a reusable tile: progress, stars, texts and buttons. ChangeAchievement
 * binds the tile to a model, subscribing the buttons on first use, and then redraws everything
 * from the player's record. Clicks go to the callbacks of whichever model is bound at that moment.
 * The last stage shown is remembered per achievement, so the star animation can tell a new stage
 * from a plain redraw.
 */
#include "ui/popups/achievements/AchievementTile.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AchievementType.h"
#include "data/player/Player.h"
#include "data/player/achievements/PlayerAchievement.h"
#include "data/tables/AchievementMeta.h"
#include "data/tables/AchievementStageMeta.h"
#include "data/tables/TextureIdFn.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "foundation/texts/TextSprites.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/tutorial/HighlightElementId.h"
#include "ui/framework/buttons/BtnText.h"

namespace View::Popups::AchievementBook {
namespace {

void Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

template <class T>
void Show(const Platform::Ref<T>& component, bool shown) {
    if (auto* c = component.Get()) c->gameObject().SetActive(shown);
}

// An index past the end is ignored, so a template may have fewer stars or outlines than the three
// that UpdateProgress addresses.
void ShowAt(const std::vector<Platform::Ref<Platform::GameObject>>& objects, size_t index, bool shown) {
    if (index < objects.size()) Show(objects[index], shown);
}

bool Undefined(const std::string& text) { return text == Core::Nls::NLS::undefinedText; }

}  // namespace

void AchievementTile::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AchievementTile>("AchievementTile")
        .Field("titleTxt", &AchievementTile::titleTxt)
        .Field("descriptionTxt", &AchievementTile::descriptionTxt)
        .Field("progressSlider", &AchievementTile::progressSlider)
        .Field("progressTxt", &AchievementTile::progressTxt)
        .Field("completeTxt", &AchievementTile::completeTxt)
        .Field("rewardTxt", &AchievementTile::rewardTxt)
        .Field("icon", &AchievementTile::icon)
        .Field("collectBtn", &AchievementTile::collectBtn)
        .Field("inspectBtn", &AchievementTile::inspectBtn)
        .Field("starsObj", &AchievementTile::starsObj)
        .Field("processObj", &AchievementTile::processObj)
        .Field("stars", &AchievementTile::stars)
        .Field("outlines", &AchievementTile::outlines)
        .Field("tutorialLayer", &AchievementTile::tutorialLayer)
        .Field("animator", &AchievementTile::animator);
}

// Runs once per tile, guarded by inited; running it for each new entry would make one click
// collect several times. The handlers look up the model when clicked, so they need no change when
// the tile is reused.
void AchievementTile::Init(Core::App& owner) {
    app = &owner;
    if (auto* b = collectBtn.Get()) clicks += b->onClick.Subscribe([this] { OnCollect(); });
    if (auto* b = inspectBtn.Get()) clicks += b->onClick.Subscribe([this] { OnInspect(); });
    inited = true;
}

// Keeps plain pointers to the model and the player's record, so both must outlive their use here;
// the grid's list owns the model. A model without an app leaves the tile as it was.
void AchievementTile::ChangeAchievement(AchievementTileItemModel& model) {
    if (!model.app) return;
    if (!inited) Init(*model.app);
    achievementTileData = &model;
    shown = model.app->player()->achievements.GetPlayerAchievement(model.achievementId);
    Show(tutorialLayer, model.enableTutorialLayer);
    // The book's first entry is the lesson's: the tile and its collect button are marked
    // while the tile shows it.
    using View::Components::HighlightElemId;
    using View::Components::TutorialKit::HighlightElementId;
    const bool first = model.enableTutorialLayer;
    // Marking with none matters as much as the mark itself: it clears what a reused tile got from
    // an earlier first entry.
    HighlightElementId::Mark(gameObject(), first ? HighlightElemId::achievementBookFirstAchievement : HighlightElemId::none);
    if (auto* collect = collectBtn.Get())
        HighlightElementId::Mark(collect->gameObject(),
                                 first ? HighlightElemId::achievementBookFirstAchievementCollectBtn : HighlightElemId::none);
    // Lets the book find this tile from the achievement's id, to start the gems at its reward
    // text.
    model.currentAchievementTile = Platform::Ref<AchievementTile>(this);
    UpdateProgress();
    UpdateTxt();
}

bool AchievementTile::isStageCompleted() const {
    return shown && shown->IsStageCompleted(Core::Utils::ServerTime::GetTimeUnixSeconds());
}

void AchievementTile::UpdateProgress() {
    if (!shown) return;
    // Read once, so the progress and the ready state below belong to the same moment.
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    const int32_t s = shown->safeStage();
    const int32_t p = shown->GetProgress(now);
    const bool done = shown->isCompleted();
    const auto& row = shown->safeAchievementStage();
    const int32_t goal = row.goal;
    // Progress 3 of 10 gives 0.3, and 15 of 10 is held at 1 while the text still says "15/10". A
    // goal of zero or less shows a full bar and avoids the division.
    if (auto* slider = progressSlider.Get())
        slider->SetValueWithoutNotify(goal > 0 ? std::clamp(static_cast<float>(p) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f);
    if (auto* t = progressTxt.Get()) t->SetText(fmt::format("{0}/{1}", p, goal));
    // A row with stage 0 takes the simple animation. Otherwise the record's raw stage is passed,
    // not the safe one, as the stars compare it with what was shown before.
    if (row.stage != 0)
        StarAnimation(shown->stage);
    else
        SimpleShowAnimation();
    // The safe stage lights the stars: at 2, the first star and the first outline show; at 3, two
    // stars and the second outline. The third star and outline wait until the whole achievement is
    // done.
    Show(starsObj, s != 0);
    ShowAt(stars, 0, s > 1);
    ShowAt(stars, 1, s > 2);
    ShowAt(stars, 2, done);
    ShowAt(outlines, 0, s == 2);
    ShowAt(outlines, 1, s == 3 && !done);
    ShowAt(outlines, 2, done);
    // A completed stage swaps the slider for the collect button. When the whole achievement is
    // done, collect, inspect and the process block give way to the complete text.
    const bool ready = shown->IsStageCompleted(now);
    Show(collectBtn, ready && !done);
    Show(progressSlider, !ready);
    Show(processObj, !done);
    Show(inspectBtn, !done);
    Show(completeTxt, done);
    if (auto* image = icon.Get()) image->sprite = TextureIdFn::GetAchievementSpritePath(row.icon);
}

void AchievementTile::UpdateTxt() {
    if (!shown) return;
    const auto& row = shown->safeAchievementStage();
    std::string title = TextIdFn::AchievementTitle(shown->id).GetText();
    // A title missing from the texts falls back to the id's name, and a missing description to the
    // type's, so the tile is never left with the undefined marker in either.
    if (Undefined(title)) title = fmt::format("Id: {0}", Core::Utils::EnumName(shown->id));
    if (auto* t = titleTxt.Get()) t->SetText(std::move(title));
    // The goal is passed as the text's argument, so the description follows the current stage.
    std::string description = TextIdFn::AchievementDescription(shown->id).GetText(row.goal);
    if (Undefined(description)) description = fmt::format("Type: {0}", Core::Utils::EnumName(row.achievementType));
    if (auto* t = descriptionTxt.Get()) t->SetText(std::move(description));
    if (auto* t = rewardTxt.Get()) {
        // An item without a sprite tag still shows its count.
        const std::string tag = TextSprites::FromPlayerItemId(row.reward.itemId).value_or("");
        t->SetText(Core::Nls::TextId::AchievementPane_reward.GetText(fmt::format(" {0} {1}", tag, row.reward.count)));
    }
    if (auto* b = collectBtn.Get()) b->SetText(Core::Nls::TextId::Universal_collect.GetText());
    if (auto* t = completeTxt.Get()) t->SetText(Core::Nls::TextId::AchievementPane_completeTxt.GetText());
}

void AchievementTile::OnCollect() {
    if (achievementTileData && achievementTileData->onCollect) achievementTileData->onCollect();
}

void AchievementTile::OnInspect() {
    if (achievementTileData && achievementTileData->onInspect) achievementTileData->onInspect();
}

void AchievementTile::SimpleShowAnimation() {
    auto* a = animator.Get();
    // An inactive animator is left alone; the grid therefore activates a tile before it redraws
    // it.
    if (!a || !a->gameObject().activeInHierarchy()) return;
    a->SetInteger(stateStarsParameter, 3);
    a->SetTrigger(actionTrigger);
}

// On a first showing there is no earlier stage, so ShowStars is not sent. When the stage goes from
// 1 to 2, ShowStars gets 1 and animationCnt ends at 1; the next redraw at stage 2 sends it once
// more and brings the counter to 0, and further redraws send none.
void AchievementTile::StarAnimation(int32_t notSafeStage) {
    auto* a = animator.Get();
    const bool playing = a && a->gameObject().activeInHierarchy();
    const auto id = shown->id;
    if (auto before = stages.find(id); before != stages.end()) {
        if (before->second != notSafeStage) {
            animationCnt = 2;
            if (playing) a->SetInteger(showStarsParameter, notSafeStage - 1);
            --animationCnt;
        } else {
            while (animationCnt > 0) {
                if (playing) a->SetInteger(showStarsParameter, notSafeStage - 1);
                --animationCnt;
            }
        }
    }
    // Recorded even when the animator is inactive, so the next call compares with the latest
    // stage.
    stages[id] = notSafeStage;
    if (!playing) return;
    // The parameters are set before the trigger, so the animator has the new values when it
    // reacts.
    a->SetInteger(stateStarsParameter, notSafeStage - 1);
    a->SetTrigger(actionTrigger);
}

}  // namespace View::Popups::AchievementBook
