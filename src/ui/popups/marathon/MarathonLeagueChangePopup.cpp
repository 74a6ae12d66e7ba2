#include "ui/popups/marathon/MarathonLeagueChangePopup.h"

#include <algorithm>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups::Marathon {

MarathonLeagueChangePopup& MarathonLeagueChangePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<MarathonLeagueChangePopup>();
}

MarathonLeagueChangePopup& MarathonLeagueChangePopup::Init(int32_t leagueNum, Type type) {
    const int32_t league = std::clamp(leagueNum, 1, 5);
    for (size_t i = 0; i < flags.size(); ++i)
        if (auto* flag = flags[i].Get()) flag->SetActive(static_cast<int32_t>(i) + 1 == league);
    if (auto* object = crown.Get()) object->SetActive(type == Type::king);
    const std::string kind = type == Type::king ? "king" : type == Type::promotion ? "promotion" : "demotion";
    if (auto* text = titleTxt.Get()) text->key = "MarathonLeagueChangePopup." + kind + ".title";
    if (auto* text = descriptionTxt.Get()) text->key = "MarathonLeagueChangePopup." + kind + ".description";
    if (auto* text = leagueTxt.Get()) text->key = "Marathon.league." + std::to_string(league);
    if (auto* button = mainBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    Initialized();
    return *this;
}

void MarathonLeagueChangePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonLeagueChangePopup>("MarathonLeagueChangePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &MarathonLeagueChangePopup::titleTxt)
        .Field("descriptionTxt", &MarathonLeagueChangePopup::descriptionTxt)
        .Field("leagueTxt", &MarathonLeagueChangePopup::leagueTxt)
        .Field("flags", &MarathonLeagueChangePopup::flags)
        .Field("crown", &MarathonLeagueChangePopup::crown)
        .Field("mainBtn", &MarathonLeagueChangePopup::mainBtn)
        .Field("closeBtn", &MarathonLeagueChangePopup::closeBtn);
}

}  // namespace View::Popups::Marathon
