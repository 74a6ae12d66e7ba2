/*
 * Turns a store purchase into rewards, or keeps it in the player's delayed list when it cannot be
 * credited yet. InAppPurchaseCommand drops a purchase whose key was already recorded, then either
 * stores it or unpacks the product and credits the result. CreditDelayedInAppPurchaseCommand later
 * takes a kept purchase off the list and unpacks it the same way. Both paths share CanCreditNow
 * and Unpack, which must agree on what each product needs.
 */
#include "progress/commands/main/InAppPurchaseCommand.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "data/player/Player.h"
#include "data/tables/BankSlots/ShopInApps.h"
#include "data/tables/Products/InAppProducts.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include <cctype>
#include "common/App.h"
#include "common/RewardType.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "progress/RewardUtils.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/SeasonPassCommands.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::Main {
namespace {

using Core::AppModule::Purchasing::SimpleProduct;
using Model::GameData::InAppProduct;
using Model::GameData::InAppProducts;
using Model::Happenings::HappeningType;
using Model::Players::PlayerItemId;
using Model::Rewards::Reward;
namespace Events = Model::GameEvents::Events;
namespace HappeningEvents = Core::Commands::Happenings;

template <class E>
void Fire(const E& event) {
    Model::GameEvents::GameEvents<E>::Fire(event);
}

// Returns the table's own entry, not a copy, because the product checks below compare addresses.
// An unknown id throws.
const InAppProduct& Lookup(const std::string& productId) {
    const auto& map = InAppProducts::productMap();
    auto found = map.find(productId);
    if (found == map.end()) throw Core::Utils::KeyNotFoundError("The given key '" + productId + "' was not present");
    return *found->second;
}

int64_t NowSeconds() { return Core::Utils::ServerTime::GetTimeUnixSeconds(); }

// A result is given just when both meta and state are present, so callers can dereference either
// without a further check.
std::optional<Model::Happenings::ActiveHappening> ActiveEvent(Core::App& app, HappeningType type) {
    if (!app.happeningModule) return std::nullopt;
    auto active = app.happeningModule->GetFirstActiveEventMetaByType(type, NowSeconds());
    if (!active || !active->meta || !active->state) return std::nullopt;
    return active;
}

// Identity is by address: a copied InAppProduct would not match, so pass the reference that Lookup
// returns.
bool IsSeasonPassOffer(const InAppProduct& product) {
    return &product == &InAppProducts::qvGoldenTicketOfferFor3 || &product == &InAppProducts::qvGoldenTicketOfferFor10;
}

bool IsGoldKittyProduct(const InAppProduct& product) {
    return &product == &InAppProducts::qvPiggyFor3 || &product == &InAppProducts::qvPiggyFor5 ||
           &product == &InAppProducts::qvPiggyFor10 || &product == &InAppProducts::qvPiggyFor12;
}

// The running gold kitty that sells this product.
std::optional<Model::Happenings::ActiveHappening> GoldKittyOf(Core::App& app, const InAppProduct& product) {
    // A running event is not enough, its product id must match too: while the event sells one of
    // the four kitty products, the other three get no result.
    auto kitty = ActiveEvent(app, HappeningType::goldKitty);
    if (kitty && kitty->meta->goldKitty && kitty->meta->goldKitty->productId == product.productId) return kitty;
    return std::nullopt;
}

int32_t DrawPurchaseId() {
    static std::mt19937 random{std::random_device{}()};
    const auto ticks = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The mask clears the top bit so the id is never negative: 0x80000005 becomes 5.
    return static_cast<int32_t>((static_cast<uint32_t>(random()) ^ ticks) & 0x7fffffffu);
}

// Copies what crediting and reporting will need later. The productReceipt is not among the kept
// fields.
Model::Players::InAppDelayedDto DelayedOf(int32_t purchaseId, const SimpleProduct& sp) {
    Model::Players::InAppDelayedDto dto;
    dto.purchaseId = purchaseId;
    dto.productId = sp.inAppProductId;
    dto.orderId = sp.orderId;
    dto.receiptId = sp.receiptId;
    dto.uiContext = sp.uiContext;
    dto.isoCurrencyCode = sp.isoCurrencyCode;
    dto.localizedPrice = sp.localizedPrice;
    dto.priceRaw = sp.priceRaw;
    dto.delayedAt = NowSeconds();
    return dto;
}

// The way back from DelayedOf. A missing product id becomes an empty string; purchaseId and
// delayedAt stay behind, as SimpleProduct is not given them.
SimpleProduct ProductOf(const Model::Players::InAppDelayedDto& dto) {
    SimpleProduct sp;
    sp.inAppProductId = dto.productId.value_or("");
    sp.orderId = dto.orderId;
    sp.receiptId = dto.receiptId;
    sp.uiContext = dto.uiContext;
    sp.isoCurrencyCode = dto.isoCurrencyCode;
    sp.localizedPrice = dto.localizedPrice;
    sp.priceRaw = dto.priceRaw;
    return sp;
}

// The store's receipt goes to the store flow's tracking, else the command reports
// the confirmation itself.
void ReportConfirmed(Core::App& app, const SimpleProduct& sp) {
    if (sp.productReceipt) return;
    if (app.stats) app.stats->OnInAppPurchaseConfirmed(sp);
    Fire(Events::InAppPurchaseConfirmedEvent(std::make_shared<const SimpleProduct>(sp)));
}

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// An order id of spaces is passed over like a missing one, and the receipt id is used. With
// neither, the key is empty.
std::string PurchaseKey(const SimpleProduct& sp) {
    if (sp.orderId && !Blank(*sp.orderId)) return *sp.orderId;
    return sp.receiptId.value_or("");
}

}  // namespace

