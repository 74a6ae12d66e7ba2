// The automated test runs' start of the game: a test builds the loader from code,
// hands it the player and the switches of its run, and ends the app again.

#include <algorithm>
#include <cctype>
#include <exception>

#include "common/App.h"
#include "events/HappeningMetaMode.h"
#include "events/HappeningModule.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/Singletons.h"
#include "foundation/core/log/Log.h"
#include "foundation/texts/LangUtils.h"
#include "progress/sync/SyncSwitches.h"
#include "services/analytics/SdkManager.h"
#include "shell/AppFlags.h"
#include "shell/AppLoader.h"

#include "common/TutorialModule.h"
#include "shell/automation/StartTestDto.h"
#include "ui/popups/TestRealTapPopup.h"

namespace Core::AppLifetime {

namespace {

constexpr const char* undefinedUser = "undefined-user";

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// A run without a mode gets the mode none, not whatever was set before. A name that does not parse
// is only logged, and the module's mode and cache stay as they were.
void SetHappeningsForTest(Core::App& app, const StartTestDto& dto) {
    using Core::AppModule::Happenings::HappeningMetaMode;
    auto* module = app.happeningModule.get();
    if (!module) {
        AppLoader::log().warn("This app has no live-event module: the run's live-event settings are not used");
        return;
    }
    if (!dto.happeningMetaMode) {
        module->AdmWipeCacheAndFakeFiles();
        module->AdmSetHappeningMetaMode(HappeningMetaMode::none);
    } else if (auto mode = Core::Utils::TryParse<HappeningMetaMode>(Lower(*dto.happeningMetaMode))) {
        module->AdmWipeCacheAndFakeFiles();
        module->AdmSetHappeningMetaMode(*mode);
    } else {
        AppLoader::log().error("Invalid happeningMetaMode: " + *dto.happeningMetaMode);
    }
    // Independent of the mode above: the given definitions are set even when the mode's name was
    // invalid.
    if (dto.fakeHappenings) {
        module->AdmWipeCacheAndFakeFiles();
        module->AdmSetFakeHappenings(*dto.fakeHappenings);
    }
}

}  // namespace

std::unique_ptr<AppLoader> AppLoader::CreateForTests(std::shared_ptr<Platform::LifetimeScope> rootLifetimeScope,
                                                     std::string serverBaseUrl, Hooks hooks) {
    mode_ = AppLoaderMode::tests;
    // The automation client's test popups find the app of the run here.
    Core::RemoteTests::TestRealTapPopup::appForTests = &AppLoader::GetAppForTests;
    auto loader = std::make_unique<AppLoader>(std::move(rootLifetimeScope), std::move(serverBaseUrl), std::move(hooks));
    // The task is kept on the loader, which is returned without waiting for this start to finish.
    loader->automationStart_ = std::make_shared<Platform::Task<void>>(loader->RunAutomationStart());
    return loader;
}

Platform::Task<void> AppLoader::RunAutomationStart() {
    Core::Utils::Singletons::Reset();
    // The singletons are reset on each run of this, but the static initialisation is skipped once
    // the app has started.
    if (!appStarted_) co_await StaticInit();
}

// Builds the app first, then applies the run's switches, language and live events to it, and only
// then loads the player, so that the load already meets them. A standard exception is logged and
// thrown on to the test.
std::shared_ptr<Core::App> AppLoader::StartTest(const StartTestDto& dto, bool allowSync) {
    try {
        const std::string userId = dto.player && dto.player->userId ? *dto.player->userId : undefinedUser;
        startedAt = Clock::now();
        CreateApp();
        if (app->appFlags) app->appFlags->flagsTestOverrides = dto.appFlags;
        if (app->tutorialModule && dto.appFlags && dto.appFlags->tutorialAutoStart)
            app->tutorialModule->setAutoStartEnabled(*dto.appFlags->tutorialAutoStart);
        const auto lang = dto.systemLang ? Core::Nls::ParseLang(Lower(*dto.systemLang)) : std::nullopt;
        // A missing language and one that does not parse both end as English, so a run does not
        // depend on the device's language.
        Core::Nls::LangUtils::overrideSystemLang = lang.value_or(Core::Nls::Lang::en);
        SetHappeningsForTest(*app, dto);
        Core::Managers::Sdk::SdkManager::InitOneSignalFake();
        Core::Managers::InitUserTaskResult result;
        result.userId = userId;
        result.dto = dto.player;
        result.data = dto.initLoadData.value_or(Core::Managers::InitLoadData{});
        LoadPlayerAndStartGame(std::move(result));
        // The switch has the opposite sense of the parameter: allowSync false sets it to true.
        Core::Managers::SyncSwitches::stat().testsNoSync = !allowSync;
        return app;
    } catch (const std::exception& e) {
        log().error(std::string("The test start failed: ") + e.what());
        throw;
    }
}

void AppLoader::EndTest() { EndApp(); }

// Gives the first app found among the loaders, or null when none has one. The pointer does not own
// the app, so it must not be kept past the app's end.
Core::App* AppLoader::GetAppForTests() {
    for (const AppLoader* loader : loaders_)
        if (loader->app) return loader->app.get();
    return nullptr;
}

}  // namespace Core::AppLifetime
