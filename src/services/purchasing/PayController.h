#pragma once
// What the selling screens see of the purchase flow (App.payController): prices,
// starting a purchase, and the purchase window closing. The rewards of a
// purchase reach the screens through the crediting command's events.

#include <optional>
#include <string>

#include "platform/reactive/Signal.h"
#include "services/purchasing/Price.h"

namespace Core::AppModule::Purchasing {

class PayController {
public:
    virtual ~PayController() = default;
    // Raised after the store's purchase window has closed, whatever the outcome.
    virtual const Platform::Signal<>& onPayWindowClosed() const = 0;
    // Starts the store once; safe to call from every selling screen.
    virtual void TryInitialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<Price> GetPrice(const std::string& productId) const = 0;
    // Returns at once; does nothing while the store is not ready.
    virtual void BuyProductIdAsync(const std::string& productId, const std::string& uiContext) = 0;
    virtual bool IsSupportPayWindowCloseCallback() const = 0;
    virtual void MaybeRestoreFullscreen() = 0;
};

}  // namespace Core::AppModule::Purchasing
