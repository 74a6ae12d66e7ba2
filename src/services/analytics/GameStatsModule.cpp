/*
 * Builds the game's analytics events as JSON and hands them to the StatisticsModule queue.
 * CreateStatEvent stamps an event with ids, times and the player, and TrackEvent adds the type and
 * body. The reporting methods put their bodies together from shared blocks for hotel, inventory,
 * level and purchase. They share eventContext: OnLevelStart gives it a new session id, a win or
 * loss ends the play, and the two Update methods copy in the player's advertising and social
 * facts. Without a player, AddInventory adds nothing and AddHotelBlock leaves out the hotel.
 */
#include "services/analytics/GameStatsModule.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "services/purchasing/SimpleProduct.h"

namespace Core::Managers::Analytics {
namespace {

using Core::Commands::Main::RewardType;
using Model::Players::PlayerItemId;

const Core::Utils::Log& gameStatsModuleLog() {
    static const Core::Utils::Log logger("StatsModule");
    return logger;
}

// "yyyy-MM-ddTHH:mm:ss.fff" of a UTC instant.
std::string ClientDateTime(int64_t millis) {
    // Whole seconds go through gmtime_r, which fills the caller's own struct, and the remainder
    // becomes the milliseconds: 90061007 gives 1970-01-02T01:01:01.007. The instant must not lie
    // before 1970, since division and remainder both round toward zero.
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis % 1000));
    return text;
}

