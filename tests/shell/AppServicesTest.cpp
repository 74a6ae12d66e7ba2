// The app's small services: the segmentation figure's throttled loading and the
// social user's nick and picture.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/BuildInfo.h"
#include "data/tables/AvatarPic.h"
#include "platform/async/CompletionSource.h"
#include "progress/CommandsFixture.h"
#include "foundation/core/platform/Platform.h"
#include "platform/device/DataFolder.h"
#include "services/social/SocialLoginLibrary.h"
#include "shell/services/FacebookModule.h"
#include "shell/services/SegmentationModule.h"
#include "shell/services/SocialUserModule.h"

namespace {

using Core::SegmentationModuleImpl;
using State = SegmentationModuleImpl::State;

// Drives the segmentation module by hand. An update started with Forget stays suspended inside the
// fetch until Answer or Fail completes the newest source; the rest of the load then runs within
// that call, which is why the tests can look at state and player straight afterwards.
class SegmentationTest : public ProgressTest::CommandsTest {
protected:
    // Each fetch waits on its own source, so a test decides when and how it ends.
    std::vector<std::shared_ptr<Platform::CompletionSource<float>>> fetches;
    std::vector<std::string> userIds;

    std::unique_ptr<SegmentationModuleImpl> Make() {
        return std::make_unique<SegmentationModuleImpl>(
            appProxy, nullptr, [this](const std::string& userId) -> Platform::Task<float> {
                // The request is recorded before the wait, so the size of fetches counts requests
                // sent, whether or not they have ended.
                userIds.push_back(userId);
                auto source = std::make_shared<Platform::CompletionSource<float>>();
                // The suspended fetch holds its own reference to the source, so clearing the list
                // does not destroy a source that is still awaited.
                fetches.push_back(source);
                co_return co_await source->task();
            });
    }
    // Answer and Fail both act on the newest request and need at least one, since back on an empty
    // vector is undefined.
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
        // The time is cleared first so that a row without an age does not inherit the one left by
        // the row before.
        player->tracking.segmentTime.reset();
        if (c.ageMinutes) player->tracking.segmentTime = std::chrono::sys_seconds{std::chrono::seconds(now)} -
                                                         std::chrono::minutes(*c.ageMinutes);
        auto module = Make();
        // Each row starts from an empty list, so one entry afterwards means only the first load
        // ran and two mean the stored figure was fetched again.
        fetches.clear();
        module->UpdatePeriodically().Forget();  // the first update always loads
        Answer(1);
        // The first load has just stored 1 and the current time over the row's values, so they are
        // put back before the update under test.
        player->tracking.maxGross = c.maxGross;
        player->tracking.segmentTime.reset();
        if (c.ageMinutes) player->tracking.segmentTime = std::chrono::sys_seconds{std::chrono::seconds(now)} -
                                                         std::chrono::minutes(*c.ageMinutes);
        module->UpdatePeriodically().Forget();
        // The limit is inclusive: a figure 10 minutes old leaves one fetch, one exactly 15 minutes
        // old gives two. A row without an age prints as -1.
        EXPECT_EQ(fetches.size(), c.fetches ? 2u : 1u) << (c.ageMinutes ? *c.ageMinutes : -1);
        // The second load is completed too, so no request is still waiting when the module goes at
        // the end of the row.
        if (fetches.size() == 2) Answer(1);
    }
}

TEST_F(SegmentationTest, ALoadStoresTheFigureByACommandAndACallWhileLoadingSendsNothing) {
    // The segment is set beforehand to show that storing a new figure leaves it as it was.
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
    // The stored time is the current clock, which is what the fifteen-minute rule later measures
    // from.
    EXPECT_EQ(player->tracking.segmentTime, std::chrono::sys_seconds{std::chrono::seconds(now)});
    ASSERT_FALSE(Journal().empty());
    EXPECT_NE(Journal().back().find("SetUserSegmentCommand"), std::string::npos) << Journal().back();
}

TEST_F(SegmentationTest, FailuresWaitLongerEachTimeAndASuccessResetsTheLadder) {
    // The delay grows by 15 seconds for each failure up to 75 at the fifth, then jumps to 1800 at
    // the sixth and stays there.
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
        // The retry time is in milliseconds, while the clock and the delay are in seconds: after
        // the first failure it is now * 1000 + 15000.
        EXPECT_EQ(retryAt, now * 1000 + SegmentationModuleImpl::RetryDelay(failure).count() * 1000);
        module->UpdatePeriodically().Forget();  // too early
        EXPECT_EQ(fetches.size(), static_cast<size_t>(failure));
        // One second beyond the delay puts the clock clearly past the retry time, so the next
        // round sends a request; the exact moment itself is not tested.
        now += SegmentationModuleImpl::RetryDelay(failure).count() + 1;
    }
    module->UpdatePeriodically().Forget();
    Answer(3);
    EXPECT_EQ(module->errorsNum(), 0);
    // The lowest possible value lies before any clock reading, so after a success no retry delay
    // holds back the next update.
    EXPECT_EQ(module->nextRetryTime(), INT64_MIN);
    // The sixth failure waits 1800 seconds, which the log writes as half an hour.
    ASSERT_TRUE(log.Contains("User segmentation data loading error. errorsNum: 6, delta: 00:30:00"));
}

