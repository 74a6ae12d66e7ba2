/*
 * Ties the player's record to a Facebook account through the social login library. Init starts the
 * library; OnInitComplete then refreshes an existing login, or asks for one where isFb is set, and
 * drains the actions that waited for the library. OnLoggedIn starts the profile fetch, which
 * updates the player by command, has the progress checked and saves the picture, and it grants the
 * login reward only on request. The tools class at the end builds picture addresses from a user id
 * alone, without a login.
 */
#include "shell/services/FacebookModule.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "data/tables/AvatarPic.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "platform/device/DataFolder.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SetAvatarCommand.h"
#include "progress/commands/main/SocialCommands.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/SyncProgressManager.h"
#include "services/analytics/StatsModule.h"
#include "services/social/SocialLoginLibrary.h"

namespace Core::AppModule {
namespace {

const Core::Utils::Log& facebookModuleLog() {
    static const Core::Utils::Log logger("FacebookModuleImpl");
    return logger;
}

Platform::Task<bool> SyncManagerCheck(const std::string& socialId, const std::string& token,
                                      Model::Players::ProgressDto progress) {
    auto manager = Core::Managers::SyncProgressManager::instance();
    if (!manager) throw Core::Utils::InvalidOperationError("no game server to check the progress with");
    const auto result = co_await manager->CheckProgress(socialId, token, std::move(progress));
    co_return result.clientProgressIsOutOfDate;
}

// The profile's text fields as the update command takes them.
Core::Commands::Main::FacebookUpdateUserCommand::UserFields UserFieldsOf(const nlohmann::json& me) {
    Core::Commands::Main::FacebookUpdateUserCommand::UserFields fields;
    if (!me.is_object()) return fields;
    // Every key is kept, and a value that is not a string becomes an empty optional: a name of Ann
    // and an age of 5 give name with Ann and age with no value.
    for (const auto& [key, value] : me.items())
        fields[key] = value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
    return fields;
}

std::optional<std::string> PictureUrlOf(const nlohmann::json& me) {
    const auto pointer = nlohmann::json::json_pointer("/picture/data/url");
    // The pointer test covers the whole path, so at() does not throw on a profile without a
    // picture; a url that is not a string counts as none.
    if (!me.is_object() || !me.contains(pointer) || !me.at(pointer).is_string()) return std::nullopt;
    return me.at(pointer).get<std::string>();
}

}  // namespace

FacebookModuleImpl::FacebookModuleImpl(std::shared_ptr<AppLifetime::AppProxy> proxy, std::shared_ptr<AppSignals> appSignals,
                                       std::shared_ptr<Managers::SN::SocialLoginLibrary> socialLibrary, Hooks given)
    : appProxy(std::move(proxy)), library(std::move(socialLibrary)), hooks(std::move(given)) {
    // From here on checkProgress is set, and RetrieveUserData calls it untested; showRestartPopup
    // may stay empty and is tested there.
    if (!hooks.checkProgress) hooks.checkProgress = SyncManagerCheck;
    if (appSignals) {
        mainReady = appSignals->onAppMainReady.Subscribe([this](Core::Main* main) {
            if (!main) return;
            Model::GameEvents::GameEventHandler::AddTo<Model::GameEvents::Events::FacebookBtnConnectClickedEvent>(
                main->appModuleListenersHolder(), [this](const Model::GameEvents::Events::FacebookBtnConnectClickedEvent&) {
                    Core::Commands::Main::SetAvatarCommand::SelectSocialAvatarByUser(app());
                });
        });
    }
}

Core::App& FacebookModuleImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::InvalidOperationError("The social login needs the app");
    return *held;
}

int32_t FacebookModuleImpl::fbConnectRewardGems() const { return Core::Constants::fbConnectGemReward; }

bool FacebookModuleImpl::IsEnabled() const {
    return library && (Core::Managers::Platform::showFacebookConnect || Core::Managers::Platform::isFb);
}

bool FacebookModuleImpl::IsInitialized() const { return library && library->IsInitialized(); }
bool FacebookModuleImpl::IsLoggedIn() const { return library && library->IsLoggedIn(); }

bool FacebookModuleImpl::IsConnected() const {
    // Reads the player record, not the library: a player whose record has a social id counts as
    // connected even when the library has no login.
    const Core::App* held = appProxy ? appProxy->app() : nullptr;
    return held && held->player() && held->player()->facebook.user.id.has_value();
}

std::string FacebookModuleImpl::PicturePath() { return ::Platform::DataFolder::PathOf(pictureFileName); }

std::shared_ptr<Model::GameData::Avatars::AvatarPic> FacebookModuleImpl::GetSelfAvatar() const {
    // The picture is downloaded after the profile is saved, so a connected player may have no file
    // yet and gets null too.
    if (!IsConnected() || !std::filesystem::exists(PicturePath())) return nullptr;
    return std::make_shared<Model::GameData::Avatars::AvatarPicFile>(PicturePath());
}

void FacebookModuleImpl::Init() {
    facebookModuleLog().info("Init");
    if (!IsEnabled()) {
        facebookModuleLog().info("Facebook SDK is disabled on this platform");
        return;
    }
    if (!app().player()) throw Core::Utils::NullReferenceError("app.player is null in FacebookModule.Init");
    // IsEnabled has already shown that library is set. An initialized library is not started
    // again, so a later Init changes nothing.
    if (!library->IsInitialized()) {
        facebookModuleLog().info("Initializing app");
        library->Init([this] { OnInitComplete(); });
    }
}

