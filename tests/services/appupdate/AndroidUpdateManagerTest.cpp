// The update manager over a scripted store library and over the reference server's
// stand-in reply: refusals, the busy guard, the outcomes' texts and the progress line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/reactive/Subscription.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "services/appupdate/AndroidUpdateManager.h"
#include "services/appupdate/AppUpdateStandIn.h"

namespace {

using namespace Core::Managers;

// Plays the store's side of an app update, so that AndroidUpdateManager can be taken through
// refusals, downloads and failures, and then checks AppUpdateStandIn in the same way. The manager
// asks the library for an update, starts a request and polls it as frames pass; its outcomes come
// back as texts through three events, which the fixture gathers in one list. A test sets the
// script's fields, calls the manager and pumps frames before it looks at a download's result.
class ScriptedRequest final : public AppUpdateRequest {
public:
    // Separate from state: a test that ends a download sets both, since isDone reports this flag
    // alone.
    bool done = false;
    uint64_t downloaded = 0, total = 1000;
    AppUpdateStatus state = AppUpdateStatus::Downloading;
    AppUpdateErrorCode code = AppUpdateErrorCode::NoError;
    bool isDone() const override { return done; }
    uint64_t bytesDownloaded() const override { return downloaded; }
    uint64_t totalBytesToDownload() const override { return total; }
    AppUpdateStatus status() const override { return state; }
    AppUpdateErrorCode error() const override { return code; }
};

class ScriptedLibrary final : public AppUpdateLibrary {
public:
    // By default an update is there with the flexible way allowed and the immediate one not. Its
    // 1000 bytes match the request's total.
    AppUpdateInfoAnswer answer{AppUpdateErrorCode::NoError,
                               AppUpdateInfo{UpdateAvailability::UpdateAvailable, 7, 1000, true, false}};
    // Shared, so the test can change the very request the manager polls. Putting in another one
    // affects later StartUpdate calls only.
    std::shared_ptr<ScriptedRequest> request = std::make_shared<ScriptedRequest>();
    int starts = 0;
    ::Platform::Task<AppUpdateInfoAnswer> RequestUpdateInfo() override { co_return answer; }
    // Ignores its arguments and hands out the current request. The counter shows whether a call
    // got as far as the library or was refused by the manager before.
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo&, AppUpdateType, bool) override {
        ++starts;
        return request;
    }
    ::Platform::Task<AppUpdateErrorCode> CompleteUpdate() override { co_return AppUpdateErrorCode::ErrorUpdateFailed; }
};

class AndroidUpdateManagerTest : public ::testing::Test {
protected:
    // The frame loop outlives the fixture, so whatever a test left in it is dropped before the
    // next one.
    void TearDown() override { ::Platform::FrameLoop::Reset(); }

    // Subscribes before the manager is handed out, so refusals given at once are caught too. Each
    // text gets the name of its event in front. Managers made in the same test share the library
    // and the list.
    std::unique_ptr<AndroidUpdateManager> Make() {
        auto manager = std::make_unique<AndroidUpdateManager>([this] { return library; });
        subscriptions += manager->onInfoUpdateCompleted.Subscribe([this](const std::string& text) { said.push_back("info " + text); });
        subscriptions += manager->onFlexibleUpdateCompleted.Subscribe([this](const std::string& text) { said.push_back("flexible " + text); });
        subscriptions += manager->onFinishUpdateError.Subscribe([this](const std::string& text) { said.push_back("finish " + text); });
        return manager;
    }

    std::shared_ptr<ScriptedLibrary> library = std::make_shared<ScriptedLibrary>();
    std::vector<std::string> said;
    ::Platform::SubscriptionBag subscriptions;
    ::Platform::HeadlessPump pump;
};

TEST_F(AndroidUpdateManagerTest, WithoutAnUpdateEverythingIsRefusedAndACheckReportsNoError) {
    auto manager = Make();
    // No check has been made yet, so no update is known and all three calls are refused.
    manager->StartFlexibleUpdate(false);
    manager->StartImmediateUpdate(false);
    manager->CompleteFlexibleUpdate();
    library->answer.info->availability = UpdateAvailability::UpdateNotAvailable;
    manager->CheckForUpdate();
    // The whole list is compared, which fixes the number and order of the texts. Finding no update
    // is not an error: the check itself worked, hence "NoError".
    EXPECT_EQ(said, (std::vector<std::string>{"flexible Can't flexible update if update is not available",
                                              "finish Can't immediate update if update is not available",
                                              "finish Can't complete flexible if downloaded is not available",
                                              "info Error: NoError"}));
    EXPECT_FALSE(manager->isUpdateAvailable());
    // The allowed flags come from the store's answer apart from its availability, so flexible
    // stays true although there is nothing to install.
    EXPECT_TRUE(manager->isFlexibleUpdateAllowed());
    EXPECT_FALSE(manager->isImmediateUpdateAllowed());
    EXPECT_EQ(library->starts, 0);
}

