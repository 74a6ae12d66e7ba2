// Customer support: the install at the first hotel ready, unread counts, the one
// info popup per new reply, the library language, and what the conversation is
// opened with.

#include <gtest/gtest.h>

#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/PlayerProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/NLS.h"
#include "platform/camera/Screen.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/device/GraphicsDevice.h"
#include "services/support/HelpshiftModule.h"

namespace {

using namespace Core::AppModule::Helpshift;

// Runs HelpshiftModule against a fake support library that records what it is told and lets a test
// raise library events. The fixture hands the fake over through OnHotelReady, so a test starts
// with an installed library and a loaded player. A count event then changes the module's update
// flag, and a pass of its routine asks for a new count and may open the info popup. Session events
// and the hotel view's idle state steer what such a pass does.
struct FakeLibrary : SupportLibrary {
    std::string userId;
    std::optional<std::string> userName;
    std::string language;
    int countRequests = 0;
    nlohmann::json lastConfig;
    void Login(const std::string& id, const std::optional<std::string>& name) override {
        userId = id;
        userName = name;
    }
    void SetLanguage(const std::string& lang) override { language = lang; }
    void ShowConversation(const nlohmann::json& config) override { lastConfig = config; }
    void ShowFAQs(const nlohmann::json& config) override { lastConfig = config; }
    void RequestUnreadMessageCount() override { ++countRequests; }
    // Nothing in this fake sets onEvent; it relies on the module having hooked itself in when it
    // received the library. Count therefore belongs after OnHotelReady.
    void Count(int count) { onEvent("receivedUnreadMessageCount", {{"count", count}}); }
};

class HelpshiftModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            return true;
        }();
        (void)tables;
        app = std::make_shared<Core::App>();
        player = std::make_shared<Model::Players::Player>("player-5");
        app->playerProxy->SetPlayer(player);
        proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
        HelpshiftModule::Screens screens;
        // Reads the fixture's flag at each call, so a test can make the hotel view busy or idle
        // between two passes.
        screens.hotelViewIdle = [this] { return hotelIdle; };
        screens.openInfoPopup = [this]() -> std::optional<::Platform::Task<void>> {
            ++popups;
            // Stands for a popup that closes at once: the coroutine is called on the spot and ends
            // without waiting. It captures nothing, because the lambda object is gone after this
            // statement and a coroutine does not keep its captures alive.
            return []() -> ::Platform::Task<void> { co_return; }();
        };
        module = std::make_unique<HelpshiftModule>(proxy, screens);
        library = std::make_shared<FakeLibrary>();
        module->OnHotelReady(library);
    }
    // Runs one pass without pumping a frame, so whatever a test checks afterwards has to happen
    // before the routine first suspends.
    void Pass() {
        auto pass = module->RunRoutineUpdate();
        (void)pass;
    }

    // Members are destroyed in reverse order, which matters here: the module goes before the proxy
    // it uses, and the proxy, built from a bare pointer to the app, goes before the app.
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy;
    std::shared_ptr<Model::Players::Player> player;
    std::unique_ptr<HelpshiftModule> module;
    std::shared_ptr<FakeLibrary> library;
    bool hotelIdle = true;
    int popups = 0;
};

TEST_F(HelpshiftModuleTest, TheFirstHotelReadyInstallsTheLibraryOnceWhereThePlatformHasIt) {
    // The platform flag and the language are shared by the whole process, so both are put back at
    // the end. The checks in between are EXPECTs, which carry on after a failure, so the restoring
    // lines are still reached.
    const bool saved = Core::Managers::Platform::hasHelpshift;
    for (const bool supported : {true, false}) {
        SCOPED_TRACE(supported);
        Core::Managers::Platform::hasHelpshift = supported;
        Core::AppModule::AppSignals signals;
        HelpshiftModule fresh(proxy, {});
        int installs = 0;
        auto made = std::make_shared<FakeLibrary>();
        fresh.Connect(signals, [&] {
            ++installs;
            return made;
        });
        // Set before the signal fires, so that the install itself has to pass the current language
        // on to the library.
        Core::Nls::NLS::SetLang(Core::Nls::Lang::de);
        EXPECT_FALSE(fresh.IsInitialized());
        ::Platform::LogCapture log;
        signals.onHotelReady.Invoke();
        // The second signal stands for a later return to the hotel and must not install again, so
        // the count stays at 1 where the platform is supported. Where it is not, the maker is
        // never called and the fake keeps its empty strings.
        signals.onHotelReady.Invoke();
        EXPECT_EQ(installs, supported ? 1 : 0);
        EXPECT_EQ(fresh.IsInitialized(), supported);
        EXPECT_EQ(made->userId, supported ? "player-5" : "");
        EXPECT_EQ(made->language, supported ? "de" : "");
        EXPECT_EQ(log.Contains("HelpshiftModule: Helpshift doesnt support platform: android"), !supported);
    }
    Core::Managers::Platform::hasHelpshift = saved;
    Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
}

