#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"

#include <algorithm>

#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/marathon/MarathonLeagueTile.h"

namespace View::Popups::Marathon {
namespace {

void SetPadding(Platform::RectTransform* padding, float width) {
    if (!padding) return;
    padding->SetSizeDelta({width, 0});
    if (auto* element = padding->gameObject().GetComponent<Platform::LayoutElement>()) {
        element->preferredWidth = width;
        element->minWidth = width;
    }
}

}  // namespace

MarathonAboutLeaguesScreen& MarathonAboutLeaguesScreen::Init(int32_t leagueNum, int32_t leagueCount) {
    animatorOpenDuration = openSeconds;
    animatorCloseDuration = closeSeconds;
    using Core::Nls::TextId;
    if (auto* text = titleTxt.Get()) text->key = TextId::MarathonAboutLeaguesScreen_title.key;
    if (auto* text = descriptionTxt.Get()) text->key = TextId::MarathonAboutLeaguesScreen_description.key;
    const auto tiles = static_cast<int32_t>(leagueTiles.size());
    for (int32_t i = 1; i <= leagueCount && i <= tiles; ++i)
        if (auto* tile = leagueTiles[static_cast<size_t>(i - 1)].Get()) tile->Init(i, i == leagueNum);
    for (int32_t k = std::max(0, leagueCount); k < tiles; ++k) {
        if (auto* tile = leagueTiles[static_cast<size_t>(k)].Get()) tile->gameObject().SetActive(false);
        if (k > 0 && static_cast<int32_t>(leagueArrows.size()) >= k)
            if (auto* arrow = leagueArrows[static_cast<size_t>(k - 1)].Get()) arrow->SetActive(false);
    }
    if (auto* text = tapToContinueTxt.Get()) text->key = TextId::Universal_tapToContinue.key;
    if (auto* button = selfBtn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { OnCloseClick(); }));
    InitScroll(leagueNum);
    // The strip is laid out once the screen is up: scrolled again then.
    Platform::ObjectSubscriptions::Bind(*this, onStartShowing.Subscribe([this, leagueNum] { InitScroll(leagueNum); }));
    Initialized();
    return *this;
}

// Paddings of half the view less half a tile at both ends let the first and the last
// tile stand in the middle; each tile further is a quarter of the strip's run.
void MarathonAboutLeaguesScreen::InitScroll(int32_t leagueNum) {
    auto* scroll = scrollRect.Get();
    auto* tile = leagueTileBeige.Get();
    if (!scroll || !tile) return;
    Platform::RectTransform* view = scroll->viewport.Get();
    if (!view) view = scroll->gameObject().GetComponent<Platform::RectTransform>();
    if (!view) return;
    // A screen just made has not been laid out yet: its viewport would measure 0.
    Platform::Canvas::ForceUpdateCanvases();
    const float pad = view->rect().width / 2 - tile->rect().width / 2;
    SetPadding(leftPadding.Get(), pad);
    SetPadding(rightPadding.Get(), pad);
    auto* content = scroll->content.Get();
    if (!content) return;
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // The strip's content stands at the viewport's left edge (its pivot there): the
    // position is set from the two widths, as the scroll view's own measure through the
    // screen's transforms is of no use while the opening animation has the strip at
    // scale 0.
    const float position = std::clamp(static_cast<float>(leagueNum - 1) * 0.25f, 0.0f, 1.0f);
    const float hidden = std::max(0.0f, content->rect().width - view->rect().width);
    content->SetAnchoredPosition({-position * hidden, content->anchoredPosition().y});
    scroll->StopMovement();
}

void MarathonAboutLeaguesScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonAboutLeaguesScreen>("MarathonAboutLeaguesScreen")
        .Extends<Core::UI::Pref::AnimatedPopup>()
        .Field("titleTxt", &MarathonAboutLeaguesScreen::titleTxt)
        .Field("descriptionTxt", &MarathonAboutLeaguesScreen::descriptionTxt)
        .Field("leftPadding", &MarathonAboutLeaguesScreen::leftPadding)
        .Field("rightPadding", &MarathonAboutLeaguesScreen::rightPadding)
        .Field("leagueTiles", &MarathonAboutLeaguesScreen::leagueTiles)
        .Field("leagueArrows", &MarathonAboutLeaguesScreen::leagueArrows)
        .Field("scrollRect", &MarathonAboutLeaguesScreen::scrollRect)
        .Field("leagueTileBeige", &MarathonAboutLeaguesScreen::leagueTileBeige)
        .Field("tapToContinueTxt", &MarathonAboutLeaguesScreen::tapToContinueTxt)
        .Field("selfBtn", &MarathonAboutLeaguesScreen::selfBtn);
}

}  // namespace View::Popups::Marathon
