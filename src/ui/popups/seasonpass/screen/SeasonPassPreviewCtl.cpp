/*
 * Stands in for the live season pass controller with one fixed pass, its record and a snapshot
 * held in memory. The queries about level, tokens, ticket, safe and promos read the record at the
 * moment of the call, so a command that changes a shared record shows at once. The snapshot moves
 * only when UpdateLastPopupState copies the record into it, which lets a caller set up a
 * difference for the screen to animate. The popup and routine tasks finish without doing anything,
 * apart from counting the call after an offer is bought.
 */
#include "ui/popups/seasonpass/screen/SeasonPassPreviewCtl.h"

#include <algorithm>

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"

namespace View::Popups::SeasonPass {
namespace {

using Model::Players::PlayerItemId;
using Model::Rewards::Reward;

}  // namespace

// The times are built from now, so the pass is running whenever the sample is made. DateTimeOffset
// takes milliseconds here, hence the factor of 1000 on values worked out in seconds.
std::shared_ptr<Model::Happenings::HappeningMeta> SeasonPassPreviewCtl::SamplePass(Model::Happenings::SeasonPassSkin skin,
                                                                                  int64_t now) {
    auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
    meta->id = 7;
    meta->tpe = Model::Happenings::HappeningType::seasonPass;
    meta->name = "season";
    meta->start = Core::Utils::DateTimeOffset{(now - 24 * 3600) * 1000, 0};
    meta->pass = Core::Utils::DateTimeOffset{(now + 20 * 24 * 3600) * 1000, 0};
    // With the start one day back, 29 days ahead gives the 30 days that durationMinutes states;
    // change the two together.
    meta->end = Core::Utils::DateTimeOffset{(now + 29 * 24 * 3600) * 1000, 0};
    meta->durationMinutes = 30 * 24 * 60;
    Model::Happenings::HappeningMetaSeasonPass pass;
    pass.skin = skin;
    pass.tokensPerLevelWin = {3, 2, 1};
    pass.tokensPerHardLevelWin = {6, 4, 2};
    const Reward freeRow[] = {Reward(PlayerItemId::coin1, 150), Reward(PlayerItemId::timeBooster, 1),
                              Reward(PlayerItemId::gem, 5), Reward(PlayerItemId::unlimitedLives, 30),
                              Reward(PlayerItemId::speedBooster, 1)};
    const Reward goldRow[] = {Reward(PlayerItemId::gem, 10), Reward(PlayerItemId::moneyBooster, 2),
                              Reward(PlayerItemId::unlimitedLives, 60), Reward(PlayerItemId::coin1, 500),
                              Reward::Avatar("Players/Avatars/avatar_05")};
    for (int32_t i = 0; i < 20; ++i) {
        Model::Happenings::SeasonPassLevel level;
        // The first three levels cost 10 tokens, then each costs 2 more than the one before: index
        // 3 needs 12, index 4 needs 14 and the last, index 19, needs 44.
        level.goal = 10 + 2 * std::max(0, i - 2);
        // The free rewards repeat every five levels, so index 7 gives the third entry of the row,
        // the gems.
        level.freeRewards = {freeRow[i % 5]};
        // Every fourth level (indices 3, 7, 11, 15 and 19) carries two gold rewards, so that
        // columns with one and with two rewards both occur. The others take theirs from the
        // five-entry row, such as the avatar at index 4.
        level.goldRewards = i % 4 == 3 ? std::vector<Reward>{Reward(PlayerItemId::gem, 15), Reward(PlayerItemId::confetti, 2)}
                                       : std::vector<Reward>{goldRow[i % 5]};
        pass.levels.push_back(std::move(level));
    }
    pass.goldenSafe = {60, {Reward(PlayerItemId::gem, 50), Reward(PlayerItemId::coin1, 2000)}};
    pass.promo = Model::Happenings::SeasonPassPromo{{Reward(PlayerItemId::gem, 40), Reward(PlayerItemId::coin1, 1500)},
                                                    {Reward(PlayerItemId::gem, 80), Reward(PlayerItemId::timeBooster, 3),
                                                     Reward(PlayerItemId::unlimitedLives, 120)},
                                                    0, 3 * 24 * 60, "qv.golden_ticket_offer_1", "qv.golden_ticket_offer_2"};
    pass.zeroLevelFreeReward = {Reward(PlayerItemId::coin1, 100)};
    pass.zeroLevelGoldReward = {Reward(PlayerItemId::goldenPassLives, 1), Reward(PlayerItemId::goldenPassDelivery, 1)};
    meta->seasonPass = std::move(pass);
    return meta;
}

Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig SeasonPassPreviewCtl::SkinTemplates(
    Model::Happenings::SeasonPassSkin skin) {
    // Any skin other than cabaret falls back to the Halloween directory.
    const std::string dir = std::string("SeasonPass/") +
                            (skin == Model::Happenings::SeasonPassSkin::cabaret ? "CabaretSeason/" : "HalloweenSeason/");
    Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig c;
    c.screenTemplate = dir + "SeasonPassScreen";
    c.goldScreenTemplate = dir + "SeasonPassGoldScreen";
    c.tutorialScreenTemplate = dir + "SeasonPassTutorialScreen";
    c.purchaseDoneScreenTemplate = dir + "SeasonPassPurchaseDoneScreen";
    c.startScreenTemplate = dir + "SeasonPassStartScreen";
    c.infoTokenScreenTemplate = dir + "SeasonPassInfoTokenScreen";
    c.overScreenTemplate = dir + "SeasonPassOverScreen";
    c.discountPopupTemplate = dir + "SeasonPassDiscountPopup";
    c.doubleWinPopupTemplate = dir + "SeasonPassDoubleWinPopup";
    c.offerPopupTemplate = dir + "SeasonPassOfferPopup";
    c.bankSlotTemplate = dir + "SeasonPassBankSlot";
    c.levelColumnTemplate = dir + "SeasonPassLevelColumn";
    c.tagSaleTimerTemplate = dir + "TagSaleTimer";
    return c;
}

// Makes a fresh record for the pass, activated at the given Unix second, and hands both on to the
// other constructor. The pass is passed on by copy because the same call also reads its id;
// without a pass the id is 0.
SeasonPassPreviewCtl::SeasonPassPreviewCtl(std::shared_ptr<const Model::Happenings::HappeningMeta> meta,
                                           int64_t activatedSeconds)
    : SeasonPassPreviewCtl(meta, std::make_shared<Model::Players::SubStates::PlayerHappening>(
                                     meta ? meta->id : 0, Core::Utils::DateTimeOffset{activatedSeconds * 1000, 0})) {}

SeasonPassPreviewCtl::SeasonPassPreviewCtl(std::shared_ptr<const Model::Happenings::HappeningMeta> meta,
                                           std::shared_ptr<Model::Players::SubStates::PlayerHappening> record)
    : config(SkinTemplates(meta && meta->seasonPass ? meta->seasonPass->skin : Model::Happenings::SeasonPassSkin::halloween)) {
    // The pass may be moved from here because the skin was already read from it in the initialiser
    // list.
    happening = Model::Happenings::ActiveHappening{std::move(meta), std::move(record)};
}

// Commands write to the record and not to this property, so the property is brought up to date on
// each call before it is returned.
const Platform::ReadOnlyReactiveProperty<bool>& SeasonPassPreviewCtl::hasGoldenTicket() const {
    ticket.SetValue(happening && happening->state && happening->state->seasonPass.hasGoldenTicket());
    return ticket;
}

// A held pass must come with a record, as only the lack of a pass is tested here; after EndPass
// the answer is 0.
int32_t SeasonPassPreviewCtl::realTokens() const { return happening ? happening->state->seasonPass.tokens() : 0; }
int32_t SeasonPassPreviewCtl::realLevel() const { return happening ? happening->state->seasonPass.level() : 0; }

Platform::Task<void> SeasonPassPreviewCtl::RunRoutineUpdate() { co_return; }
Platform::Task<void> SeasonPassPreviewCtl::ShowPopup(bool) { co_return; }
Platform::Task<void> SeasonPassPreviewCtl::ShowOfferScreen(bool) { co_return; }
Platform::Task<void> SeasonPassPreviewCtl::AfterOfferBuy() {
    ++afterOfferBuyCalls;
    co_return;
}

void SeasonPassPreviewCtl::UpdateState() { ++updateStateCalls; }

// The record holds only the player's progress, so the goals have to come from the pass itself.
bool SeasonPassPreviewCtl::IsMaxLevelReached() const {
    return happening && happening->meta && happening->state->seasonPass.IsMaxLevelReached(*happening->meta);
}

bool SeasonPassPreviewCtl::IsGoldenSafeReached() const {
    return happening && happening->meta && happening->state->seasonPass.IsGoldenSafeReached(*happening->meta);
}

// Takes a copy, so later changes to the record leave the snapshot as it was. After EndPass the
// call is still counted, but the old snapshot stays.
void SeasonPassPreviewCtl::UpdateLastPopupState() {
    ++updateLastPopupStateCalls;
    if (happening) snapshot = happening->state->seasonPass;
}

bool SeasonPassPreviewCtl::IsDiscountActive(int64_t now) const {
    return happening && happening->state->seasonPass.IsDiscountActive(now);
}

bool SeasonPassPreviewCtl::IsDoubleWinActive(int64_t now) const {
    return happening && happening->state->seasonPass.IsDoubleWinActive(now);
}

}  // namespace View::Popups::SeasonPass