TEST_F(AndroidUpdateManagerTest, AFlexibleUpdateDownloadsOnceWaitsToBeInstalledAndAFailureNeedsANewCheck) {
    auto manager = Make();
    manager->CheckForUpdate();
    ASSERT_TRUE(manager->isUpdateAvailable());
    manager->StartFlexibleUpdate(false);
    manager->StartFlexibleUpdate(false);  // while it downloads
    EXPECT_TRUE(manager->isBusy());
    EXPECT_EQ(said.back(), "flexible Busy");
    library->request->downloaded = 400;
    // The manager sees the changed byte count when frames run, not when the field is set.
    pump.Frames(2);
    // "400/1000 " is 9 characters. What follows is the bar, whose length depends on how many
    // progress lines came before, so it is cut off.
    EXPECT_EQ(manager->progressInfoText().substr(0, 9), "400/1000 ");
    // Status and done flag change together before the next frame, so the manager meets a finished
    // request with its final status.
    library->request->state = AppUpdateStatus::Downloaded;
    library->request->done = true;
    pump.Frames(2);
    EXPECT_FALSE(manager->isBusy());
    EXPECT_TRUE(manager->isFlexibleUpdateSuccess());
    EXPECT_EQ(said.back(), "flexible Error: NoError");
    // Downloaded but not installed: a new start is refused with its own text until the update is
    // completed.
    manager->StartFlexibleUpdate(false);
    EXPECT_EQ(said.back(), "flexible Flexible update already to install");
    manager->CompleteFlexibleUpdate();
    pump.Frames(1);
    // The scripted CompleteUpdate gives this code, and the manager passes it on through the finish
    // event.
    EXPECT_EQ(said.back(), "finish Error: ErrorUpdateFailed");
    // Three start calls were made on this manager, and the first alone reached the library.
    EXPECT_EQ(library->starts, 1);

    auto failing = Make();
    // A fresh request, because the old one is still marked as downloaded. It is finished from the
    // start, so one frame is enough to report the failure.
    library->request = std::make_shared<ScriptedRequest>();
    library->request->done = true;
    library->request->state = AppUpdateStatus::Failed;
    library->request->code = AppUpdateErrorCode::ErrorInternalError;
    failing->CheckForUpdate();
    failing->StartFlexibleUpdate(false);
    pump.Frames(1);
    EXPECT_EQ(said.back(), "flexible Error: ErrorInternalError");
    // A failed download also clears the known update, which is why the next start is refused like
    // one made before any check.
    EXPECT_FALSE(failing->isUpdateAvailable());
    failing->StartFlexibleUpdate(false);
    EXPECT_EQ(said.back(), "flexible Can't flexible update if update is not available");
}

