/*
 * Decides whether an event may start now and refreshes a held event to its present form, asking
 * the live module when there is one and otherwise skipping the duplicate check or giving none.
 */
#include "events/HappeningRules.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"

namespace Model::Happenings {

HappeningMeta::Decision CanActivateNewEventNonDuplicated(const HappeningMeta& meta, Core::App& app, int64_t now) {
    Model::Players::Player* player = app.player();
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    // The definition's own refusal is returned first, so its reason is the one reported even when
    // an event of the same kind also runs.
    auto decision = meta.CanActivateNewEvent(now, *player);
    if (decision.IsLeft()) return decision;
    if (app.happeningModule) {
        if (auto running = app.happeningModule->GetFirstActiveEventMetaByType(meta.tpe, now))
            return HappeningMeta::Decision::Left("already have happening with the same type " + running->meta->ToString());
    }
    return HappeningMeta::Decision::Right(true);
}

std::optional<ActiveHappening> Renew(const ActiveHappening& happening, Core::App& app, int64_t now) {
    if (!app.happeningModule || !happening.meta) return std::nullopt;
    // Looked up again by id, so the result carries the module's present definition, not the one
    // held.
    auto meta = app.happeningModule->GetHappeningMeta(happening.meta->id);
    if (!meta) return std::nullopt;
    return app.happeningModule->GetActiveHappening(meta, now);
}

std::optional<ActiveHappening> Renew(const ActiveHappening& happening, Core::App& app) {
    return Renew(happening, app, Core::Utils::ServerTime::GetTimeUnixSeconds());
}

}  // namespace Model::Happenings
