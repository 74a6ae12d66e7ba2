/*
 * Runs the hotel view's progress step as a coroutine: it takes a snapshot of the player's state,
 * plays the chapter step, records the progress with or without a gift, and then either shows the
 * level number or goes on to the next hotel. The snapshot, a Run, is shared with the screen
 * callbacks, which do the actual recording and unlocking. Input is off during the animations and
 * must be on whenever a screen waits for the player, so the order of the Enable and Disable calls
 * matters on each path.
 */
#include "shell/routines/PlayerProgressCtlImpl.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "common/TutorialIds.h"
#include "data/player/Player.h"
#include "data/tables/Chapters.h"
#include "data/tables/Hotels.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsAchievements.h"
#include "platform/async/Waits.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/achievements/AchievementTriggerId.h"
#include "shell/AppFlags.h"
#include "shell/routines/RoutineLessons.h"
#include "shell/routines/RoutineScreens.h"
#include "shell/routines/RoutineTasks.h"

namespace Core::AppModule::Routines {
namespace {

using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;

// The first level of hotel 1 won in the tutorial: its lesson shows the level number.
constexpr int32_t firstLevelLessonId =
    static_cast<int32_t>(Core::AppModule::Tutorial::LessonId::tutorialLesson_01_FirstLevel);

}  // namespace

// Values of one pass through the routine, held by shared pointer because the screen callbacks and
// the suspended coroutines both use them. Most are read before any command runs, so they still
// describe the state before the unlock.
struct PlayerProgressCtlImpl::Run {
    int32_t nextHotelId = 0;
    bool isNextHotelReadyForUnlock = false;
    bool isAvailableNextRegion = false;
    Core::Commands::Main::RewardType rewardType = Core::Commands::Main::RewardType::nextHotelReward;
    int32_t curHotelId = 0;
    std::vector<Model::Rewards::Reward> hotelCompletedReward;
    int32_t playerHotelId = 0;
    bool needReward = false;
    std::vector<Model::Rewards::Reward> rewards;
    // Set at the first recording, so a repeated claim callback does nothing.
    bool progressApplied = false;
    // The move to the next hotel, once the next-hotel screen has finished.
    std::optional<Platform::Task<void>> switching;
};

PlayerProgressCtlImpl::PlayerProgressCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                             std::shared_ptr<RoutineScreens> screens,
                                             std::shared_ptr<RoutineLessons> lessons)
    : appProxy(std::move(appProxy)), screens(std::move(screens)), lessons(std::move(lessons)) {}

const std::shared_ptr<Core::Utils::Log>& PlayerProgressCtlImpl::log() {
    static const auto instance = Core::Utils::Log::create("PlayerProgressCtlImpl");
    return instance;
}

// Throws instead of returning null, so the callers use the record without a check.
Core::App& PlayerProgressCtlImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("PlayerProgressCtlImpl: the app record is not stored yet");
    return *held;
}

// The key is stored together with the transition; TryAnimateChapterProgress compares it with the
// current hotel to detect a stale one.
void PlayerProgressCtlImpl::UpdateTransition() {
    const auto& hotel = app().shortcuts->playerHotel();
    transition = Model::GameData::Chapters::GetTransition(hotel.IsChapterChanged(), hotel.id, hotel.level);
    transitionKey = TransitionKey{hotel.levelCond(), hotel.IsChapterChanged()};
}

std::shared_ptr<PlayerProgressCtlImpl::Run> PlayerProgressCtlImpl::StartRun() {
    Core::App& record = app();
    const auto& hotels = record.player()->progress.hotels;
    auto run = std::make_shared<Run>();
    // This command is built only to learn the next hotel's id and whether the unlock would be
    // accepted; nothing is executed here.
    const Core::Commands::Main::UnlockNextHotelCommand unlock(record);
    run->nextHotelId = unlock.nextHotelId;
    run->isNextHotelReadyForUnlock = record.commands->Validate(unlock);
    run->isAvailableNextRegion = hotels.IsAvailableNextRegion();
    run->rewardType = run->isAvailableNextRegion ? Core::Commands::Main::RewardType::nextRegionReward
                                                 : Core::Commands::Main::RewardType::nextHotelReward;
    // The furthest hotel, which can differ from playerHotelId, the one the player is in. The
    // completion reward belongs to the first, the chapter progress to the second.
    run->curHotelId = hotels.maxHotelId;
    run->hotelCompletedReward = Model::GameData::Hotels::GetOrFail(run->curHotelId).HotelCompletedReward();
    run->playerHotelId = record.shortcuts->playerHotel().id;
    return run;
}

