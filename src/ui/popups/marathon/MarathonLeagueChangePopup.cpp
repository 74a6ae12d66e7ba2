/*
 * Fills the popup that announces a league change. Create makes it, and Init should follow once,
 * since each call adds its button subscriptions again. The change type drives the result: it
 * becomes part of the title and description keys and decides which panes are shown, while the
 * league number picks the name and the flag. Both buttons end in the same close handler. Every
 * object reference is checked before use, so a template may leave any of them out.
 */
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/marathon/MarathonLeagueItems.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups::Marathon {

MarathonLeagueChangePopup& MarathonLeagueChangePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<MarathonLeagueChangePopup>();
}

MarathonLeagueChangePopup& MarathonLeagueChangePopup::Init(int32_t leagueNum, Type type) {
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    const char* kind = nullptr;
    switch (type) {
        case Type::promotion: kind = "promotion"; break;
        case Type::demotion: kind = "demotion"; break;
        case Type::king: kind = "king"; break;
    }
    // A value outside the three cases leaves kind null and stops here, before it could reach the
    // key formatting. The message carries the raw number, such as "type: 7".
    if (!kind) throw std::out_of_range(fmt::format("type: {}", static_cast<int>(type)));
    // Promotion gives "MarathonLeagueChangePopup.promotion.title", so a new type needs its own
    // pair of texts as well as a case above.
    if (auto* text = titleTxt.Get()) text->key = fmt::format("MarathonLeagueChangePopup.{}.title", kind);
    if (auto* text = descriptionTxt.Get()) text->key = fmt::format("MarathonLeagueChangePopup.{}.description", kind);
    const std::string leagueName(TextIdFn::MarathonLeague(leagueNum).key);
    if (auto* text = leagueNameTxt.Get()) text->key = leagueName;
    if (auto* strip = flags.Get()) strip->SelectLeague(leagueNum);
    // The two panes exclude each other; king shares the promotion pane and adds the crown to it.
    if (auto* pane = promotionOrKingPane.Get()) pane->SetActive(type != Type::demotion);
    if (auto* pane = demotionPane.Get()) pane->SetActive(type == Type::demotion);
    if (auto* object = crown.Get()) object->SetActive(type == Type::king);
    if (auto* button = mainBtn.Get()) {
        if (auto* label = button->buttonText.Get()) label->key = Core::Nls::TextId::Universal_continue.key;
        subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    }
    Initialized();
    return *this;
}

void MarathonLeagueChangePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonLeagueChangePopup>("MarathonLeagueChangePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &MarathonLeagueChangePopup::titleTxt)
        .Field("descriptionTxt", &MarathonLeagueChangePopup::descriptionTxt)
        .Field("leagueNameTxt", &MarathonLeagueChangePopup::leagueNameTxt)
        .Field("flags", &MarathonLeagueChangePopup::flags)
        .Field("promotionOrKingPane", &MarathonLeagueChangePopup::promotionOrKingPane)
        .Field("demotionPane", &MarathonLeagueChangePopup::demotionPane)
        .Field("crown", &MarathonLeagueChangePopup::crown)
        .Field("mainBtn", &MarathonLeagueChangePopup::mainBtn)
        .Field("closeBtn", &MarathonLeagueChangePopup::closeBtn);
}

}  // namespace View::Popups::Marathon