// Shop products, wardrobe offers and season pass offers need no live event; a kitty needs its own
// event running and a golden ticket an active season pass. A product of no known kind throws, so a
// new kind must be added here and in Unpack.
bool InAppPurchaseCommand::CanCreditNow(Core::App& app, const InAppProduct& product) {
    if (product.shop || product.wardrobeOffer || IsSeasonPassOffer(product)) return true;
    if (IsGoldKittyProduct(product)) return GoldKittyOf(app, product).has_value();
    if (product.goldenTicket) return ActiveEvent(app, HappeningType::seasonPass).has_value();
    throw Core::Utils::InvalidOperationError("Cannot properly handle iap " + std::string(product.productId));
}

// Names the event type a product waits for. No value means that it is tied to neither event;
// unlike CanCreditNow this does not throw for an unknown product.
std::optional<HappeningType> InAppPurchaseCommand::CreditingEvent(const InAppProduct& product) {
    if (IsGoldKittyProduct(product)) return HappeningType::goldKitty;
    if (product.goldenTicket) return HappeningType::seasonPass;
    return std::nullopt;
}

// Not a plain query: it can empty the kitty, hand out the ticket, run a command and fire the
// Before events. Call it once per credited purchase, after CanCreditNow has agreed, and apply the
// returned rewards.
std::vector<Reward> InAppPurchaseCommand::Unpack(Core::App& app, const InAppProduct& product) {
    Model::Players::Player& player = PlayerOf(app);
    if (product.shop) {
        const auto* slot = Model::GameData::ShopInApps::Get(product);
        if (!slot) {
            throw Core::Utils::InvalidOperationError("BankInApp template not found: " + std::string(product.productId));
        }
        Fire(Events::BeforeBuyShopEvent(product));
        return slot->rewards;
    }
    if (auto kitty = IsGoldKittyProduct(product) ? GoldKittyOf(app, product) : std::nullopt) {
        const PlayerItemId scoreItem = kitty->meta->goldKitty->scoreItem;
        // The amount must be read before it is zeroed, as it becomes the gems: a score of 250
        // gives 250 gems and leaves 0.
        const int32_t count = player.items.GetAmount(scoreItem);
        player.items.SetAmount(scoreItem, 0);
        Fire(HappeningEvents::BeforeBuyGoldKittyEvent(count));
        return {Reward(PlayerItemId::gem, count)};
    }
    if (product.goldenTicket) {
        auto seasonPass = ActiveEvent(app, HappeningType::seasonPass);
        if (!seasonPass) {
            throw Core::Utils::InvalidOperationError(
                "There is no active SeasonPass happening for purchased golden ticket! productId: " +
                std::string(product.productId));
        }
        // The ticket goes straight into the season pass state, so the reward list is empty and the
        // caller has nothing more to apply.
        Happenings::GiveGoldenTicket(app, seasonPass->state->seasonPass);
        Fire(HappeningEvents::BeforeBuySeasonPassEvent());
        return {};
    }
    if (product.wardrobeOffer) {
        Fire(HappeningEvents::BeforeBuyWardrobeOfferEvent());
        return {Reward(PlayerItemId::wardrobePack, 1)};
    }
    if (IsSeasonPassOffer(product)) {
        Happenings::SetLastBoughtSeasonPassOfferProductIdCommand offer{std::string(product.productId)};
        // Runs as a command of its own inside the purchase, before the offer pack is returned.
        app.commands->ExecuteOrFail(offer);
        Fire(HappeningEvents::BeforeBuySeasonPassOfferEvent());
        return {Reward(PlayerItemId::seasonPassOfferPack, 1)};
    }
    throw Core::Utils::InvalidOperationError("Cannot properly handle iap " + std::string(product.productId));
}

void InAppPurchaseCommand::Credit(Core::App& app, const SimpleProduct& sp, const std::vector<Reward>& rewards) {
    Model::Players::Player& player = PlayerOf(app);
    // Rewards are applied ahead of the reports, so the statistics and event calls below are made
    // with the player already credited.
    Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, RewardType::inAppPurchase);
    if (app.stats) app.stats->OnInAppPurchaseItems(sp, rewards);
    if (app.stats) app.stats->OnInAppPurchase(sp, rewards);
    ReportConfirmed(app, sp);
    Fire(Events::BuyInAppEvent(sp.inAppProductId, rewards, std::make_shared<const SimpleProduct>(sp), std::nullopt));
    // Set last, so the reports above go out while the flag still has its earlier value.
    player.tracking.isPayer = true;
}