TEST_F(AndroidUpdateManagerTest, TheProgressBarGrowsToElevenBarsAndStartsAgain) {
    auto manager = Make();
    std::vector<size_t> bars;
    for (int line = 1; line <= 13; ++line) {
        // Raises the progress event directly, without a download. Every call makes one new line of
        // text.
        manager->onProgressBytesDownloaded.Invoke(1, 2);
        // What remains after the "1/2 " prefix is the bar, so its size is the number of bars.
        bars.push_back(manager->progressInfoText().size() - std::string("1/2 ").size());
    }
    // The first line has no bar and the twelfth has 11; the thirteenth starts again at 0.
    EXPECT_EQ(bars, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
}

TEST_F(AndroidUpdateManagerTest, WithoutAStoreLibraryTheCheckSaysSo) {
    // Make isn't used, as this factory has to throw. The exception must end inside the manager as
    // a text and an error code.
    AndroidUpdateManager manager([]() -> std::shared_ptr<AppUpdateLibrary> { throw std::runtime_error("no store"); });
    std::string text;
    // Kept in a named variable so that the subscription lasts through the check. text is declared
    // before it and so outlives it.
    const ::Platform::Subscription told = manager.onInfoUpdateCompleted.Subscribe([&text](const std::string& t) { text = t; });
    manager.CheckForUpdate();
    EXPECT_EQ(text, "Can't create AppUpdateManager");
    EXPECT_EQ(manager.errorCode(), AppUpdateErrorCode::ErrorApiNotAvailable);
}

TEST(AppUpdateStandInTest, TheServersSettingBecomesTheStoresAnswer) {
    // The last two rows are replies that can't be used, an unknown word and a body that isn't
    // JSON. Both must come back as an error answer, not as an exception.
    struct Case {
        const char* body;
        AppUpdateErrorCode error;
        UpdateAvailability availability;
        bool flexible, immediate;
    } cases[] = {
        {R"({"update":"none","versionCode":0,"totalBytes":0})", AppUpdateErrorCode::NoError,
         UpdateAvailability::UpdateNotAvailable, false, false},
        {R"({"update":"flexible","versionCode":8,"totalBytes":5000})", AppUpdateErrorCode::NoError,
         UpdateAvailability::UpdateAvailable, true, false},
        {R"({"update":"immediate","versionCode":8,"totalBytes":5000})", AppUpdateErrorCode::NoError,
         UpdateAvailability::UpdateAvailable, false, true},
        {R"({"update":"sideways"})", AppUpdateErrorCode::ErrorInternalError, UpdateAvailability::Unknown, false, false},
        {"<html>", AppUpdateErrorCode::ErrorInternalError, UpdateAvailability::Unknown, false, false},
    };
    for (const Case& c : cases) {
        const AppUpdateInfoAnswer answer = AppUpdateStandIn::ReadSetting(c.body);
        EXPECT_EQ(answer.error, c.error) << c.body;
        // An answer may come without info. The default then stands in, with Unknown and both flags
        // false, as the error rows expect.
        const AppUpdateInfo info = answer.info.value_or(AppUpdateInfo{});
        EXPECT_EQ(info.availability, c.availability) << c.body;
        EXPECT_EQ(info.flexibleAllowed, c.flexible) << c.body;
        EXPECT_EQ(info.immediateAllowed, c.immediate) << c.body;
    }
}

TEST(AppUpdateStandInTest, AFlexibleDownloadEndsDownloadedAndAnImmediateOneCannotReplaceTheProgram) {
    ::Platform::HeadlessPump pump;
    AppUpdateStandIn standIn("http://127.0.0.1:1/unused");
    const AppUpdateInfo info{UpdateAvailability::UpdateAvailable, 8, 6000, true, false};
    const auto flexible = standIn.StartUpdate(info, AppUpdateType::flexible, false);
    // The info allows the flexible way alone, so this request is finished with its error before
    // any frame has run.
    const auto refused = standIn.StartUpdate(info, AppUpdateType::immediate, false);
    EXPECT_TRUE(refused->isDone());
    EXPECT_EQ(refused->error(), AppUpdateErrorCode::ErrorUpdateNotAllowed);
    // Bytes grow evenly with the frames: half of the frames give half of 6000, that is 3000.
    pump.Frames(AppUpdateStandIn::downloadFrames / 2);
    EXPECT_FALSE(flexible->isDone());
    EXPECT_EQ(flexible->bytesDownloaded(), 3000u);
    // Goes half a download past the end, so it also shows that a finished request keeps its
    // result.
    pump.Frames(AppUpdateStandIn::downloadFrames);
    EXPECT_TRUE(flexible->isDone());
    EXPECT_EQ(flexible->status(), AppUpdateStatus::Downloaded);
    EXPECT_EQ(flexible->error(), AppUpdateErrorCode::NoError);

    // Here the immediate way is allowed, so the request is accepted and fails at its end:
    // ErrorUpdateFailed, in contrast to ErrorUpdateNotAllowed above.
    const auto immediate = standIn.StartUpdate({UpdateAvailability::UpdateAvailable, 8, 6000, false, true},
                                               AppUpdateType::immediate, false);
    pump.Frames(AppUpdateStandIn::downloadFrames + 1);
    EXPECT_EQ(immediate->error(), AppUpdateErrorCode::ErrorUpdateFailed);
    ::Platform::FrameLoop::Reset();
}

}  // namespace