TEST_F(SegmentationTest, ARefusedCommandCountsAsAFailure) {
    auto module = Make();
    module->UpdatePeriodically().Forget();
    app.playerProxy->SetPlayer(nullptr);  // the player went while the request ran
    Answer(3);
    // The request itself succeeded, but with no player the figure cannot be stored, so the load
    // ends as an error and counts towards the retry delay.
    EXPECT_EQ(module->state(), State::error);
    EXPECT_EQ(module->errorsNum(), 1);
}

using SocialUserTest = ProgressTest::CommandsTest;

TEST_F(SocialUserTest, TheInitialNickStaysWithinItsRangeAndSetNickAvatarKeepsAChosenNick) {
    using Core::AppModule::SocialUserModule;
    // The picker receives a lower bound and an upper bound that is itself excluded. Taking the
    // bound minus one gives 9998, so the bound passed is 9999 and that number does not occur.
    EXPECT_EQ(SocialUserModule::GenerateInitialNick([](int32_t min, int32_t) { return min; }), "Boss_1000");
    EXPECT_EQ(SocialUserModule::GenerateInitialNick([](int32_t, int32_t above) { return above - 1; }), "Boss_9998");
    for (int i = 0; i < 2000; ++i) {
        // The prefix is five characters long, so the number starts at index 5.
        const int number = std::stoi(SocialUserModule::GenerateInitialNick().substr(5));
        ASSERT_GE(number, 1000);
        ASSERT_LE(number, 9998);
    }

    SocialUserModule social(appProxy);
    social.SetNickAvatar({"Ada", "https://pictures.example/ada.png"});
    EXPECT_EQ(player->social.nick, "Ada");
    EXPECT_NE(dynamic_cast<Model::GameData::Avatars::AvatarPicUrl*>(social.GetSelfAvatar().get()), nullptr);
    // The two values are treated differently: the nick already chosen stays, while the empty
    // picture replaces the old one and leaves no avatar.
    social.SetNickAvatar({"Grace", ""});
    EXPECT_EQ(player->social.nick, "Ada");
    EXPECT_EQ(social.GetSelfAvatar(), nullptr);
}

// A social library that answers within the call and keeps its state in public fields, so a test
// can read the reported events directly.
class ScriptedSocial final : public Core::Managers::SN::SocialLoginLibrary {
public:
    bool initialized = false, loggedIn = false;
    nlohmann::json me = {{"id", "ada-1"}, {"first_name", "Ada"}};
    std::vector<std::string> events;
    void Init(std::function<void()> done) override {
        initialized = true;
        // The callback is run without a check here, so Init needs a real one; LogIn below accepts
        // an empty one.
        done();
    }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogIn(const std::vector<std::string>&, std::function<void()> done) override {
        loggedIn = true;
        if (done) done();
    }
    void LogOut() override { loggedIn = false; }
    Platform::Task<nlohmann::json> Me() override { co_return me; }
    // The token exists only while logged in, so finding it in a progress check also shows that the
    // login came first.
    std::string AccessToken() const override { return loggedIn ? "token-of-ada" : ""; }
    void LogAppEvent(const std::string& name, float, const std::map<std::string, std::string>& parameters) override {
        // The currency is looked up with at, so an event sent without it throws instead of being
        // recorded half empty.
        events.push_back(name + " " + parameters.at("currency"));
    }
    void LogPurchase(float, const std::string& currency) override { events.push_back("purchase " + currency); }
};

class FacebookModuleTest : public ProgressTest::CommandsTest {
protected:
    std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();
    std::vector<std::string> checks;
    bool serverIsNewer = false;
    int restartOffers = 0;

    std::unique_ptr<Core::AppModule::FacebookModuleImpl> Make() {
        Core::AppModule::FacebookModuleImpl::Hooks hooks;
        // The hook notes the id and token it was given and reads serverIsNewer when it runs, so
        // one module can be taken through both answers.
        hooks.checkProgress = [this](const std::string& socialId, const std::string& token,
                                     Model::Players::ProgressDto) -> Platform::Task<bool> {
            checks.push_back(socialId + " " + token);
            co_return serverIsNewer;
        };
        hooks.showRestartPopup = [this] { ++restartOffers; };
        return std::make_unique<Core::AppModule::FacebookModuleImpl>(appProxy, nullptr, social, hooks);
    }
};