void InAppPurchaseCommand::Execute(Core::App& app) {
    Model::Players::Player& player = PlayerOf(app);
    // A purchase is known by its store order id (its transaction id when the store
    // gives no order id); one that was credited before is not credited again.
    const std::string purchaseKey = PurchaseKey(sp);
    // On iOS a purchase without a usable key ends here, with nothing credited or kept.
    if (Blank(purchaseKey) && Core::Managers::Platform::isIos) {
        Platform::LogWrite(Platform::LogLevel::warning, "",
                           "Empty receiptId for receipt: $" + sp.productReceipt.value_or(""));
        return;
    }
    if (!Blank(purchaseKey)) {
        const auto& applied = player.inAppProducts.latestTransactions;
        if (std::find(applied.begin(), applied.end(), purchaseKey) != applied.end()) {
            Platform::LogWrite(Platform::LogLevel::info, "", "Aborting execution: already been applied");
            return;
        }
        // Recorded for kept purchases as well, so the same purchase delivered again while it waits
        // is not added to the list twice.
        player.inAppProducts.AddTransaction(purchaseKey);
    }
    const int32_t purchaseId = DrawPurchaseId();
    const InAppProduct& product = Lookup(sp.inAppProductId);

    // The order matters: a product marked delayed is kept without asking CanCreditNow, which can
    // throw.
    if (product.delayed || !CanCreditNow(app, product)) {
        if (!product.delayed) {
            Platform::LogWrite(Platform::LogLevel::warning, "",
                               "Purchase kept until its live event runs: " + sp.inAppProductId);
        }
        Model::Players::InAppDelayedDto delayed = DelayedOf(purchaseId, sp);
        // The purchaseId stored with the entry is how CreditDelayedInAppPurchaseCommand finds it
        // later.
        player.inAppProducts.delayed.push_back(delayed);
        if (app.stats) app.stats->OnInAppPurchasePayment(sp);
        ReportConfirmed(app, sp);
        // The empty reward list and the attached entry tell listeners that the purchase is paid
        // but its items are still to come.
        Fire(Events::BuyInAppEvent(sp.inAppProductId, {}, std::make_shared<const SimpleProduct>(sp), delayed));
        player.tracking.isPayer = true;
        return;
    }
    // Unpack finishes before Credit starts, so the Before events fire before any returned reward
    // reaches the player.
    Credit(app, sp, Unpack(app, product));
}

std::vector<Command::Arg> InAppPurchaseCommand::Args() const { return {{"productId", sp.inAppProductId}}; }

namespace {

// The pointer leads into the player's own list and is valid until that list changes; null means no
// entry has this id.
const Model::Players::InAppDelayedDto* FindDelayed(Core::App& app, int32_t purchaseId) {
    for (const auto& delayed : PlayerOf(app).inAppProducts.delayed) {
        if (delayed.purchaseId == purchaseId) return &delayed;
    }
    return nullptr;
}

}  // namespace

bool CreditDelayedInAppPurchaseCommand::Validate(Core::App& app) const {
    const auto* delayed = FindDelayed(app, purchaseId);
    if (!delayed || !delayed->productId) return false;
    const InAppProduct& product = Lookup(*delayed->productId);
    // Checked against the product table as it is now: an entry can be credited once its product is
    // no longer marked delayed and any event it needs is running.
    return !product.delayed && InAppPurchaseCommand::CanCreditNow(app, product);
}

void CreditDelayedInAppPurchaseCommand::Execute(Core::App& app) {
    // Copied because the erase below would invalidate the pointer. The dereference relies on
    // Validate having found the entry.
    const Model::Players::InAppDelayedDto delayed = *FindDelayed(app, purchaseId);
    auto& list = PlayerOf(app).inAppProducts.delayed;
    list.erase(std::find(list.begin(), list.end(), delayed));
    const SimpleProduct sp = ProductOf(delayed);
    const std::vector<Reward> rewards = InAppPurchaseCommand::Unpack(app, Lookup(sp.inAppProductId));
    // Payment, confirmation and the payer flag were dealt with when the purchase was kept, so just
    // the items and the purchase are reported here.
    Model::Rewards::RewardUtils::ApplyRewards(PlayerOf(app), app, rewards, RewardType::inAppPurchase);
    if (app.stats) {
        app.stats->OnInAppPurchaseItems(sp, rewards);
        app.stats->OnInAppPurchase(sp, rewards);
    }
    Fire(Events::BuyInAppEvent(sp.inAppProductId, rewards, std::make_shared<const SimpleProduct>(sp), std::nullopt));
}

std::vector<Command::Arg> CreditDelayedInAppPurchaseCommand::Args() const {
    return {{"purchaseId", ArgText::Of(purchaseId)}};
}

}  // namespace Core::Commands::Main
