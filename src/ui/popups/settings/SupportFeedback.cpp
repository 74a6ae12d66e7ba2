/*
 * Sends a player who wants help to the support desk if it is ready, and otherwise opens a prepared
 * mail. The mail's wording comes from ComposeFeedbackMail; this code only collects the values for
 * it.
 */
#include "ui/popups/settings/SupportFeedback.h"

#include "common/App.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/core/platform/PlatformSupportUtils.h"
#include "foundation/texts/TextId.h"
#include "platform/device/Device.h"
#include "services/support/HelpshiftModule.h"
#include "ui/popups/settings/SettingsRules.h"

namespace View::Popups::Settings {

void SendSupportFeedback(Core::App& app) {
    auto* support = app.helpshiftModule.get();
    // The module can exist without being initialised, and both cases without a working desk fall
    // through to the mail.
    if (support && support->IsInitialized()) {
        if (support->hasUpdates.Value()) support->ShowConversation();
        else support->ShowFAQs();
        return;
    }
    const Model::Players::Player* player = app.player();
    // With no player loaded, or a player without an id, the UserId line stays in the mail with
    // nothing after it; the device id still identifies the sender.
    const FeedbackMail mail = ComposeFeedbackMail(
        Core::Nls::TextId::Support_email_subject.GetText(), Core::Nls::TextId::Support_email_body.GetText(),
        player && player->userId ? *player->userId : "", Platform::Device::UniqueIdentifier(),
        Core::Constants::clientVersionText, Core::Managers::Platform::platform);
    using Core::Utils::Platform::PlatformSupportUtils;
    PlatformSupportUtils::OpenMailto(PlatformSupportUtils::GetPlatformSupportEmail(), mail.subject, mail.body);
}

}  // namespace View::Popups::Settings
