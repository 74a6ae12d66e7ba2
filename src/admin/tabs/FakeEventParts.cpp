/*
 * Builds sample marathon and season pass definitions and draws the editors that change them in
 * place. The editors are immediate-mode: each pass shows the current values, takes in what was
 * typed or pressed and writes it straight into the definition. Optional parts that an editor needs
 * are created when it is drawn, so merely opening it can add empty ones. Rows are drawn inside
 * pushed ids, and each push needs its pop before a row is erased or the method returns.
 */
#include "admin/tabs/FakeEventParts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "admin/gui/GUITools.h"
#include "common/PlayerItemId.h"
#include "platform/gui/Gui.h"

namespace View::Adm {
namespace {

using Components::ImmediateGUI::GUISection;
using Components::ImmediateGUI::GUITools;
using Model::Happenings::GoalRewardDto;
using Model::Happenings::LeagueDto;
using Model::Happenings::LeagueRewardDto;
using Model::Happenings::SeasonPassLevelDto;
using Model::Players::PlayerItemId;
using Model::Rewards::RewardDto;
using Platform::Gui;

RewardDto Coins(int32_t amount) { return RewardDto::SimpleReward(PlayerItemId::rewardCoin, amount); }
// The count of an unlimitedLives reward is a length in minutes, not a number of lives.
RewardDto Lives(int32_t minutes) { return RewardDto::SimpleReward(PlayerItemId::unlimitedLives, minutes); }

const std::vector<std::string> marathonTargetNames{"likes", "smiles"};
const std::vector<std::string> skinNames{"cabaret", "halloween"};

// A text field over an integer, read back every pass.
void IntText(const std::string& id, int32_t& value, float width) {
    // The text is rebuilt from the number on each pass, so nothing typed outlives the pass except
    // as a number; unreadable input becomes 0. Callers that need a lower bound must apply it after
    // this call.
    std::string text = std::to_string(value);
    if (Gui::TextField(id, text, width)) value = GUITools::ToIntOrZero(text);
}

// The same over an optional one: 0 or unreadable text makes it absent.
void OptionalIntText(const std::string& id, std::optional<int32_t>& value, float width) {
    std::string text = std::to_string(value.value_or(0));
    if (Gui::TextField(id, text, width)) value = GUITools::ToIntOptional(text);
}

}  // namespace

// The result has all the optional parts GuiMarathonFields and GuiLeagues look for, so they add
// nothing to it.
Model::Happenings::MarathonDto FakeEventParts::FakeMarathon() {
    Model::Happenings::MarathonDto md;
    md.kind = 1;
    md.groupSize = 100;
    md.target = "likes";
    md.minGoal = GoalRewardDto{1, {Lives(30)}};
    md.personalGoals = {GoalRewardDto{10, {Lives(10)}}, GoalRewardDto{15, {Lives(15)}}, GoalRewardDto{20, {Lives(20)}}};
    std::vector<LeagueDto> leagues;
    const int32_t coins[] = {50, 100, 150, 300, 500};
    for (int32_t num = 1; num <= 5; ++num) {
        LeagueDto league;
        league.num = num;
        // The top league has nowhere to go up to and the bottom one nowhere to go down to, so of
        // the five, league 5 has no placeUp and league 1 no placeDown.
        if (num < 5) league.placeUp = 20;
        if (num > 1) league.placeDown = 80;
        // The two tiers split the group of 100 without a gap or overlap. League 3, for example,
        // gives 150 coins for places 1 to 50 and 1 coin for places 51 to 100, the latter with
        // hideReward set. A change of groupSize does not adjust these ranges.
        league.rewards = std::vector<LeagueRewardDto>{{1, 50, {Coins(coins[num - 1])}, false}, {51, 100, {Coins(1)}, true}};
        leagues.push_back(std::move(league));
    }
    md.leagues = std::move(leagues);
    return md;
}

Model::Happenings::SeasonPassDto FakeEventParts::FakeSeasonPass() {
    using Model::Happenings::SeasonPassOfferDto;
    Model::Happenings::SeasonPassDto sp;
    sp.skin = skinNames.front();
    sp.tokensPerLevelWin = {5, 3};
    sp.tokensPerHardLevelWin = {10, 7, 5};
    sp.levelCond = Model::Happenings::LevelCondMetaDto{2, 35};
    // Goals rise from level to level, and the gold reward is twice the free one: the level with
    // goal 10 gives 5 coins free and 10 gold. The safe's goal of 25 lies above the last level's
    // 20.
    sp.levels = std::vector<SeasonPassLevelDto>{{1, {Coins(1)}, {Coins(2)}},
                                                {5, {Coins(2)}, {Coins(4)}},
                                                {10, {Coins(5)}, {Coins(10)}},
                                                {20, {Coins(10)}, {Coins(20)}}};
    sp.goldenSafe = Model::Happenings::SeasonPassGoldenSafeDto{25, {Coins(100)}};
    const auto item = [](PlayerItemId id, int32_t count) { return RewardDto::SimpleReward(id, count); };
    Model::Happenings::SeasonPassPromoDto promo;
    promo.delayMinutes = 1;
    // In minutes, so 28800 / 60 / 24 = 20 days. GuiSeasonPassFields has no fields for the promo,
    // so a new fake pass keeps these values and offers through editing.
    promo.durationMinutes = 28800;
    promo.offers = {SeasonPassOfferDto{{Lives(60), item(PlayerItemId::seasonPassTokens, 40), item(PlayerItemId::gem, 20),
                                        item(PlayerItemId::confetti, 2), item(PlayerItemId::superBloom, 2),
                                        item(PlayerItemId::moneyBooster, 2)},
                                       "qv.golden_ticket_offer_1"},
                    SeasonPassOfferDto{{Lives(360), item(PlayerItemId::seasonPassTokens, 80),
                                        item(PlayerItemId::gem, 60), item(PlayerItemId::confetti, 5),
                                        item(PlayerItemId::superBloom, 5), item(PlayerItemId::moneyBooster, 3)},
                                       "qv.golden_ticket_offer_2"}};
    sp.promo = std::move(promo);
    return sp;
}

// Appends a league on top and links it with the one below. With a groupSize of 100 and two leagues
// present, the new one gets num 3, a reward of 1500 coins for places 1 to 50 and a placeDown of
// 80, while league 2 gets a placeUp of 20.
void FakeEventParts::AddLeague(Model::Happenings::MarathonDto& md) {
    if (!md.leagues) md.leagues.emplace();
    auto& leagues = *md.leagues;
    const int32_t n = int32_t(leagues.size());
    LeagueDto league;
    league.num = n + 1;
    league.rewards = std::vector<LeagueRewardDto>{{1, 50, {Coins((n + 1) * 500)}, false}};
    // Cut toward zero, as the group's share of places.
    league.placeDown = int32_t(md.groupSize * 0.8);
    // The former top league now has one above it, so it needs a way up. This must run before the
    // push, while back() is still that league. A groupSize of 7 gives 1 here (from 1.4) and 5 for
    // placeDown (from 5.6).
    if (!leagues.empty()) leagues.back().placeUp = int32_t(md.groupSize * 0.2);
    leagues.push_back(std::move(league));
}

// Does nothing when the list is absent or has a single league, so at least one stays. The league
// that becomes the top loses its placeUp, since there is no longer a league above it; its
// placeDown is kept.
void FakeEventParts::RemoveLastLeague(Model::Happenings::MarathonDto& md) {
    if (!md.leagues || md.leagues->size() <= 1) return;
    md.leagues->pop_back();
    md.leagues->back().placeUp.reset();
}

void FakeEventParts::GuiMarathonFields(Model::Happenings::MarathonDto& md) {
    Gui::PushId("marathon");
    Gui::Label("kind", 60);
    IntText("kind", md.kind, 100);
    Gui::Label("groupSize", 60);
    IntText("groupSize", md.groupSize, 100);
    Gui::Label("target", 60);
    const auto at = std::find(marathonTargetNames.begin(), marathonTargetNames.end(), md.target);
    // A target outside the known names gives -1, so no button is marked, and the target stays as
    // it is until one is chosen.
    const int current = at == marathonTargetNames.end() ? -1 : int(at - marathonTargetNames.begin());
    const int chosen = Gui::Toolbar(current, marathonTargetNames);
    if (chosen >= 0 && chosen != current) md.target = marathonTargetNames[size_t(chosen)];
    // Created here because the fields below dereference it; a marathon without a minimum goal
    // therefore has a default one once it has been drawn.
    if (!md.minGoal) md.minGoal = GoalRewardDto{};
    Gui::PushId("minGoal");
    Gui::Label("minGoal", 60);
    IntText("goal", md.minGoal->goal, 100);
    Gui::SameLine();
    Gui::Space(10);
    Gui::SameLine();
    Gui::Label("rewards:", 50);
    GUITools::RewardFieldList(md.minGoal->rewards, 90, 40, false);
    Gui::PopId();
    auto& goals = md.personalGoals;
    Gui::PushId("personalGoals");
    Gui::Label("personalGoals: " + std::to_string(goals.size()), 100);
    // The new goal is one above the last in the list, not above the largest: after 10, 15, 20 it
    // is 21. An empty list starts at 1.
    if (Gui::Button("+1", 30)) goals.push_back(GoalRewardDto{goals.empty() ? 1 : goals.back().goal + 1, {Coins(100)}});
    // The index moves on only when the row stays. After an erase the next row has slid into the
    // same index, so raising it as well would leave that row undrawn in this pass.
    for (size_t i = 0; i < goals.size();) {
        Gui::PushId("goal " + std::to_string(i));
        Gui::Space(20);
        Gui::SameLine();
        Gui::Label("goal:", 60);
        IntText("goal", goals[i].goal, 80);
        Gui::SameLine();
        Gui::Space(5);
        Gui::SameLine();
        Gui::Label("rewards: ", 50);
        GUITools::RewardFieldList(goals[i].rewards, 90, 40, false);
        Gui::SameLine();
        const bool removed = Gui::Button("del row", 55);
        // Popped before the erase, so the id stack is balanced whether or not the row goes.
        Gui::PopId();
        if (removed) goals.erase(goals.begin() + std::ptrdiff_t(i));
        else ++i;
    }
    Gui::PopId();
    GuiLeagues(md);
    Gui::PopId();
}

void FakeEventParts::GuiLeagues(Model::Happenings::MarathonDto& md) {
    if (!md.leagues) md.leagues.emplace();
    auto& leagues = *md.leagues;
    Gui::PushId("leagues");
    Gui::Label("leagues", 60);
    Gui::Label(std::to_string(leagues.size()), 100);
    if (leagues.size() > 1) {
        // RemoveLastLeague and AddLeague change the same vector that leagues refers to. Both
        // buttons come before the loop over the leagues, because growing or shrinking the vector
        // inside it would invalidate its iterators.
        if (Gui::Button("-1", 30)) RemoveLastLeague(md);
        Gui::SameLine();
    }
    if (Gui::Button("+1", 30)) AddLeague(md);
    for (auto& league : leagues) {
        Gui::PushId("League " + std::to_string(league.num));
        Gui::Space(3);
        Gui::Label("League " + std::to_string(league.num), 70);
        Gui::Label("placeUp:", 80);
        OptionalIntText("placeUp", league.placeUp, 50);
        Gui::SameLine();
        Gui::Label("placeDown:", 80);
        OptionalIntText("placeDown", league.placeDown, 50);
        Gui::SameLine();
        if (!league.rewards) league.rewards.emplace();
        auto& tiers = *league.rewards;
        // The new tier starts with places 1 to 100 whatever the other tiers cover; overlaps are
        // left for the user to sort out.
        if (Gui::Button("+", 40)) tiers.push_back(LeagueRewardDto{1, 100, {Coins(100)}, false});
        // Same scheme as the personal goals: draw, pop the id, then either erase or step on. Tiers
        // may all be removed, leaving an empty list.
        for (size_t i = 0; i < tiers.size();) {
            Gui::PushId("tier " + std::to_string(i));
            Gui::Space(20);
            Gui::SameLine();
            Gui::Label("rewards: ", 50);
            Gui::Label("place: ", 40);
            IntText("placeMin", tiers[i].placeMin, 30);
            Gui::SameLine();
            Gui::Label("-", 5);
            IntText("placeMax", tiers[i].placeMax, 30);
            Gui::SameLine();
            Gui::Checkbox("hide", tiers[i].hideReward);
            Gui::SameLine();
            GUITools::RewardFieldList(tiers[i].rewards, 90, 40, false);
            Gui::SameLine();
            const bool removed = Gui::Button("del row", 55);
            Gui::PopId();
            if (removed) tiers.erase(tiers.begin() + std::ptrdiff_t(i));
            else ++i;
        }
        Gui::PopId();
    }
    Gui::PopId();
}

// Not static, unlike the marathon editor, because the open or closed state of the dropdown and of
// the two sections must last from one pass to the next.
void FakeEventParts::GuiSeasonPassFields(Model::Happenings::SeasonPassDto& sp) {
    Gui::PushId("seasonPass");
    Gui::Label("[SeasonPass]", 300);
    Gui::Text("");
    Gui::Label("SeasonPassSkin: ", 120);
    GUITools::Dropdown(skinNames, sp.skin, seasonPassDropdown, 150, 10, false);
    if (!sp.levelCond) sp.levelCond.emplace();
    Gui::Label("Season Pass Level Condition: ", 200);
    Gui::PushId("levelCond");
    Gui::Label("Hotel: ", 40);
    IntText("hotel", sp.levelCond->hotel, 40);
    // Raises zero, negative and unreadable input to 1 within the same pass, so the definition
    // never leaves this method with a lower hotel. The level below is treated alike.
    sp.levelCond->hotel = std::max(1, sp.levelCond->hotel);
    Gui::SameLine();
    Gui::Space(5);
    Gui::SameLine();
    Gui::Label("Level: ", 40);
    IntText("level", sp.levelCond->level, 40);
    sp.levelCond->level = std::max(1, sp.levelCond->level);
    Gui::PopId();
    Gui::Label("Tokens per attempt(normal level): ", 210);
    Gui::PushId("normal");
    GUITools::FieldListInt(sp.tokensPerLevelWin, 40, false);
    Gui::PopId();
    Gui::Label("Tokens per attempt(hard level): ", 210);
    Gui::PushId("hard");
    GUITools::FieldListInt(sp.tokensPerHardLevelWin, 40, false);
    Gui::PopId();
    if (!sp.levels) sp.levels.emplace();
    auto& levels = *sp.levels;
    if (GUISection::Title("Levels", 200, showRewards)) {
        for (size_t i = 0; i < levels.size();) {
            Gui::PushId("Level " + std::to_string(i + 1));
            Gui::Label("Level " + std::to_string(i + 1), 70);
            Gui::Label("Goal: ", 40);
            IntText("goal", levels[i].goal, 40);
            levels[i].goal = std::max(1, levels[i].goal);
            bool removed = false;
            // A sole level gets no delete button, so this editor cannot empty the list.
            if (levels.size() > 1) {
                Gui::SameLine();
                removed = Gui::Button("x", 30);
            }
            Gui::Label("Regular Reward: ", 150);
            GUITools::RewardFieldList(levels[i].freeRewards, 90, 40, true);
            Gui::Text("");
            Gui::Label("Gold Ticket Reward: ", 150);
            // Both reward lists are drawn by the same helper under the same level id; the extra id
            // keeps the widgets of the second apart from those of the first.
            Gui::PushId("gold");
            GUITools::RewardFieldList(levels[i].goldRewards, 90, 40, true);
            Gui::PopId();
            Gui::Text("");
            Gui::Space(5);
            Gui::PopId();
            if (removed) levels.erase(levels.begin() + std::ptrdiff_t(i));
            else ++i;
        }
        // The goal of 0 lasts only until the level is next drawn, when the bound above lifts it to
        // 1. With the section folded the loop does not run and goals are left alone.
        if (Gui::Button("+ Add level", 150)) levels.push_back(SeasonPassLevelDto{0, {Coins(0)}, {Coins(0)}});
    }
    // Done outside the section, so the safe exists in the definition even while its fields are
    // folded away.
    if (!sp.goldenSafe) sp.goldenSafe.emplace();
    if (GUISection::Title("Golden Safe", 200, showGoldenSafe)) {
        Gui::PushId("Golden Safe");
        Gui::Label("Goal: ", 60);
        IntText("goal", sp.goldenSafe->goal, 40);
        sp.goldenSafe->goal = std::max(1, sp.goldenSafe->goal);
        Gui::Label("Rewards: ", 60);
        GUITools::RewardFieldList(sp.goldenSafe->rewards, 90, 40, false);
        Gui::PopId();
    }
    Gui::PopId();
}

}  // namespace View::Adm