void FacebookModuleImpl::OnInitComplete() {
    facebookModuleLog().info(std::string("OnInitComplete, IsLoggedIn: ") + (library->IsLoggedIn() ? "True" : "False"));
    if (library->IsLoggedIn()) {
        OnLoggedIn(false, {}, {});
    } else if (Core::Managers::Platform::isFb) {
        // The login's callback comes back to this method, which then takes the logged-in branch if
        // the login succeeded.
        Connect([this] { OnInitComplete(); });
    }
    if (auto* stats = app().stats.get()) {
        stats->UpdateFacebookParams();
        stats->OnSdkStatus();
    }
    while (!delayedActions.empty()) {
        auto action = std::move(delayedActions.front());
        // Taken off the queue before it runs, so an action that throws is not repeated; actions
        // run in the order they were queued.
        delayedActions.pop_front();
        action();
    }
}

void FacebookModuleImpl::RunDelayed(std::function<void()> action) {
    if (library->IsInitialized()) action();
    else delayedActions.push_back(std::move(action));
}

void FacebookModuleImpl::Connect(std::function<void()> callback) {
    facebookModuleLog().info("Connect");
    library->LogIn(loginPermissions, std::move(callback));
}

void FacebookModuleImpl::OnLoggedIn(bool doLoginReward, std::function<void()> beforeReward,
                                    std::function<void()> afterReward) {
    facebookModuleLog().info(std::string("OnLoggedIn doLoginReward: ") + (doLoginReward ? "True" : "False"));
    // Not awaited, so the reward below may be granted before the profile has arrived.
    RetrieveUserData().Forget();
    if (Core::Managers::Platform::isSocialNetwork || !doLoginReward) return;
    Core::Commands::Main::FacebookLoginRewardCommand reward;
    // A reward that does not validate ends the call quietly, without either callback;
    // ExecuteOrFail is reached only after this test.
    if (!app().commands->Validate(reward)) return;
    if (beforeReward) beforeReward();
    app().commands->ExecuteOrFail(reward);
    if (afterReward) afterReward();
}

Platform::Task<void> FacebookModuleImpl::RetrieveUserData() {
    facebookModuleLog().info("RetrieveUserData");
    // The module may go while a request runs: then nothing of it is touched after the wait.
    const std::weak_ptr<int> alive = life;
    const nlohmann::json me = co_await library->Me();
    // Expired means the module is gone, so even app() must not be called; the same test follows
    // the second wait.
    if (alive.expired()) co_return;
    facebookModuleLog().info("RetrieveUserData - update user");
    Core::Commands::Main::FacebookUpdateUserCommand update(UserFieldsOf(me));
    app().commands->ExecuteOrFail(update);
    const auto* player = app().player();
    if (player && player->facebook.user.id) {
        const std::string socialId = *player->facebook.user.id;
        const bool outOfDate = co_await hooks.checkProgress(socialId, library->AccessToken(), player->progress.ToDto());
        if (alive.expired()) co_return;
        if (outOfDate && hooks.showRestartPopup) hooks.showRestartPopup();
    }
    // Started without waiting, so the statistics below do not depend on the download.
    if (const auto url = PictureUrlOf(me)) DownloadPicture(*url).Forget();
    if (auto* stats = app().stats.get()) stats->UpdateFacebookParams();
}

Platform::Task<void> FacebookModuleImpl::DownloadPicture(std::string pictureUrl) {
    if (pictureUrl.empty()) throw Core::Utils::NullReferenceError("pictureUrl320 is null");
    // The event follows the wait, so listeners hear of the picture only once the download call has
    // finished without an exception. No instance member is used after the wait, so no life test is
    // needed.
    co_await Core::Managers::Network::HttpClient::instance()->GetAndSave(std::move(pictureUrl), PicturePath(), true);
    Model::GameEvents::GameEvents<Model::GameEvents::Events::FacebookPictureLoadedEvent>::Fire(
        Model::GameEvents::Events::FacebookPictureLoadedEvent());
}

void FacebookModuleImpl::Disconnect() {
    library->LogOut();
    Core::Commands::Main::FacebookDisconnectCommand disconnect;
    app().commands->ExecuteOrFail(disconnect);
    std::error_code ignored;
    // The error code form does not throw when the file cannot be removed, so the disconnect still
    // completes.
    std::filesystem::remove(PicturePath(), ignored);
}

void FacebookModuleImpl::LogInAppPurchase(float amount, const std::string& currency) {
    if (!library->IsInitialized()) {
        facebookModuleLog().error("LogInAppPurchase: FBSDK is not initialized");
        return;
    }
    RunDelayed([this, amount, currency] {
        // A purchase is logged twice, as a named event with its details as text and as a purchase.
        // to_string writes six decimals, so 4.5 becomes 4.500000.
        library->LogAppEvent("purch", amount, {{"amount", std::to_string(amount)}, {"currency", currency}});
        library->LogPurchase(amount, currency);
    });
}

std::string FacebookToolsModule::PictureUrl(const std::string& fbUserId, int32_t width) const {
    // The id is escaped, so a character such as a slash cannot break the path; id 12 with width
    // 320 ends in 12?width=320.
    return pictureBaseUrl + "/api/v1/stand-in/social/picture/" + Core::Constants::EscapeUrlSegment(fbUserId) +
           "?width=" + std::to_string(width);
}

std::shared_ptr<Model::GameData::Avatars::AvatarPic> FacebookToolsModule::GetAvatarForId(const std::string& fbUserId,
                                                                                        int32_t width) const {
    return std::make_shared<Model::GameData::Avatars::AvatarPicUrl>(PictureUrl(fbUserId, width), false);
}

}  // namespace Core::AppModule