TEST_F(HelpshiftModuleTest, ANewReplyAllowsOneInfoPopup) {
    EXPECT_EQ(library->userId, "player-5");
    EXPECT_FALSE(library->userName) << "no stored social-login user";
    ::Platform::LogCapture log;
    library->Count(2);
    EXPECT_TRUE(log.Contains("HelpshiftModule: Unread Message Count Event 2"));
    EXPECT_TRUE(module->hasUpdates.Value());
    EXPECT_TRUE(module->canShowInfoPopup());
    hotelIdle = false;
    Pass();
    EXPECT_EQ(popups, 0) << "not while the hotel view is busy";
    hotelIdle = true;
    Pass();
    // The first idle pass opens the popup and uses up the permission, so this one opens none.
    Pass();
    EXPECT_EQ(popups, 1);
    // Each of the three passes asked for a count, including the one in which the busy hotel view
    // held the popup back.
    EXPECT_EQ(library->countRequests, 3);
    // The flag for updates and the permission for a popup are separate: an unchanged count of 2
    // does not renew the permission, while the 0 below clears both.
    library->Count(2);
    EXPECT_FALSE(module->canShowInfoPopup()) << "the same reply allows no second popup";

    library->Count(0);
    EXPECT_FALSE(module->hasUpdates.Value());
    EXPECT_FALSE(module->canShowInfoPopup());
}

TEST_F(HelpshiftModuleTest, ACountWhileTheScreenIsOpenIsIgnored) {
    library->onEvent("helpshiftSessionStarted", {});
    library->Count(3);
    EXPECT_FALSE(module->hasUpdates.Value());
    Pass();
    EXPECT_EQ(library->countRequests, 0) << "no count is asked for while support is open";
    library->onEvent("helpshiftSessionEnded", {});
    // The same 3 that was ignored during the session counts now, so an ignored count must not be
    // remembered as already seen.
    library->Count(3);
    EXPECT_TRUE(module->hasUpdates.Value());
    module->ShowConversation();
    // Opening the conversation is enough to clear the flag. The fake raises no session event of
    // its own here, so the module must do it in the call.
    EXPECT_FALSE(module->hasUpdates.Value());
    EXPECT_FALSE(module->canShowInfoPopup());
}

TEST_F(HelpshiftModuleTest, LanguagesOutsideTheListAreEnglishAndTheConfigTellsThePayer) {
    module->UpdateLanguage(Core::Nls::Lang::pl);
    EXPECT_EQ(library->language, "pl");
    // The cast makes a language value that the list does not know, which must end in English
    // rather than in an empty code.
    EXPECT_EQ(HelpshiftModule::LibraryLanguage(static_cast<Core::Nls::Lang>(42)), "en");
    player->tracking.isPayer = true;
    ::Platform::DeviceFacts device;
    // This is the identifier of a device that has none. It must reach the library as a JSON null,
    // not as text that many devices would share.
    device.uniqueIdentifier = "n/a";
    ::Platform::Device::SetFacts(device);
    module->ShowFAQs();
    ::Platform::Device::ResetFacts();
    EXPECT_EQ(library->lastConfig["enableContactUs"], "ALWAYS");
    // The payer flag travels as the text "True", not as a JSON boolean.
    EXPECT_EQ(library->lastConfig["customMetadata"]["is_payer"], "True");
    EXPECT_TRUE(library->lastConfig["customMetadata"]["device_id"].is_null());

    ::Platform::Screen::SetSize(1280, 720);
    ::Platform::Screen::SetDpi(96.5f);
    device.model = "Desk";
    device.operatingSystem = "Linux 6";
    device.processorType = "x86";
    ::Platform::Device::SetFacts(device);
    // The config is built anew for each call, so the screen and device facts set just above
    // already appear in it. The last line of system_info holds the graphics facts, three times
    // "none" here.
    module->ShowConversation();
    // Without a window nothing draws.
    EXPECT_EQ(library->lastConfig["customMetadata"]["system_info"], "Desk\nLinux 6; x86\n1280x720@96.5\nnone; none; none");
    ::Platform::GraphicsDevice::SetFacts({"Mesa", "llvmpipe (LLVM 15.0.7, 256 bits)", "4.5 (Core Profile) Mesa 23.2.1"});
    // Goes through the FAQs this time, which shows that both ways into support carry the same
    // system_info.
    module->ShowFAQs();
    ::Platform::GraphicsDevice::ResetFacts();
    ::Platform::Device::ResetFacts();
    ::Platform::Screen::Reset();
    // The facts are already reset at this point; the check reads the copy of the config that the
    // fake took during the call.
    EXPECT_EQ(library->lastConfig["customMetadata"]["system_info"],
              "Desk\nLinux 6; x86\n1280x720@96.5\nMesa; llvmpipe (LLVM 15.0.7, 256 bits); 4.5 (Core Profile) Mesa 23.2.1");
}

}  // namespace
