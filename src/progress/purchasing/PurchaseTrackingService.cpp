/*
 * Sends one credited purchase to as many as three receivers, each with its own rule for missing
 * values. Both entry points meet in Track, which copies the product into a dto, corrects its price
 * on the Windows-store build and passes it on; the entry point decides whether analytics is
 * included. The credited-event subscription lasts from the constructor to the destructor.
 * Receivers get the dto alone, so a price correction has to be made before the first of them is
 * called.
 */
#include "progress/purchasing/PurchaseTrackingService.h"

#include <fmt/format.h>

#include <exception>
#include <map>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/InAppProduct.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"

namespace Core::AppModule::Purchasing {
namespace {

using ConfirmedEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::InAppPurchaseConfirmedEvent>;

const Core::Utils::Log& purchaseTrackingServiceLog() {
    static const Core::Utils::Log logger("PurchaseTrackingService");
    return logger;
}

std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }
// An absent price becomes empty text, not "0", so the log tells an unknown price from a free
// product; 4.99 gives "4.99".
std::string Text(const std::optional<double>& value) { return value ? fmt::format("{}", *value) : std::string(); }

std::string Describe(const SimpleProductDto& dto, const std::optional<std::string>& uiContext) {
    return "inAppProductId: " + dto.inAppProductId + ", uiContext: " + Text(uiContext) +
           ", localizedPrice: " + Text(dto.localizedPrice) + ", isoCurrencyCode: " + Text(dto.isoCurrencyCode) +
           ", priceRaw: " + Text(dto.priceRaw) + ", orderId: " + Text(dto.orderId) + ", receiptId: " + Text(dto.receiptId);
}

}  // namespace

PurchaseTrackingService::PurchaseTrackingService(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                                 SocialPurchaseLog socialLog)
    : appProxy(std::move(appProxy)), socialLog(std::move(socialLog)) {
    confirmedHandler = ConfirmedEvents::Add([this](const Model::GameEvents::Events::InAppPurchaseConfirmedEvent& ev) {
        if (ev.product) OnServerCreditedPurchase(*ev.product);
    });
}

// The handler captures a bare `this`, so it has to be removed before the object goes.
PurchaseTrackingService::~PurchaseTrackingService() { ConfirmedEvents::Remove(confirmedHandler); }

void PurchaseTrackingService::OnPaymentReceipt(const SimpleProduct& sp) { Track(sp, true); }

void PurchaseTrackingService::OnServerCreditedPurchase(const SimpleProduct& sp) { Track(sp, false); }

void PurchaseTrackingService::Track(const SimpleProduct& sp, bool withAnalytics) {
    SimpleProductDto dto(sp);
    if (Core::Managers::Platform::isWsa) {
        try {
            purchaseTrackingServiceLog().info("TrackSuccessWSAPayment - IAP data - " + Describe(dto, sp.uiContext));
            // Built again from `sp`, so the order and receipt ids stay as they were while the
            // price fields change.
            dto = CorrectedWsaPayment(sp);
            purchaseTrackingServiceLog().info("TrackSuccessWSAPayment - Corrected IAP data - " + Describe(dto, sp.uiContext));
        } catch (const std::exception& e) {
            purchaseTrackingServiceLog().error("Error:", e);
            // If the correction throws, none of the three receivers is told, so the uncorrected
            // store price is not reported in its place.
            return;
        }
    }
    if (withAnalytics) TrackSuccessPaymentAnalytics(dto);
    TrackSuccessPaymentFacebook(dto);
    TrackSuccessPaymentAppsFlyer(dto);
}

// Reports the dto as it stands to all three, without the Windows-store correction; a caller that
// needs it applies CorrectedWsaPayment first.
void PurchaseTrackingService::TrackSuccessPayment(const SimpleProductDto& dto) {
    TrackSuccessPaymentAnalytics(dto);
    TrackSuccessPaymentFacebook(dto);
    TrackSuccessPaymentAppsFlyer(dto);
}

SimpleProductDto PurchaseTrackingService::CorrectedWsaPayment(const SimpleProduct& sp) const {
    SimpleProductDto dto(sp);
    const auto& map = Model::GameData::InAppProducts::productMap();
    const auto found = map.find(sp.inAppProductId);
    // A store price of 5.49 EUR for a product listed at 4.99 leaves here as 4.99 and "USD". A
    // product not in the catalogue gets 0.0, which still counts as a price, so the social report
    // is sent with zero instead of stopping at its empty-price check.
    dto.localizedPrice = found == map.end() ? 0.0 : found->second->revenueInUsd.ToDouble();
    dto.isoCurrencyCode = "USD";
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    // priceRaw takes the store's own title when a price is known, and otherwise keeps what came
    // with the purchase.
    if (app && app->payController)
        if (auto price = app->payController->GetPrice(sp.inAppProductId)) dto.priceRaw = price->title;
    return dto;
}

void PurchaseTrackingService::TrackSuccessPaymentAnalytics(const SimpleProductDto& dto) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->stats) return;
    // Analytics takes a SimpleProduct, so the dto is copied back field by field; uiContext and the
    // receipt text are not filled in.
    SimpleProduct reported;
    reported.inAppProductId = dto.inAppProductId;
    reported.localizedPrice = dto.localizedPrice;
    reported.priceRaw = dto.priceRaw;
    reported.isoCurrencyCode = dto.isoCurrencyCode;
    reported.orderId = dto.orderId;
    reported.receiptId = dto.receiptId;
    app->stats->OnInAppPurchaseConfirmed(reported);
}

void PurchaseTrackingService::TrackSuccessPaymentFacebook(const SimpleProductDto& dto) {
    // A missing price stops this report alone; Track still goes on to attribution. A missing
    // currency does not stop it and is sent as empty text.
    if (!dto.localizedPrice) {
        purchaseTrackingServiceLog().error("localizedPrice is empty");
        return;
    }
    const std::string currency = Text(dto.isoCurrencyCode);
    if (socialLog) socialLog(static_cast<float>(*dto.localizedPrice), currency);
    purchaseTrackingServiceLog().info(fmt::format("track to fb {0} {1}", Text(dto.localizedPrice), currency));
}

void PurchaseTrackingService::TrackSuccessPaymentAppsFlyer(const SimpleProductDto& dto) {
    // The quantity is fixed at one. The optional keys are left out when their value is absent: a
    // purchase without a price has no "af_revenue" entry, not an empty one.
    std::map<std::string, std::string> values{{"af_content_id", dto.inAppProductId}, {"af_quantity", "1"}};
    if (dto.localizedPrice) values["af_revenue"] = Text(dto.localizedPrice);
    if (dto.isoCurrencyCode) values["af_currency"] = *dto.isoCurrencyCode;
    if (dto.orderId) values["order_id"] = *dto.orderId;
    if (dto.receiptId) values["af_receipt_id"] = *dto.receiptId;
    Core::Managers::Analytics::AppsFlyerAdapter::sendEvent("af_purchase", values);
    purchaseTrackingServiceLog().info(fmt::format("track to af {0} {1}, oid:{2}, rid:{3}", Text(dto.localizedPrice), Text(dto.isoCurrencyCode),
                           Text(dto.orderId), Text(dto.receiptId)));
}

}  // namespace Core::AppModule::Purchasing