Platform::Task<void> PlayerProgressCtlImpl::TryAnimateChapterProgress() {
    Interacts::Disable(InteractContext::appRoutines);
    const auto& hotel = app().shortcuts->playerHotel();
    if (!transition) {
        log()->warn("chapterTransition update");
        UpdateTransition();
    } else if (transitionKey != TransitionKey{hotel.levelCond(), hotel.IsChapterChanged()}) {
        // Computed for an earlier level (no chapter bar was built since the win).
        UpdateTransition();
    }
    // Must come before any progress is recorded, since the commands below change what it reads.
    const auto run = StartRun();

    if (!hotel.IsChapterChanged()) {
        if (run->isNextHotelReadyForUnlock) {
            co_await NextHotelFlow(run);
            co_return;
        }
        Interacts::Enable(InteractContext::appRoutines);
        co_return;
    }

    co_await screens->PlayChapterStep();
    // A copy, so that an UpdateTransition during the waits below cannot change the step halfway
    // through.
    const Model::GameData::ChapterTransition step = *transition;
    run->needReward = step.needReward();
    if (run->needReward) run->rewards = step.GetRewards();
    if (!run->needReward) {
        // Without a gift there is nothing to claim, so the progress is recorded at once.
        ApplyChapterProgress(*run);
    } else {
        co_await Platform::Delay(0.5f);
        GiftScreenRequest gift;
        gift.rewards = run->rewards;
        gift.skin = step.isFinalStep() ? GiftSkin::red : GiftSkin::blue;
        // Input was off since the start of the routine; the player needs it back to claim the
        // gift.
        gift.onShown = [] { Interacts::Enable(InteractContext::appRoutines); };
        gift.onClaimed = [this, run] { ApplyChapterProgress(*run); };
        co_await EnqueueAndWait(app().main()->taskManager(), screens->CreateGiftScreen(std::move(gift)));
    }

    if (run->isNextHotelReadyForUnlock) {
        co_await NextHotelFlow(run);
        co_return;
    }

    Platform::Task<void> postStep = Platform::CompletedTask();
    if (run->needReward) {
        // Both animations are requested before either is awaited, so the level number need not be
        // held back until the post step is done. A changed chapter id puts a quarter of a second
        // between the two requests.
        postStep = screens->PlayChapterPostStep();
        if (step.chapterIdChanged()) co_await Platform::Delay(0.25f);
    }
    // The gift screen may have turned input on, so it goes off again for the closing animations.
    Interacts::Disable(InteractContext::appRoutines);
    Platform::Task<void> levelNumber = Platform::CompletedTask();
    const auto& player = *app().player();
    // Level 2 means that level 1 was just won. If its lesson is also the last one completed, the
    // number is not played a second time; at level 3 it is played as usual.
    const bool firstLevelWonInTutorial = player.progress.hotels.Get(1).level == 2 &&
                                         player.tutorial.lastCompletedLessonId == firstLevelLessonId;
    if (!firstLevelWonInTutorial) levelNumber = screens->PlayStartLevelNumber();
    co_await postStep;
    co_await levelNumber;
    Interacts::Enable(InteractContext::appRoutines);
}

