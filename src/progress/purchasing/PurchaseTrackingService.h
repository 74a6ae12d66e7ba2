#pragma once
// Reports a paid and credited purchase as confirmed: to the game's analytics, to the
// social SDK (its amount and currency) and to attribution ("af_purchase"). On the
// Windows-store build the store's price is replaced by the catalogue's price in US
// dollars before it is reported.
//
// On this game's road a purchase is credited by the game server's order (after the
// store's receipt was checked, or from the sync's queued orders), and the crediting
// command reports that order to analytics itself (the order carries no store receipt)
// and fires InAppPurchaseConfirmedEvent, on which the service reports the rest with the
// order's ids. A purchase credited with its store receipt goes through
// OnPaymentReceipt, which reports all three.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/purchasing/SimpleProduct.h"
#include "services/purchasing/SimpleProductDto.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Purchasing {

class PurchaseTrackingService {
public:
    // The social SDK's purchase report (amount, currency); the program installs it.
    using SocialPurchaseLog = std::function<void(float amount, const std::string& currency)>;

    PurchaseTrackingService(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, SocialPurchaseLog socialLog);
    ~PurchaseTrackingService();
    PurchaseTrackingService(const PurchaseTrackingService&) = delete;
    PurchaseTrackingService& operator=(const PurchaseTrackingService&) = delete;

    void OnPaymentReceipt(const SimpleProduct& sp);
    void OnServerCreditedPurchase(const SimpleProduct& sp);

    void TrackSuccessPayment(const SimpleProductDto& dto);
    void TrackSuccessPaymentAnalytics(const SimpleProductDto& dto);
    void TrackSuccessPaymentFacebook(const SimpleProductDto& dto);
    void TrackSuccessPaymentAppsFlyer(const SimpleProductDto& dto);
    // The purchase as the Windows store reports it, with the catalogue's price in US dollars.
    SimpleProductDto CorrectedWsaPayment(const SimpleProduct& sp) const;

private:
    void Track(const SimpleProduct& sp, bool withAnalytics);

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    SocialPurchaseLog socialLog;
    std::uint64_t confirmedHandler = 0;
};

}  // namespace Core::AppModule::Purchasing
