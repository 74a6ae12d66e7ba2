#pragma once
// Customer support: the conversation when support has replied, the questions
// screen otherwise, and, while the hotel view is shown, the unread-reply count
// asked for each routine pass, which marks the settings button and allows one
// info popup per new reply. The library is installed when the first hotel is ready,
// on platforms that have the service.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/App.h"
#include "foundation/texts/Lang.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subscription.h"
#include "services/support/SupportLibrary.h"

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}

namespace Core::AppModule::Helpshift {

class HelpshiftModule {
public:
    // What the routine pass needs of the interface: whether the hotel view is shown
    // with the tutorial idle, and the info popup's task (none when it was not opened).
    struct Screens {
        std::function<bool()> hotelViewIdle;
        std::function<std::optional<::Platform::Task<void>>()> openInfoPopup;
    };

    // Makes the library once the first hotel is ready.
    using Install = std::function<std::shared_ptr<SupportLibrary>()>;

    HelpshiftModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, Screens screens);

    ::Platform::ReactiveProperty<bool> hasUpdates{false};
    ::Platform::ReactiveProperty<bool> isHelpshiftOpened{false};
    bool canShowInfoPopup() const { return showInfoPopup; }

    // At the first hotel ready only: where the platform has the service, the library
    // is installed, the player logged in and the game's language set.
    void Connect(AppSignals& signals, Install install);
    // The first hotel is ready: the library is installed and the player logged in.
    void OnHotelReady(std::shared_ptr<SupportLibrary> library);
    bool IsInitialized() const { return library != nullptr; }
    void ShowConversation();
    void ShowFAQs();
    void UpdateLanguage(Core::Nls::Lang lang);
    void UpdateInfoPopupStatus(bool canBeShown) { showInfoPopup = canBeShown; }
    ::Platform::Task<void> RunRoutineUpdate();
    std::optional<::Platform::Task<void>> MaybeOpenInfoPopup();
    void HandleHelpshiftEvent(const std::string& eventName, const nlohmann::json& eventData);

    static std::string LibraryLanguage(Core::Nls::Lang lang);
    nlohmann::json ConversationConfig() const;

private:
    Core::App* app() const;
    void OnFirstHotelReady(const Install& install);

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    Screens screens;
    ::Platform::SubscriptionBag signalSubscriptions;
    bool hotelReadyHeard = false;
    std::shared_ptr<SupportLibrary> library;
    bool showInfoPopup = false;
};

}  // namespace Core::AppModule::Helpshift
