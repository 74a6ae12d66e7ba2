/*
 * Switches a league tile between its plain and its highlighted look. Init sets both sides on each
 * call, hiding one title as it shows the other, so a tile can be given another league or state
 * later without a reset. Missing references are skipped.
 */
#include "ui/popups/marathon/MarathonLeagueTile.h"

#include <string>

#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace View::Popups::Marathon {

void MarathonLeagueTile::Init(int32_t leagueNum, bool active) {
    const std::string name(TextIdFn::MarathonLeague(leagueNum).key);
    if (auto* text = inactiveTitleTxt.Get()) {
        text->gameObject().SetActive(!active);
        // Only the title on show gets the name; the hidden one keeps its old key until a later
        // Init shows it.
        if (!active) text->key = name;
    }
    if (auto* text = activeTitleTxt.Get()) {
        text->gameObject().SetActive(active);
        if (active) text->key = name;
    }
    if (auto* text = activeYourLeagueTxt.Get()) {
        text->gameObject().SetActive(active);
        if (active) text->key = Core::Nls::TextId::MarathonAboutLeaguesScreen_yourLeague.key;
    }
    if (auto* fx = activeFx.Get()) fx->SetActive(active);
    if (auto* badge = leaguesBadge.Get()) {
        // An inactive tile goes back to 1.0 explicitly, which undoes an earlier highlight. With
        // the default 1.3 an active badge is scaled to (1.3, 1.3, 1).
        const float scale = active ? activeBadgeScale : 1.0f;
        badge->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

void MarathonLeagueTile::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MarathonLeagueTile>("MarathonLeagueTile")
        .Field("inactiveTitleTxt", &MarathonLeagueTile::inactiveTitleTxt)
        .Field("activeTitleTxt", &MarathonLeagueTile::activeTitleTxt)
        .Field("activeYourLeagueTxt", &MarathonLeagueTile::activeYourLeagueTxt)
        .Field("activeFx", &MarathonLeagueTile::activeFx)
        .Field("leaguesBadge", &MarathonLeagueTile::leaguesBadge)
        .Field("activeBadgeScale", &MarathonLeagueTile::activeBadgeScale);
}

}  // namespace View::Popups::Marathon