TEST_F(FacebookModuleTest, TheFirstLoginStoresTheUserGivesTwoGemsOnceAndChecksTheProgressWithTheToken) {
    auto facebook = Make();
    facebook->Init();
    EXPECT_FALSE(facebook->IsConnected());
    facebook->Connect({});
    std::vector<std::string> calls;
    // Gems are counted after Connect and just before OnLoggedIn, so the two that are added come
    // from OnLoggedIn.
    const int gems = Count(Model::Players::PlayerItemId::gem);
    facebook->OnLoggedIn(true, [&] { calls.push_back("before"); }, [&] { calls.push_back("after"); });
    EXPECT_EQ(Count(Model::Players::PlayerItemId::gem), gems + 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(facebook->IsConnected());
    EXPECT_EQ(player->facebook.user.firstName, "Ada");
    EXPECT_EQ(checks, (std::vector<std::string>{"ada-1 token-of-ada"}));
    EXPECT_EQ(restartOffers, 0);

    // With newer progress on the server neither callback runs, so calls stays at two entries, and
    // the restart popup is offered instead.
    serverIsNewer = true;
    facebook->OnLoggedIn(true, [&] { calls.push_back("before"); }, [&] { calls.push_back("after"); });
    EXPECT_EQ(Count(Model::Players::PlayerItemId::gem), gems + 2);  // the reward is given once
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(restartOffers, 1);

    Core::Managers::Platform::isSocialNetwork = true;
    // The rewarded mark is cleared so that the platform flag alone can hold back the gems. That
    // flag is global and is put back right after the call.
    player->facebook.loginRewarded = false;
    facebook->OnLoggedIn(true, {}, {});
    Core::Managers::Platform::isSocialNetwork = false;
    EXPECT_EQ(Count(Model::Players::PlayerItemId::gem), gems + 2);
}

TEST_F(FacebookModuleTest, APurchaseReportBeforeTheLibraryIsReadyIsDroppedAndDisconnectingForgetsThePicture) {
    auto facebook = Make();
    facebook->LogInAppPurchase(4.99f, "USD");
    EXPECT_TRUE(social->events.empty());
    EXPECT_TRUE(log.Contains("LogInAppPurchase: FBSDK is not initialized"));
    facebook->Init();
    facebook->LogInAppPurchase(4.99f, "EUR");
    // One purchase is reported twice, as a named event and as a purchase. No entry for the earlier
    // dollar report appears, so it was dropped and not kept until the library was ready.
    EXPECT_EQ(social->events, (std::vector<std::string>{"purch EUR", "purchase EUR"}));

    facebook->Connect({});
    facebook->OnLoggedIn(false, {}, {});
    // The stream is a temporary, closed at the end of the statement, so the picture is on disk
    // before the avatar is asked for.
    std::ofstream(Core::AppModule::FacebookModuleImpl::PicturePath()) << "picture";
    EXPECT_NE(facebook->GetSelfAvatar(), nullptr);
    facebook->Disconnect();
    EXPECT_FALSE(facebook->IsConnected());
    EXPECT_FALSE(facebook->IsLoggedIn());
    EXPECT_EQ(facebook->GetSelfAvatar(), nullptr);
    // The file has to go as well as the connection, or the avatar would be found again from the
    // picture left on disk.
    EXPECT_FALSE(std::filesystem::exists(Core::AppModule::FacebookModuleImpl::PicturePath()));
}

TEST(BuildInfoTest, TheBuildIsNamedByItsBranchAndNumberOrNotAtAll) {
    using Core::Integration::BuildInfo;
    // Both fields are required and both must be strings: a build number written as the bare number
    // 42 is refused just like a missing one. Text that is no JSON gives an empty result, not an
    // exception.
    const struct {
        const char* text;
        bool read;
    } cases[] = {{R"({"branchName":"main","buildNum":"42"})", true},
                 {R"({"branchName":"main"})", false},
                 {R"({"branchName":"main","buildNum":42})", false},
                 {"not json", false}};
    for (const auto& c : cases) EXPECT_EQ(BuildInfo::Parse(c.text).has_value(), c.read) << c.text;
    // The build writes the resource, so the game always names itself.
    const auto dto = BuildInfo::ReadDto();
    // The record is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(dto);
    EXPECT_EQ(BuildInfo::DisplayText(), "Build: " + dto->branchName + " #" + dto->buildNum);
    EXPECT_EQ(BuildInfo::ReleaseName(), dto->branchName + ":" + dto->buildNum);
}

TEST(FacebookToolsModuleTest, OtherPlayersPicturesComeThroughTheServerWithoutAnyToken) {
    const Core::AppModule::FacebookToolsModule tools("http://127.0.0.1:4000");
    // The id is escaped into a single path segment, the space as %20 and the slash as %2F, and the
    // width is the only query parameter.
    EXPECT_EQ(tools.PictureUrl("a b/c", 64), "http://127.0.0.1:4000/api/v1/stand-in/social/picture/a%20b%2Fc?width=64");
}

}  // namespace