void PlayerProgressCtlImpl::ApplyChapterProgress(Run& run) {
    if (run.progressApplied) return;
    run.progressApplied = true;
    Core::App& record = app();
    if (!run.needReward) {
        Core::Commands::Main::HotelChapterUpdateCommand update(run.playerHotelId);
        record.commands->CheckAndExecute(update);
        return;
    }
    // The marker and the gift in one command: refused once the progress is recorded,
    // so no restart between two saves can lose the gift or give it twice.
    Core::Commands::Main::HotelChapterGiftCommand gift(run.playerHotelId, run.rewards);
    // The achievement fires only if the command was accepted, so a refused gift does not count as
    // received.
    if (record.commands->CheckAndExecute(gift)) {
        Model::GameEvents::Events::AchievementTriggerEvent::Fire(Model::AchievementsModel::AchievementTriggerId::presentReceived);
    }
}

void PlayerProgressCtlImpl::UnlockNextHotel(Run& run) {
    Core::App& record = app();
    if (run.isNextHotelReadyForUnlock) {
        Core::Commands::Main::UnlockNextHotelWithRewardCommand unlock(run.nextHotelId, run.rewardType,
                                                                      run.hotelCompletedReward);
        record.commands->CheckAndExecute(unlock);
        // Cleared so that a second claim neither runs the unlock again nor tells the lessons
        // twice.
        run.isNextHotelReadyForUnlock = false;
        lessons->OnNextHotelUnlocked();
    }
    // The cover is the default: a missing flags object counts as permission, and only a set
    // disableFadingBlackScreen keeps it away.
    if (!record.appFlags || !record.appFlags->tutorAppFlags || !record.appFlags->tutorAppFlags->disableFadingBlackScreen) {
        screens->ShowFadingCover();
    }
}

// Takes the run by value, so the coroutine owns a share of it across its suspensions; a reference
// could outlive its target.
Platform::Task<void> PlayerProgressCtlImpl::NextHotelFlow(std::shared_ptr<Run> run) {
    Interacts::Enable(InteractContext::appRoutines);
    Core::Main* main = app().main();
    NextHotelScreenRequest request;
    request.hotelCompletedReward = run->hotelCompletedReward;
    request.curHotelId = run->curHotelId;
    request.isAvailableNextRegion = run->isAvailableNextRegion;
    request.onClaim = [this, run] { UnlockNextHotel(*run); };
    request.onFinish = [this, run] {
        try {
            run->switching = app().main()->SwitchHotel(run->nextHotelId, Core::SwitchHotelContext::nextHotel);
        } catch (...) {
            // A throw while starting the move becomes a failed task, so the code after the screen
            // handles it like any other move that did not succeed.
            run->switching = Platform::Task<void>::FromError(std::current_exception());
        }
    };
    co_await EnqueueAndWait(main->taskManager(), screens->CreateNextHotelScreen(std::move(request)));

    const auto arrived = [this, run] { return app().shortcuts->hotelId() == run->nextHotelId; };
    // The move may be refused (the controller was busy) or fail: then it ends without
    // the hotel changing, and the routine must not wait for it for ever.
    if (run->switching) co_await Platform::WaitUntil([&] { return arrived() || run->switching->IsCompleted(); });
    // Comes before the arrival check, so the cover is also lifted when the player stays in the old
    // hotel.
    screens->HideFadingCover();
    if (!arrived()) {
        log()->warn(fmt::format("The move to hotel {0} did not happen; the player stays in hotel {1}", run->nextHotelId,
                                app().shortcuts->hotelId()));
        Interacts::Enable(InteractContext::appRoutines);
        co_return;
    }

    // Read after the arrival, so this is the level of the new hotel, not of the one just
    // completed.
    const auto levelCond = app().shortcuts->playerHotel().levelCond();
    if (lessons->isBusy() || lessons->FirstLessonHoldsLevelStart(levelCond)) {
        log()->warn("Can't start level at this moment!");
        co_return;
    }
    Core::App& record = app();
    if (record.appFlags) record.appFlags->useCinematicCameraForNextLevel = true;
    if (record.appRoutines) record.appRoutines->BreakChain();
    // Read again, because the pointer taken before the screen may be out of date after the move.
    main = record.main();
    co_await main->HotelIntroAnim();
    co_await main->StartCurrentLevelWithEvent(std::nullopt);
}

}  // namespace Core::AppModule::Routines
