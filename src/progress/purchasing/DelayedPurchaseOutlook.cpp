/*
 * Judges whether a delayed purchase still has a chance of being credited. The product is looked up
 * first, then InAppPurchaseCommand is asked whether it can be credited at once. If not, GivenUp
 * weighs the age of the delay against the live events that could still credit it. Where GivenUp
 * lacks the data to decide, the purchase keeps its chance.
 */
#include "progress/purchasing/DelayedPurchaseOutlook.h"

#include "common/App.h"
#include "common/InAppProduct.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/Products/InAppProducts.h"
#include "events/HappeningModule.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/main/InAppPurchaseCommand.h"

namespace Core::AppModule::Purchasing {
namespace {

using Core::Commands::Main::InAppPurchaseCommand;
using Model::Happenings::HappeningMeta;
using Model::Happenings::HappeningType;

constexpr int64_t daySeconds = 86'400;

bool Credits(const HappeningMeta& meta, HappeningType kind, const Model::GameData::InAppProduct& product) {
    if (meta.tpe != kind) return false;
    // An event of this kind credits only the product it names; for other kinds the matching type
    // is enough.
    if (kind == HappeningType::goldKitty) return meta.goldKitty && meta.goldKitty->productId == product.productId;
    return true;
}

// Runs for the player now, or may still be activated for him before the horizon.
bool MayRunFor(const HappeningMeta& meta, const Model::Players::Player& player, int64_t now, int64_t horizon) {
    // With a record, the player's own progress decides, whatever the event's general dates say.
    // Without one, the event must not have passed and must start no later than the horizon, which
    // is in seconds and so is scaled to milliseconds.
    if (const auto record = player.happenings.GetOrNull(meta.id)) return !meta.IsFinished(*record, now);
    return !meta.IsPassed(now) && meta.start.unixMillis <= horizon * 1000;
}

bool GivenUp(Core::App& app, const Model::Players::InAppDelayedDto& delayed,
             const Model::GameData::InAppProduct& product, int64_t now) {
    const auto kind = InAppPurchaseCommand::CreditingEvent(product);
    // False means "not given up", so a product without a crediting event or a purchase without a
    // delay time is kept. The age is in seconds: a limit of 10 days would be 864,000, and an age
    // of 863,999 is still too young.
    if (!kind || !delayed.delayedAt || now - *delayed.delayedAt < giveUpAfterDays * daySeconds) return false;
    const Model::Players::Player* player = app.player();
    // Until the event list is downloaded, finding no suitable event would prove nothing.
    if (!player || !app.happeningModule || !app.happeningModule->metaDownloaded()) return false;
    const int64_t horizon = now + giveUpAfterDays * daySeconds;
    for (const auto& meta : app.happeningModule->GetHappeningMetas()) {
        if (meta && Credits(*meta, *kind, product) && MayRunFor(*meta, *player, now, horizon)) return false;
    }
    return true;
}

}  // namespace

bool CanEverBeCredited(Core::App& app, const Model::Players::InAppDelayedDto& delayed, int64_t now) {
    if (!delayed.productId) return false;
    const auto& map = Model::GameData::InAppProducts::productMap();
    const auto found = map.find(*delayed.productId);
    // A product missing from the table, or itself flagged as delayed, has nothing to credit.
    if (found == map.end() || found->second->delayed) return false;
    const Model::GameData::InAppProduct& product = *found->second;
    try {
        if (InAppPurchaseCommand::CanCreditNow(app, product)) return true;
    } catch (const Core::Utils::InvalidOperationError&) {
        // This error counts as a final no, so the event search is skipped.
        return false;
    }
    return !GivenUp(app, delayed, product, now);
}

}  // namespace Core::AppModule::Purchasing
