/*
 * Makes the coloured background of a leaderboard zone from a template chosen by league and fits it
 * to the zone. Create picks the template by number and places the new object under the parent; the
 * caller then runs Init to choose the pane, its label and the vertical span. The panes and labels
 * are Refs that may be empty, and Init skips those that are.
 */
#include "ui/popups/marathon/MarathonBgLeague.h"

#include <string>

#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"

namespace View::Popups::Marathon {

std::string_view MarathonBgLeague::GetBgLeaguePref(int32_t leagueNum) {
    // League 1 reads entry 0 and league 5 entry 4; 0 and 6 give an empty view, which Create turns
    // into nullptr.
    if (leagueNum < 1 || leagueNum > static_cast<int32_t>(std::size(bgLeaguePrefs))) return {};
    return bgLeaguePrefs[leagueNum - 1];
}

MarathonBgLeague* MarathonBgLeague::Create(Platform::Transform& parent, int32_t leagueNum) {
    const std::string_view pref = GetBgLeaguePref(leagueNum);
    if (pref.empty()) return nullptr;
    Platform::GameObject& made = Platform::UITemplates::Instantiate(std::string(pref), &parent);
    made.transform().SetAsFirstSibling();
    made.SetActive(true);
    return made.GetComponent<MarathonBgLeague>();
}

MarathonBgLeague& MarathonBgLeague::Init(bool isUpLeague, float top, float height) {
    if (auto* pane = upPane.Get()) pane->SetActive(isUpLeague);
    if (auto* pane = downPane.Get()) pane->SetActive(!isUpLeague);
    if (auto* label = isUpLeague ? upTxt.Get() : downTxt.Get())
        label->key = isUpLeague ? "MarathonMainPopup.leagueIncrease" : "MarathonMainPopup.leagueDecrease";
    if (auto* rect = gameObject().GetComponent<Platform::RectTransform>()) {
        // top counts downward while y grows upward, hence the minus: a top of 300 gives y -300.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -top});
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
    return *this;
}

void MarathonBgLeague::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonBgLeague>("MarathonBgLeague")
        .Field("upPane", &MarathonBgLeague::upPane)
        .Field("upTxt", &MarathonBgLeague::upTxt)
        .Field("downPane", &MarathonBgLeague::downPane)
        .Field("downTxt", &MarathonBgLeague::downTxt);
}

}  // namespace View::Popups::Marathon
