/*
 * Prepares the player and a fake live event so that a live feature's lesson can start in a
 * headless run. The work comes in two stages: the player's progress and tutorial flags are edited
 * once the player is loaded, and a season pass or marathon is put into the happening module after
 * the hotel view is up. Both stages sort season and marathon lessons with the same predicates, so
 * a new one is recognised only once its predicate lists it. The second stage's result tells the
 * run whether to wait first for the lesson to start by itself.
 */
#include "dev/LessonLiveEvents.h"

#include <vector>

#include "admin/tabs/FakeHappenings.h"
#include "common/AchievementId.h"
#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/PlayerItemId.h"
#include "data/player/Player.h"
#include "data/player/achievements/PlayerAchievement.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/HappeningModule.h"
#include "events/marathon/MarathonCtl.h"
#include "foundation/core/ServerTime.h"
#include "tutorial/lessons/TutorialLesson.h"
#include "ui/popups/marathon/GameMarathonViews.h"

namespace Dev {
namespace {

using Core::AppModule::Tutorial::LessonId;
using Model::Happenings::GoalRewardDto;
using Model::Happenings::LeagueDto;
using Model::Happenings::LeagueRewardDto;
using Model::Happenings::MarathonDto;
using Model::Rewards::RewardDto;

// minGoal is the score that ends qualification, and the caller passes 20. The personal goal sits
// at 100, so the score of 40 given later for the qualified lesson passes the first and not the
// second.
MarathonDto Marathon(const char* target, int32_t minGoal) {
    MarathonDto marathon;
    marathon.kind = 1;
    marathon.groupSize = 50;
    marathon.target = target;
    marathon.minGoal = GoalRewardDto{minGoal, {RewardDto::SimpleReward(std::string("coin1"), 200)}};
    marathon.personalGoals = {GoalRewardDto{100, {RewardDto::SimpleReward(std::string("gem"), 5)}}};
    std::vector<LeagueDto> leagues;
    for (int32_t num = 1; num <= 5; ++num) {
        LeagueDto league;
        league.num = num;
        // Leagues run from 1 to 5: the last has no placeUp and the first no placeDown, since no
        // league lies beyond either end. Leagues 2 to 4 get both, 10 and 40.
        if (num < 5) league.placeUp = 10;
        if (num > 1) league.placeDown = 40;
        // The two place ranges meet at 3 and 4 and end at 50, the groupSize above, so every place
        // falls in one reward. The top reward grows with the league: 10 gems in league 1, 50 in
        // league 5.
        league.rewards = std::vector<LeagueRewardDto>{
            LeagueRewardDto{1, 3, {RewardDto::SimpleReward(std::string("gem"), 10 * num)}, false},
            LeagueRewardDto{4, 50, {RewardDto::SimpleReward(std::string("coin1"), 300)}, true}};
        leagues.push_back(std::move(league));
    }
    marathon.leagues = std::move(leagues);
    return marathon;
}

// A short season of the lesson's skin, open from the first hotel on.
Model::Happenings::SeasonPassDto Season(const char* skin) {
    Model::Happenings::SeasonPassDto season;
    season.skin = skin;
    season.levelCond = Model::Happenings::LevelCondMetaDto{1, 1};
    season.tokensPerLevelWin = {10, 6, 3};
    season.tokensPerHardLevelWin = {20, 12, 6};
    std::vector<Model::Happenings::SeasonPassLevelDto> levels;
    for (int32_t level = 0; level < 5; ++level)
        levels.push_back({40, {RewardDto::SimpleReward(std::string("coin1"), 150)}, {RewardDto::SimpleReward(std::string("gem"), 3)}});
    season.levels = std::move(levels);
    season.goldenSafe = Model::Happenings::SeasonPassGoldenSafeDto{150, {RewardDto::SimpleReward(std::string("gem"), 60)}};
    return season;
}

bool IsSeasonPassLesson(LessonId lessonId) {
    return lessonId == LessonId::tutorialLesson_SeasonPassStartCabaret ||
           lessonId == LessonId::tutorialLesson_SeasonPassStartHalloween;
}

bool IsWardrobeLesson(LessonId lessonId) {
    return lessonId == LessonId::tutorialLesson_WardrobeFirstSuit || lessonId == LessonId::tutorialLesson_WardrobeAvatars;
}

bool IsMarathonLesson(LessonId lessonId) {
    return lessonId == LessonId::tutorialLesson_MarathonStartLikes || lessonId == LessonId::tutorialLesson_MarathonStartSmiles ||
           lessonId == LessonId::tutorialLesson_MarathonQualified;
}

}  // namespace

void PutPlayerWhereLiveLessonsStart(Core::App& app, LessonId lessonId) {
    if (lessonId == LessonId::tutorialLesson_11_01_AchievementBook) {
        // A player at the book's level has won levels with every room clean: the first
        // stage of that achievement is ready to collect. (The lesson's own set-up readies
        // the hotel's upgrades' one, which the hotel's load counts anew from its upgrades.)
        if (auto* record = app.player()->achievements.GetPlayerAchievement(Model::AchievementsModel::AchievementId::cleanWork))
            record->SetProgress(record->nextGoal());
        return;
    }
    const bool wardrobe = IsWardrobeLesson(lessonId);
    // Other lessons leave here with the player untouched; everything below overwrites progress,
    // coins and the daily bonus.
    if (!IsMarathonLesson(lessonId) && !IsSeasonPassLesson(lessonId) && !wardrobe) return;
    using Core::AppModule::Tutorial::Lessons::TutorialLesson;
    auto& tutorial = app.player()->tutorial;
    if (wardrobe) {
        // The wardrobe's suits open at level 18, after the lesson on trash of level 16.
        TutorialLesson::SetHotelProgress(app, 1, 18);
        tutorial.lastCompletedLessonId = static_cast<int32_t>(LessonId::tutorialLesson_12_NoTrash);
        tutorial.achievementBookComplete = true;
        // Stays false for the first suit lesson itself, because this flag is what records its
        // completion; the avatars lesson meets a player who has it behind.
        tutorial.wardrobeFirstSuit = lessonId == LessonId::tutorialLesson_WardrobeAvatars;
    } else {
        TutorialLesson::SetHotelProgress(app, 1, 32);
        tutorial.lastCompletedLessonId = static_cast<int32_t>(LessonId::tutorialLesson_17_TimeBooster);
        // Both wardrobe lessons count as done for a player at level 32, so neither is still open
        // when the marathon or season lesson is due.
        tutorial.wardrobeFirstSuit = true;
        tutorial.wardrobeAvatars = true;
    }
    // Nothing else comes up first: no upgrade the coins buy, today's daily bonus taken.
    TutorialLesson::SetItemAmount(app, Model::Players::PlayerItemId::coin1, 0);
    auto& daily = app.player()->dailyBonus;
    daily.lastDayNum = 1;
    daily.lastRewardTimeSec = Core::Utils::ServerTime::GetTimeUnixSeconds();
}

bool PutLiveEventsWhereTheLessonStarts(Core::App& app, LessonId lessonId) {
    if (IsSeasonPassLesson(lessonId)) {
        // The season's routine step starts the lesson once the season's art is loaded.
        auto* module = app.happeningModule.get();
        // False makes the run raise the lesson's start event straight away, instead of first
        // giving it up to 90 s of game time to start by itself.
        if (!module) return false;
        auto dto = View::Adm::FakeHappenings::NewFake(*module, "seasonPass", Core::Utils::ServerTime::GetTimeUnixMillis());
        dto.seasonPass = Season(lessonId == LessonId::tutorialLesson_SeasonPassStartCabaret ? "cabaret" : "halloween");
        module->AdmUpdateFakeHappening(dto);
        return true;
    }
    if (!IsMarathonLesson(lessonId)) return false;
    const bool smiles = lessonId == LessonId::tutorialLesson_MarathonStartSmiles;
    const bool qualified = lessonId == LessonId::tutorialLesson_MarathonQualified;
    auto* module = app.happeningModule.get();
    if (!module) return false;
    auto dto = View::Adm::FakeHappenings::NewFake(*module, "marathon", Core::Utils::ServerTime::GetTimeUnixMillis());
    // The qualified lesson plays on a likes marathon too; only the smiles start lesson changes the
    // target.
    dto.marathon = Marathon(smiles ? "smiles" : "likes", 20);
    module->AdmUpdateFakeHappening(dto);
    auto* marathon = app.appRoutines ? app.appRoutines->marathonCtl() : nullptr;
    if (!marathon) return false;
    marathon->UpdateState();  // activated, in qualification
    if (!qualified) {
        View::Popups::Marathon::UpdateMarathonIconPack(app, *marathon);  // as the marathon's routine step does
        return true;
    }
    // Qualified: the score past the qualification goal, its reward and popup behind.
    auto& player = *app.player();
    auto record = player.happenings.GetOrNull(dto.id);
    if (!record) return false;
    player.tutorial.marathonStartComplete = true;
    player.marathons.GetOrAddActive(dto.id).score = 40;
    record->lastPopupState = 10;
    // The first call left the marathon in qualification; this one has to follow the writing of the
    // score, so that the controller works from 40 against the goal of 20.
    marathon->UpdateState();
    return true;
}

}  // namespace Dev
