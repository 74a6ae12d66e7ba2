// The app's small services: the segmentation figure's throttled loading and the
// social user's nick and picture.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "data/tables/AvatarPic.h"
#include "platform/async/CompletionSource.h"
#include "progress/CommandsFixture.h"
#include "shell/services/SegmentationModule.h"
#include "shell/services/SocialUserModule.h"

namespace {

using Core::SegmentationModuleImpl;
using State = SegmentationModuleImpl::State;

class SegmentationTest : public ProgressTest::CommandsTest {
protected:
    // Each fetch waits on its own source, so a test decides when and how it ends.
    std::vector<std::shared_ptr<Platform::CompletionSource<float>>> fetches;
    std::vector<std::string> userIds;

    std::unique_ptr<SegmentationModuleImpl> Make() {
        return std::make_unique<SegmentationModuleImpl>(
            appProxy, nullptr, [this](const std::string& userId) -> Platform::Task<float> {
                userIds.push_back(userId);
                auto source = std::make_shared<Platform::CompletionSource<float>>();
                fetches.push_back(source);
                co_return co_await source->task();
            });
    }
    void Answer(float maxGross) { fetches.back()->TrySetResult(maxGross); }
    void Fail() { fetches.back()->TrySetException(std::make_exception_ptr(std::runtime_error("no network"))); }
};

TEST_F(SegmentationTest, AStoredFigureIsFetchedAgainOnlyOnceItIsFifteenMinutesOld) {
    struct Case {
        std::optional<float> maxGross;
        std::optional<int> ageMinutes;
        bool fetches;
    } cases[] = {
        {4.99f, 10, false},
        {4.99f, 15, true},
        {4.99f, 16, true},
        {std::nullopt, 1, true},  // no figure yet
        {4.99f, std::nullopt, true},
    };
    for (const Case& c : cases) {
        player->tracking.maxGross = c.maxGross;
        player->tracking.segmentTime.reset();
        if (c.ageMinutes) player->tracking.segmentTime = std::chrono::sys_seconds{std::chrono::seconds(now)} -
                                                         std::chrono::minutes(*c.ageMinutes);
        auto module = Make();
        fetches.clear();
        module->UpdatePeriodically().Forget();  // the first update always loads
        Answer(1);
        player->tracking.maxGross = c.maxGross;
        player->tracking.segmentTime.reset();
        if (c.ageMinutes) player->tracking.segmentTime = std::chrono::sys_seconds{std::chrono::seconds(now)} -
                                                         std::chrono::minutes(*c.ageMinutes);
        module->UpdatePeriodically().Forget();
        EXPECT_EQ(fetches.size(), c.fetches ? 2u : 1u) << (c.ageMinutes ? *c.ageMinutes : -1);
        if (fetches.size() == 2) Answer(1);
    }
}

TEST_F(SegmentationTest, ALoadStoresTheFigureByACommandAndACallWhileLoadingSendsNothing) {
    player->tracking.segment = "whale";
    auto module = Make();
    module->UpdatePeriodically().Forget();
    module->UpdatePeriodically().Forget();
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(module->state(), State::loading);
    EXPECT_EQ(userIds.front(), "u1");
    Answer(12.5f);
    EXPECT_EQ(module->state(), State::loaded);
    EXPECT_EQ(module->AdmGetStatus(), "loaded");
    EXPECT_EQ(player->tracking.maxGross, 12.5f);
    EXPECT_EQ(player->tracking.segment, "whale");
    EXPECT_EQ(player->tracking.segmentTime, std::chrono::sys_seconds{std::chrono::seconds(now)});
    ASSERT_FALSE(Journal().empty());
    EXPECT_NE(Journal().back().find("SetUserSegmentCommand"), std::string::npos) << Journal().back();
}

TEST_F(SegmentationTest, FailuresWaitLongerEachTimeAndASuccessResetsTheLadder) {
    const std::pair<int, int> ladder[] = {{1, 15}, {2, 30}, {3, 45}, {4, 60}, {5, 75}, {6, 1800}, {7, 1800}};
    for (const auto& [errors, seconds] : ladder)
        EXPECT_EQ(SegmentationModuleImpl::RetryDelay(errors), std::chrono::seconds(seconds)) << errors;

    auto module = Make();
    for (int failure = 1; failure <= 6; ++failure) {
        module->UpdatePeriodically().Forget();
        ASSERT_EQ(fetches.size(), static_cast<size_t>(failure));
        Fail();
        EXPECT_EQ(module->state(), State::error);
        EXPECT_EQ(module->errorsNum(), failure);
        const int64_t retryAt = module->nextRetryTime();
        EXPECT_EQ(retryAt, now * 1000 + SegmentationModuleImpl::RetryDelay(failure).count() * 1000);
        module->UpdatePeriodically().Forget();  // too early
        EXPECT_EQ(fetches.size(), static_cast<size_t>(failure));
        now += SegmentationModuleImpl::RetryDelay(failure).count() + 1;
    }
    module->UpdatePeriodically().Forget();
    Answer(3);
    EXPECT_EQ(module->errorsNum(), 0);
    EXPECT_EQ(module->nextRetryTime(), INT64_MIN);
    ASSERT_TRUE(log.Contains("User segmentation data loading error. errorsNum: 6, delta: 00:30:00"));
}

TEST_F(SegmentationTest, ARefusedCommandCountsAsAFailure) {
    auto module = Make();
    module->UpdatePeriodically().Forget();
    app.playerProxy->SetPlayer(nullptr);  // the player went while the request ran
    Answer(3);
    EXPECT_EQ(module->state(), State::error);
    EXPECT_EQ(module->errorsNum(), 1);
}

using SocialUserTest = ProgressTest::CommandsTest;

TEST_F(SocialUserTest, TheInitialNickStaysWithinItsRangeAndSetNickAvatarKeepsAChosenNick) {
    using Core::AppModule::SocialUserModule;
    EXPECT_EQ(SocialUserModule::GenerateInitialNick([](int32_t min, int32_t) { return min; }), "Boss_1000");
    EXPECT_EQ(SocialUserModule::GenerateInitialNick([](int32_t, int32_t above) { return above - 1; }), "Boss_9998");
    for (int i = 0; i < 2000; ++i) {
        const int number = std::stoi(SocialUserModule::GenerateInitialNick().substr(5));
        ASSERT_GE(number, 1000);
        ASSERT_LE(number, 9998);
    }

    SocialUserModule social(appProxy);
    social.SetNickAvatar({"Ada", "https://pictures.example/ada.png"});
    EXPECT_EQ(player->social.nick, "Ada");
    EXPECT_NE(dynamic_cast<Model::GameData::Avatars::AvatarPicUrl*>(social.GetSelfAvatar().get()), nullptr);
    social.SetNickAvatar({"Grace", ""});
    EXPECT_EQ(player->social.nick, "Ada");
    EXPECT_EQ(social.GetSelfAvatar(), nullptr);
}

}  // namespace