// "zzz": +03:00.
std::string ZoneText(int32_t offsetMinutes) {
    // The sign is written on its own, because -30 / 60 is 0 and would lose it. An offset of -210
    // has magnitude 210 and gives "-03:30".
    const int32_t magnitude = std::abs(offsetMinutes);
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

nlohmann::json ItemMap(const std::map<PlayerItemId, int32_t>& items) {
    // Starting from an object makes an empty map come out as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [item, count] : items) out[Model::Players::ToString(item)] = count;
    return out;
}

// The decimal price as invariant text whatever the device's language: a point,
// no grouping, the shortest digits that read back as the same number.
std::string InvariantPrice(double price) {
    char text[64];
    // to_chars writes no terminating zero, so the text is cut at result.ptr. The shortest form of
    // a double fits well within 64 characters.
    const auto result = std::to_chars(text, text + sizeof text, price);
    return std::string(text, result.ptr);
}

// Empty text is blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

GameStatsModule::GameStatsModule(std::shared_ptr<Core::App> app, StatsFacts facts, StatisticsModule::Options queueOptions)
    : app(std::move(app)), facts(std::move(facts)) {
    // The parameter named facts has been moved from by now, so the member must be read through
    // this. Options that bring their own isAdmin keep it.
    if (!queueOptions.isAdmin) queueOptions.isAdmin = this->facts.isAdmin;
    statistics = std::make_unique<StatisticsModule>(std::move(queueOptions));
}

// Destroy runs in the destructor's body, while the facts and the other members still exist.
GameStatsModule::~GameStatsModule() { statistics->Destroy(); }

StatEvent GameStatsModule::CreateStatEvent() const {
    StatEvent evt;
    // Drawing an id advances the random generator, so this const method does change eventContext.
    // The module must therefore not be a const object, nor create events on two threads at once.
    evt.uuid = const_cast<EventContext&>(eventContext).NewUuid();
    evt.appId = eventContext.appId;
    evt.platform = Core::Managers::Platform::platform;
    if (facts.socialId) evt.socialId = facts.socialId();
    const std::string& device = ::Platform::Device::UniqueIdentifier();
    // An empty id and "n/a" both mean that the device has none; the field then stays unset.
    if (device != "n/a" && !device.empty()) evt.deviceId = device;
    evt.fbId = eventContext.fbId;
    const Model::Players::Player* player = app ? app->player() : nullptr;
    // Events sent before a player is loaded, or before it has an id, carry UnknownUserId.
    evt.playerId = player && player->userId ? *player->userId : UnknownUserId;
    evt.launchId = eventContext.launchId;
    // One instant serves both the date and the zone, so the offset is the one in force at that
    // moment. It is device time; the server offset travels separately as timeDelta.
    const int64_t now = EventContext::NowMillis();
    evt.clientDT = ClientDateTime(now);
    evt.clientVer = Core::Constants::clientVersionText;
    evt.clientTZ = ZoneText(::Platform::Clock::LocalUtcOffsetMinutes(now));
    evt.timeDelta = Core::Utils::ServerTime::GetOffset();
    // The admin key is written in either case, with false when no callback was given, whereas
    // isDev below appears only when true.
    evt.extraParams["admin"] = facts.isAdmin ? facts.isAdmin() : false;
    if (facts.abCohort) {
        // The test id goes out only together with a cohort, so a player outside the test carries
        // neither key.
        if (const auto cohort = facts.abCohort()) {
            evt.extraParams["abTestId"] = abTestId;
            evt.extraParams["abCohortId"] = *cohort;
        }
    }
    if (Core::Managers::Platform::isDev) evt.extraParams["isDev"] = true;
    return evt;
}

void GameStatsModule::TrackEvent(const std::string& eventType, nlohmann::json data, bool sendImmediately) {
    StatEvent evt = CreateStatEvent();
    evt.eventType = eventType;
    // A body to which nothing was added is a JSON null; it is sent as an empty object so that
    // eventData is always an object.
    evt.eventData = data.is_null() ? nlohmann::json::object() : std::move(data);
    statistics->TrackEvent(std::move(evt), sendImmediately);
}

void GameStatsModule::AddHotelBlock(nlohmann::json& data) const {
    if (const Model::Players::Player* player = app ? app->player() : nullptr) {
        const auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
        data["hotelId"] = hotel.id;
        data["hotelLevel"] = hotel.level;
    }
    // During a level the session id and version are added even when there is no player. The
    // session id is written as null when none has been made.
    if (eventContext.isInGame) {
        data["levelSessionId"] = eventContext.lvlSessionId ? nlohmann::json(*eventContext.lvlSessionId) : nlohmann::json();
        data["levelVer"] = eventContext.levelVer;
    }
}

void GameStatsModule::AddInventory(nlohmann::json& data) const {
    if (const Model::Players::Player* player = app ? app->player() : nullptr) data["inventory"] = ItemMap(player->items.StatAmounts());
}

void GameStatsModule::AddLvlSessionId(nlohmann::json& data) const {
    // There are three cases: an id of 0 adds no key, a missing id adds null, and any other id adds
    // the number. FinishLevel does not clear the id, so between levels this still names the last
    // one played.
    if (eventContext.lvlSessionId && *eventContext.lvlSessionId == 0) return;
    data["lvlSessionId"] = eventContext.lvlSessionId ? nlohmann::json(*eventContext.lvlSessionId) : nlohmann::json();
}

void GameStatsModule::OnLaunch() {
    TrackImportantEvent("launch", {});
    TrackImportantEvent("sysInfo", SysInfoParams());
}

void GameStatsModule::OnPlayerLoaded() { TrackImportantEvent("playerLoaded", {}); }

// The time is in milliseconds, counted from the construction of eventContext.
void GameStatsModule::OnLoaded() { TrackImportantEvent("loaded", {{"loadTime", eventContext.SinceLaunchMillis()}}); }

// Reports what UpdateFacebookParams last stored, so call that first to send the current state.
void GameStatsModule::OnSdkStatus() { TrackImportantEvent("sdkStatus", {{"fbInitialized", eventContext.fbInitialized}}); }

nlohmann::json GameStatsModule::LevelBlock(const LevelReport& level) const {
    nlohmann::json data;
    // The session id comes from eventContext and not from the report, so StartLevel must have run
    // for this level.
    data["levelSessionId"] = eventContext.lvlSessionId ? nlohmann::json(*eventContext.lvlSessionId) : nlohmann::json();
    data["attempt"] = level.attempt;
    data["hotelId"] = level.hotelId;
    data["hotelLevel"] = level.hotelLevel;
    data["levelVer"] = level.levelVer;
    data["usedItemsPreLvl"] = level.boosters;
    // The goal is an object with one entry: type "score" with value 500 gives {"score": 500}.
    data["goals"] = nlohmann::json{{level.goalType, level.goalValue}};
    nlohmann::json restrictions = nlohmann::json::object();
    // Restrictions are sent as a set, each name mapped to 1, so a repeated name appears once.
    for (const std::string& name : level.restrictions) restrictions[name] = 1;
    data["restrictions"] = restrictions;
    data["upgrades"] = level.upgrades;
    return data;
}

nlohmann::json GameStatsModule::LevelResultBlock(const LevelReport& level) const {
    nlohmann::json data = LevelBlock(level);
    data["levelTicks"] = level.levelTicks;
    data["usedItemsInLvl"] = ItemMap(level.spentOnLevelCounts);
    nlohmann::json results = nlohmann::json::object();
    // A name the report holds no value for counts as 0, so the goal and each restriction have a
    // result even when nothing was achieved.
    const auto value = [&](const std::string& name) {
        const auto found = level.values.find(name);
        return found == level.values.end() ? 0 : found->second;
    };
    results[level.goalType] = value(level.goalType);
    // Only the goal and the restrictions are reported; other entries of level.values are left out.
    for (const std::string& name : level.restrictions) results[name] = value(name);
    data["results"] = results;
    data["continues"] = level.continues;
    return data;
}

void GameStatsModule::OnLevelStart(const LevelReport& level) {
    // This must come before LevelBlock, which would otherwise write the session id of the previous
    // level.
    eventContext.StartLevel(level.levelVer);
    TrackImportantEvent("levelStart", LevelBlock(level));
}

void GameStatsModule::OnLevelWin(const LevelReport& level) {
    TrackImportantEvent("levelWin", LevelResultBlock(level));
    // Only the in-game flag is cleared. The session id remains, so that a reward given after the
    // win can still be tied to this level.
    eventContext.FinishLevel();
}

void GameStatsModule::OnLevelLoss(const LevelReport& level) {
    TrackImportantEvent("levelLoss", LevelResultBlock(level));
    eventContext.FinishLevel();
}

void GameStatsModule::OnLevelItemSpend(const LevelReport& level, const std::map<PlayerItemId, int32_t>& spendableItems,
                                       const std::map<PlayerItemId, int32_t>& spendItems) {
    // Takes the results as they stand at the moment of spending; the level goes on, so FinishLevel
    // is not called.
    nlohmann::json data = LevelResultBlock(level);
    data["spendableInv"] = ItemMap(spendableItems);
    data["spendItems"] = ItemMap(spendItems);
    data["spendType"] = "inLevelBooster";
    TrackImportantEvent("levelItemSpend", std::move(data));
}

void GameStatsModule::OnReward(const std::vector<Model::Rewards::Reward>& rewards, RewardType rewardType,
                               std::optional<int32_t> rewardTier, const std::optional<std::string>& rewardId) {
    nlohmann::json items = nlohmann::json::object();
    for (const auto& reward : rewards) {
        const std::string key = reward.StatisticsKey();
        // Skins and avatars are collected by name in an array, so several under one key are all
        // kept: "a" and "b" give ["a", "b"]. For other items the first value of a key stays and a
        // repeat is logged as an error.
        if (reward.itemId == PlayerItemId::skin || reward.itemId == PlayerItemId::avatar) {
            const std::string name = reward.skin ? *reward.skin : reward.avatar.value_or("");
            if (!items.contains(key)) items[key] = nlohmann::json::array();
            items[key].push_back(name);
        } else if (items.contains(key)) {
            gameStatsModuleLog().error("Duplicate key " + key + " in PrepareRewards");
        } else {
            items[key] = reward.StatisticsValue();
        }
    }
    // Without a player the reward is still reported, with hotel 0 as its id.
    int32_t hotelId = 0, hotelLevel = 0;
    if (const Model::Players::Player* player = app ? app->player() : nullptr) {
        const auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
        hotelId = hotel.id;
        hotelLevel = hotel.level;
    }
    OnReward(items, rewardType, hotelId, hotelLevel, rewardTier, rewardId);
}

void GameStatsModule::OnReward(const nlohmann::json& items, RewardType rewardType, int32_t hotelId, int32_t hotelLevel,
                               std::optional<int32_t> rewardTier, const std::optional<std::string>& rewardId) {
    const bool afterWin = rewardType == RewardType::levelWinReward || rewardType == RewardType::levelWinAdReward;
    nlohmann::json data;
    data["hotelId"] = hotelId;
    // A win reward is booked on the level before the one passed in: 12 is reported as 11 for the
    // two win types and as 12 for the others.
    data["hotelLevel"] = afterWin ? hotelLevel - 1 : hotelLevel;
    data["items"] = items;
    data["rewardType"] = Core::Commands::Main::ToString(rewardType);
    AddInventory(data);
    if (rewardTier) data["rewardTier"] = *rewardTier;
    if (rewardId) data["rewardId"] = *rewardId;
    // OnLevelWin has cleared isInGame by the time a later win reward arrives, so the reward type
    // alone is enough to add the session id.
    if (eventContext.isInGame || afterWin)
        data["levelSessionId"] = eventContext.lvlSessionId ? nlohmann::json(*eventContext.lvlSessionId) : nlohmann::json();
    TrackImportantEvent("reward", std::move(data));
}

void GameStatsModule::SendFocus(const char* eventType) {
    nlohmann::json data;
    AddLvlSessionId(data);
    AddInventory(data);
    TrackImportantEvent(eventType, std::move(data));
    // The text is compared as a std::string, because == on two char pointers would compare
    // addresses.
    if (std::string(eventType) != "focusObtained") return;
    nlohmann::json attrs = nlohmann::json::object();
    if (eventContext.advertisingId) attrs["advertisingId"] = *eventContext.advertisingId;
    if (eventContext.advertisingEnabled) attrs["advertisingEnabled"] = true;
    // The advertising facts follow as an event of their own, and only if there is an id or
    // tracking is enabled. They are as fresh as the last UpdateAdvertisingParams.
    if (!attrs.empty()) TrackImportantEvent("advertisingAttrs", std::move(attrs));
}

void GameStatsModule::OnAppFocus(bool hasFocus, bool paused) {
    // Losing focus without a pause is reported on each platform, but regaining it only on WebGL;
    // on Android and iOS the return is reported by OnAppPause. Nothing is sent from here while
    // paused.
    if (!hasFocus && !paused) SendFocus("focusLost");
    else if (hasFocus && !paused && Core::Managers::Platform::isWebgl) SendFocus("focusObtained");
}

void GameStatsModule::OnAppPause(bool hasFocus, bool paused) {
    // Android reports both directions of a pause and iOS only the resume. Without focus neither is
    // sent, which leaves the loss to OnAppFocus.
    if (hasFocus && Core::Managers::Platform::isAndroid) SendFocus(paused ? "focusLost" : "focusObtained");
    else if (hasFocus && Core::Managers::Platform::isIos && !paused) SendFocus("focusObtained");
}

void GameStatsModule::OnVirtualCurrencyPurchase(const std::string& productId, const std::map<std::string, double>& purchase,
                                                const std::map<PlayerItemId, int32_t>& payment,
                                                const std::optional<std::string>& uiContext) {
    nlohmann::json data;
    data["productId"] = productId;
    data["purchase"] = purchase;
    data["payment"] = ItemMap(payment);
    AddHotelBlock(data);
    AddInventory(data);
    // An empty context is treated like a missing one.
    if (uiContext && !uiContext->empty()) data["uiContext"] = *uiContext;
    TrackImportantEvent("virtualCurrencyPurchase", std::move(data));
}

void GameStatsModule::OnCoinboxAdd(int32_t added, int32_t newCount, PlayerItemId scoreItem) {
    nlohmann::json data;
    AddLvlSessionId(data);
    AddInventory(data);
    data["coinboxState"] = {{"itemId", Model::Players::ToString(scoreItem)}, {"scoresAdded", added}, {"scoresAfter", newCount}};
    TrackImportantEvent("coinboxAdd", std::move(data));
}

// The common body of the purchase events. A null rewards pointer and an empty list both leave out
// the items key.
nlohmann::json GameStatsModule::PurchaseBlock(const Core::AppModule::Purchasing::SimpleProduct& product,
                                              const std::vector<Model::Rewards::Reward>* rewards) const {
    nlohmann::json data;
    data["productId"] = product.inAppProductId;
    if (const Model::Players::Player* player = app ? app->player() : nullptr) {
        const auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
        data["hotelId"] = hotel.id;
        data["hotelLevel"] = hotel.level;
    }
    data["offer"] = false;
    // The separator is written even if a part is missing: order "A1" without a receipt gives
    // "A1|", and neither gives "|".
    data["platformReceiptId"] = product.orderId.value_or("") + "|" + product.receiptId.value_or("");
    if (rewards && !rewards->empty()) {
        nlohmann::json items = nlohmann::json::object();
        for (const auto& reward : *rewards) items[reward.StatisticsKey()] = reward.StatisticsValue();
        data["items"] = items;
    }
    if (product.localizedPrice) data["price"] = *product.localizedPrice;
    // The store's own price text is preferred. If it is missing or blank, the number is formatted
    // instead, so 4.99 gives "4.99"; with neither, the key is left out.
    if (product.priceRaw && !IsBlank(*product.priceRaw)) data["rawPrice"] = *product.priceRaw;
    else if (product.localizedPrice) data["rawPrice"] = InvariantPrice(*product.localizedPrice);
    if (product.isoCurrencyCode) data["currency"] = *product.isoCurrencyCode;
    if (product.uiContext) data["cause"] = *product.uiContext;
    return data;
}

void GameStatsModule::OnInAppPurchase(const Core::AppModule::Purchasing::SimpleProduct& product,
                                      const std::vector<Model::Rewards::Reward>& rewards) {
    TrackImportantEvent("inAppPurchase", PurchaseBlock(product, &rewards));
}

void GameStatsModule::OnInAppPurchasePayment(const Core::AppModule::Purchasing::SimpleProduct& product) {
    TrackImportantEvent("inAppPurchasePayment", PurchaseBlock(product, nullptr));
}

void GameStatsModule::OnInAppPurchaseItems(const Core::AppModule::Purchasing::SimpleProduct& product,
                                           const std::vector<Model::Rewards::Reward>& rewards) {
    nlohmann::json data = PurchaseBlock(product, &rewards);
    AddInventory(data);
    TrackImportantEvent("inAppPurchaseItems", std::move(data));
}

void GameStatsModule::OnInAppPurchaseConfirmed(const Core::AppModule::Purchasing::SimpleProduct& product) {
    // Copies a few keys out of the full block, so that ids and prices have the same form here as
    // in the other purchase events.
    const nlohmann::json block = PurchaseBlock(product, nullptr);
    nlohmann::json data{{"fbInitialized", eventContext.fbInitialized}};
    // The block is const, and reading a missing key of a const json with [] is undefined, so
    // contains must be asked first.
    for (const char* key : {"productId", "platformReceiptId", "price", "rawPrice", "currency"})
        if (block.contains(key)) data[key] = block[key];
    TrackImportantEvent("inAppPurchaseConfirmed", std::move(data));
}

void GameStatsModule::UpdateAdvertisingParams() {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    // Without a player both facts are reset, so those of an earlier player are not sent on.
    eventContext.advertisingId = player ? player->tracking.advertisingId : std::nullopt;
    eventContext.advertisingEnabled = player && player->tracking.trackingEnabled;
}

void GameStatsModule::UpdateFacebookParams() {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    eventContext.fbId = player ? player->facebook.user.id : std::nullopt;
    // A missing callback counts as not initialised. The values stored here stamp the events
    // created afterwards, until the next call.
    eventContext.fbInitialized = facts.socialSdkInitialized && facts.socialSdkInitialized();
}

void GameStatsModule::SendPlacement(const char* eventType, const std::string& placement, const std::string& provider,
                                    nlohmann::json extra) {
    // The extra fields go in first, so the hotel block, placement and provider replace any of the
    // same name.
    nlohmann::json data = std::move(extra);
    AddHotelBlock(data);
    data["placement"] = placement;
    data["provider"] = provider;
    TrackImportantEvent(eventType, std::move(data));
}

void GameStatsModule::OnAdStart(const std::string& placement, const std::string& provider) {
    SendPlacement("adStart", placement, provider);
}
void GameStatsModule::OnAdFinish(const std::string& placement, const std::string& provider) {
    SendPlacement("adFinish", placement, provider);
}
void GameStatsModule::OnAdBreak(const std::string& placement, const std::string& provider) {
    SendPlacement("adBreak", placement, provider);
}
void GameStatsModule::OnAdError(const std::string& placement, const std::string& provider, const std::string& error,
                                const std::string& errorCode) {
    SendPlacement("adError", placement, provider, {{"error", error}, {"errorCode", errorCode}});
}

void GameStatsModule::SendAdUnit(const char* eventType, const std::string& adUnitId, const std::string& mediaSource,
                                 const std::optional<std::string>& placementType) {
    // Unlike SendPlacement, this body holds only the advert's own facts, with no hotel or level.
    nlohmann::json data{{"adUnitId", adUnitId}, {"mediaSource", mediaSource}};
    if (placementType) data["placementType"] = *placementType;
    TrackImportantEvent(eventType, std::move(data));
}

void GameStatsModule::OnAdShown(const std::string& adUnitId, const std::string& mediaSource,
                                const std::string& placementType) {
    // The same event type as in OnAdStart; the two are told apart by their keys, adUnitId and
    // mediaSource here, placement and provider there.
    SendAdUnit("adStart", adUnitId, mediaSource, placementType);
}
void GameStatsModule::OnAdLoaded(const std::string& adUnitId, const std::string& mediaSource) {
    SendAdUnit("adLoaded", adUnitId, mediaSource, std::nullopt);
}
void GameStatsModule::OnAdClicked(const std::string& adUnitId, const std::string& mediaSource,
                                  const std::string& placementType) {
    SendAdUnit("adClick", adUnitId, mediaSource, placementType);
}
void GameStatsModule::OnAdHidden(const std::string& adUnitId, const std::string& mediaSource,
                                 const std::string& placementType) {
    SendAdUnit("adHide", adUnitId, mediaSource, placementType);
}
void GameStatsModule::OnAdDisplayError(const std::string& adUnitId, const std::string& mediaSource,
                                       const std::string& placementType) {
    SendAdUnit("adErrorOnShow", adUnitId, mediaSource, placementType);
}

void GameStatsModule::SendHappening(const char* eventType, const std::string& type, const std::string& id,
                                    const std::string& name) {
    // Activation and deactivation share this body, so the two events of one happening can be
    // matched by happeningId.
    nlohmann::json data;
    AddHotelBlock(data);
    AddInventory(data);
    data["happeningType"] = type;
    data["happeningId"] = id;
    data["happeningName"] = name;
    TrackImportantEvent(eventType, std::move(data));
}

void GameStatsModule::OnHappeningActivated(const std::string& type, const std::string& id, const std::string& name) {
    SendHappening("happeningActivated", type, id, name);
}
void GameStatsModule::OnHappeningDeactivated(const std::string& type, const std::string& id, const std::string& name) {
    SendHappening("happeningDeactivated", type, id, name);
}

void GameStatsModule::OnTutorialStep(const std::string& action, int32_t lessonId, const std::string& stepId,
                                     std::optional<int32_t> hotelLevel, std::optional<int32_t> levelVer) {
    nlohmann::json data{{"action", action}, {"tutorialId", lessonId}, {"stepId", stepId}};
    // Only the hotel's id is read from the player. The level and its version are the caller's to
    // give and are left out when unset.
    if (const Model::Players::Player* player = app ? app->player() : nullptr)
        data["hotelId"] = player->progress.hotels.GetCurrentPlayerHotel().id;
    if (hotelLevel) data["hotelLevel"] = *hotelLevel;
    if (levelVer) data["levelVer"] = *levelVer;
    TrackImportantEvent("tutorialStep", std::move(data));
}

void GameStatsModule::OnBankEntrance(const std::string& uiContext) {
    nlohmann::json data;
    AddLvlSessionId(data);
    AddInventory(data);
    data["uiContext"] = uiContext;
    TrackImportantEvent("bankEntrance", std::move(data));
}

void GameStatsModule::OnDontGiveUp(const std::string& uiContext) {
    nlohmann::json data;
    AddLvlSessionId(data);
    AddInventory(data);
    data["uiContext"] = uiContext;
    TrackImportantEvent("dontGiveUp", std::move(data));
}

void GameStatsModule::OnLevelUp(int32_t level, int64_t exp) {
    nlohmann::json data;
    // Written without the check of AddLvlSessionId, so an id of 0 is sent here as well.
    data["lvlSessionId"] = eventContext.lvlSessionId ? nlohmann::json(*eventContext.lvlSessionId) : nlohmann::json();
    data["level"] = level;
    data["exp"] = exp;
    TrackImportantEvent("levelUp", std::move(data));
}

void GameStatsModule::OnClick(ButtonId buttonId, const std::optional<ClickContext>& clickContext, int32_t count) {
    nlohmann::json data;
    AddHotelBlock(data);
    AddInventory(data);
    data["buttonId"] = Core::Utils::EnumToString(buttonId);
    data["count"] = count;
    if (clickContext) {
        nlohmann::json details = clickContext->ToJson();
        // A context with no field set gives an empty object, which is left out as if no context
        // had been passed.
        if (!details.empty()) data["clickContext"] = std::move(details);
    }
    TrackCommonEvent("click", std::move(data));
}

void GameStatsModule::OnCounters(const std::map<std::string, StatCounterState>& counters) {
    if (counters.empty()) {
        gameStatsModuleLog().warn("Counters was empty in OnCounters");
        return;
    }
    nlohmann::json data;
    AddHotelBlock(data);
    nlohmann::json map = nlohmann::json::object();
    // All counters travel in a single event, keyed by their ids.
    for (const auto& [id, state] : counters) map[id] = state.ToJson();
    data["counters"] = std::move(map);
    TrackCommonEvent("counters", std::move(data));
}

void GameStatsModule::OnAchievementsCounter(const std::vector<Model::AchievementsModel::AchievementId>& achievementIds) {
    std::map<std::string, StatCounterState> counters;
    // An exception ends the whole report: counters gathered before it are not sent, and the caller
    // sees only the log line.
    try {
        const Model::Players::Player* player = app ? app->player() : nullptr;
        if (!player) return;
        for (const auto id : achievementIds) {
            const auto* achievement = player->achievements.GetPlayerAchievement(id);
            // An achievement the player does not have is skipped, and the others are still
            // reported.
            if (!achievement) continue;
            StatCounterState counter;
            counter.value = achievement->progress;
            counter.tier = achievement->stage;
            const auto& meta = *achievement->achievementMeta;
            // The stage can lie beyond the last one, and then there is no goal to look up; the
            // counter goes out without it.
            if (achievement->stage <= meta.LastStage()) counter.goal = meta.Get(achievement->stage).goal;
            if (achievement->resetTimeEnd) {
                // The window in milliseconds: 24 hours give 86400000. The cast comes before the
                // multiplication because from 597 hours on the product no longer fits 32 bits.
                const int64_t window = int64_t(achievement->safeAchievementStage().timeLimitHours) * 3'600'000;
                // The end is in seconds and is turned into milliseconds before the window is taken
                // off: an end of 100000 with 24 hours gives 100000000 - 86400000 = 13600000.
                counter.startTime = *achievement->resetTimeEnd * 1000 - window;
                counter.timeWindow = window;
            }
            counters[Core::Utils::EnumToString(id)] = counter;
        }
    } catch (const std::exception& e) {
        gameStatsModuleLog().error("OnAchievementsCounter Error: ", e);
        return;
    }
    // Having nothing to report is normal here, so OnCounters is not called and its warning is
    // avoided.
    if (!counters.empty()) OnCounters(counters);
}

void GameStatsModule::OnTestEvent() {
    TrackImportantEvent("testEvent", {});
    TrackImportantEvent("testEventSysInfo", SysInfoParams());
}

nlohmann::json GameStatsModule::SysInfoParams() {
    const auto& device = ::Platform::Device::Facts();
    // The nested pairs become one JSON object because each starts with a text. The device
    // identifier is sent as it is, without the test for empty or "n/a" that CreateStatEvent makes.
    return {{"deviceModel", device.model},
            {"deviceName", device.name},
            {"deviceType", device.type},
            {"deviceUniqueIdentifier", device.uniqueIdentifier},
            {"operatingSystem", device.operatingSystem},
            {"operatingSystemFamily", device.operatingSystemFamily},
            {"processorCount", device.processorCount},
            {"processorType", device.processorType},
            {"systemMemorySize", device.systemMemorySize}};
}

}  // namespace Core::Managers::Analytics
