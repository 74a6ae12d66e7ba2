/*
 * Connects the game to a support library that is installed once, at the first hotel ready signal.
 * Until then, and for good where the service is not available, library is null and the calls that
 * need it skip it. RunRoutineUpdate asks for the unread count, the answer comes back as an event
 * to HandleHelpshiftEvent, and that sets hasUpdates and showInfoPopup. A later pass reads
 * showInfoPopup to open the popup, so a reply is normally announced on a pass after the one that
 * asked.
 */
#include "services/support/HelpshiftModule.h"

#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "data/player/Player.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/NLS.h"
#include "platform/camera/Screen.h"
#include "platform/device/Device.h"
#include "platform/device/GraphicsDevice.h"

namespace Core::AppModule::Helpshift {
namespace {

const Core::Utils::Log& helpshiftModuleLog() {
    static const Core::Utils::Log logger("HelpshiftModule");
    return logger;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// As the decimal text of the screen's dots per inch: no trailing zeros.
std::string DpiText(float dpi) {
    // std::to_string gives six decimals: 96 becomes 96.000000, then "96." and at last "96", while
    // 120.5 keeps its fraction. The point stops the loop, so the zeros of 100 survive.
    std::string text = std::to_string(dpi);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

HelpshiftModule::HelpshiftModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, Screens screens)
    : appProxy(std::move(appProxy)), screens(std::move(screens)) {}

// Null without a proxy, and possibly with one, so callers test it before asking for the player.
Core::App* HelpshiftModule::app() const { return appProxy ? appProxy->app() : nullptr; }

void HelpshiftModule::Connect(AppSignals& signals, Install install) {
    // The handler captures this, so the subscription is held in a member of the module.
    signalSubscriptions += signals.onHotelReady.Subscribe([this, install = std::move(install)] {
        OnFirstHotelReady(install);
    });
}

void HelpshiftModule::OnFirstHotelReady(const Install& install) {
    if (hotelReadyHeard) return;
    // Set before the platform check, so an unsupported platform is logged once and not tried again
    // at each later signal.
    hotelReadyHeard = true;
    if (!Core::Managers::Platform::hasHelpshift || !install) {
        helpshiftModuleLog().info(std::string("Helpshift doesnt support platform: ") + Core::Managers::Platform::platform);
        return;
    }
    OnHotelReady(install());
    // Must follow the installation, as UpdateLanguage does nothing while there is no library.
    UpdateLanguage(Core::Nls::NLS::currentLang());
}

void HelpshiftModule::OnHotelReady(std::shared_ptr<SupportLibrary> installed) {
    // A second call keeps the first library, and a null one changes nothing, so a failed
    // installation leaves IsInitialized false.
    if (library || !installed) return;
    library = std::move(installed);
    // Attached before Login, so that an event raised during the login, such as a failed
    // authentication, is heard.
    library->onEvent = [this](const std::string& name, const nlohmann::json& data) { HandleHelpshiftEvent(name, data); };
    const Model::Players::Player* player = app() ? app()->player() : nullptr;
    std::optional<std::string> userName;
    if (player && !player->facebook.user.IsEmpty()) userName = player->facebook.user.firstName;
    // Without a player or user id the login gets an empty id; the name is passed only when the
    // player has a social account.
    library->Login(player && player->userId ? *player->userId : std::string(), userName);
    showInfoPopup = false;
}

// The languages listed keep their own code; all others fall back to English.
std::string HelpshiftModule::LibraryLanguage(Core::Nls::Lang lang) {
    switch (lang) {
        case Core::Nls::Lang::ru:
        case Core::Nls::Lang::de:
        case Core::Nls::Lang::fr:
        case Core::Nls::Lang::es:
        case Core::Nls::Lang::pt:
        case Core::Nls::Lang::it:
        case Core::Nls::Lang::pl: return std::string(Core::Nls::ToString(lang));
        default: return "en";
    }
}

void HelpshiftModule::UpdateLanguage(Core::Nls::Lang lang) {
    if (library) library->SetLanguage(LibraryLanguage(lang));
}

nlohmann::json HelpshiftModule::ConversationConfig() const {
    const auto& device = ::Platform::Device::Facts();
    const Model::Players::Player* player = app() ? app()->player() : nullptr;
    nlohmann::json metadata;
    // The device id "n/a" means there is none, and is sent as JSON null rather than as text.
    metadata["device_id"] = device.uniqueIdentifier == "n/a" ? nlohmann::json() : nlohmann::json(device.uniqueIdentifier);
    metadata["app_platform"] = Core::Managers::Platform::platform;
    const auto& graphics = ::Platform::GraphicsDevice::Facts();
    // The screen part reads like 1920x1080@96: width, height and dots per inch.
    metadata["system_info"] = device.model + "\n" + device.operatingSystem + "; " + device.processorType + "\n" +
                              std::to_string(::Platform::Screen::width()) + "x" +
                              std::to_string(::Platform::Screen::height()) + "@" + DpiText(::Platform::Screen::dpi()) +
                              "\n" + graphics.vendor + "; " + graphics.name + "; " + graphics.version;
    // Sent as the text True or False, not as a JSON boolean; without a player it is False.
    metadata["is_payer"] = TrueFalse(player && player->tracking.isPayer);
    return {{"enableContactUs", "ALWAYS"}, {"customMetadata", metadata}};
}

void HelpshiftModule::ShowConversation() {
    // Opening the conversation counts as seeing the replies: the popup and the unread mark are
    // withdrawn, even when no library is installed.
    showInfoPopup = false;
    hasUpdates.SetValueAndForceNotify(false);
    if (library) library->ShowConversation(ConversationConfig());
    helpshiftModuleLog().info("Helpshift - ShowConversation called");
}

void HelpshiftModule::ShowFAQs() {
    if (library) library->ShowFAQs(ConversationConfig());
    helpshiftModuleLog().info("Helpshift - ShowFAQs called");
}

std::optional<::Platform::Task<void>> HelpshiftModule::MaybeOpenInfoPopup() {
    if (!showInfoPopup || !screens.openInfoPopup) return std::nullopt;
    helpshiftModuleLog().info("OpenInfoPopup");
    auto task = screens.openInfoPopup();
    // The permission is used up only when a popup really opened; otherwise it stays for the next
    // pass.
    if (task) showInfoPopup = false;
    return task;
}

::Platform::Task<void> HelpshiftModule::RunRoutineUpdate() {
    if (!library) co_return;
    // No count is asked for while the support screen is open, as the handler would ignore the
    // answer.
    if (!isHelpshiftOpened.Value()) {
        library->RequestUnreadMessageCount();
        helpshiftModuleLog().info("RequestUnreadMessageCount fired");
    }
    helpshiftModuleLog().info(std::string("canShowInfoPopup") + TrueFalse(showInfoPopup));
    helpshiftModuleLog().info(std::string("hasUpdates") + TrueFalse(hasUpdates.Value()));
    if (screens.hotelViewIdle && screens.hotelViewIdle()) {
        // The pass waits here until the popup's task has ended.
        if (auto popup = MaybeOpenInfoPopup()) co_await *popup;
    }
}

void HelpshiftModule::HandleHelpshiftEvent(const std::string& eventName, const nlohmann::json& eventData) {
    if (eventName == "helpshiftSessionStarted") {
        isHelpshiftOpened.SetValueAndForceNotify(true);
        helpshiftModuleLog().info("isHelpshiftOpened true");
    } else if (eventName == "helpshiftSessionEnded") {
        isHelpshiftOpened.SetValueAndForceNotify(false);
        helpshiftModuleLog().info("isHelpshiftOpened false");
    } else if (eventName == "receivedUnreadMessageCount") {
        // Also drops an answer that was requested before the screen opened but arrives after it.
        if (isHelpshiftOpened.Value()) return;
        const auto found = eventData.find("count");
        if (found == eventData.end() || !found->is_number_integer()) return;
        const int64_t count = found->get<int64_t>();
        // Compares with the old hasUpdates, so it must stay ahead of the update below. For the
        // counts 0, 2, 3, 0, 1 the popup is allowed at 2 and again at 1, but not at 3, where
        // replies were already known.
        if (count > 0 && !hasUpdates.Value()) UpdateInfoPopupStatus(true);
        helpshiftModuleLog().info("Unread Message Count Event " + std::to_string(count));
        hasUpdates.SetValueAndForceNotify(count > 0);
    } else if (eventName == "authenticationFailed") {
        helpshiftModuleLog().warn("Helpshift - Authentication Failed for reason " + eventData.value("reason", std::string()));
    }
}

}  // namespace Core::AppModule::Helpshift
