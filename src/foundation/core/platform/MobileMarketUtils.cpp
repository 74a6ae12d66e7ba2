/*
 * Runs the in-app review as two chained callbacks, request and then launch, and falls back to the
 * market page when either one reports an error. The review object sits in a function-local static,
 * so it outlives the call that starts the flow.
 */
#include "foundation/core/platform/MobileMarketUtils.h"

#include <memory>
#include <string>

#include "foundation/core/log/Log.h"
#include "foundation/core/platform/PlatformSettings.h"
#include "platform/device/Links.h"
#include "platform/device/StoreReview.h"

namespace Core::Utils::Platform {
namespace {

Log& log() {
    static Log logger("MobileMarketUtils");
    return logger;
}

// Handed out by reference so that the caller can fill the static; it is null until the first
// review is asked for, and the same object serves later ones.
std::shared_ptr<::Platform::Device::StoreReview>& ReviewManager() {
    static std::shared_ptr<::Platform::Device::StoreReview> manager;
    return manager;
}

}  // namespace

void MobileMarketUtils::RequestStoreReview() { OpenGooglePlayInAppReview(); }

void MobileMarketUtils::OpenGooglePlayInAppReview() {
    using ::Platform::Device::ReviewError;
    using ::Platform::Device::ReviewErrorName;
    log().info("OpenGooglePlayInAppReview");
    auto& manager = ReviewManager();
    if (!manager) manager = ::Platform::Device::CreateStoreReview();
    // The callback holds the manager weakly: a shared pointer inside a callback that the manager
    // itself stores would make it keep itself alive.
    std::weak_ptr<::Platform::Device::StoreReview> weakManager = manager;
    manager->RequestReviewFlow([weakManager](ReviewError error, const ::Platform::Device::ReviewInfo& info) {
        if (error != ReviewError::noError) {
            log().error("RequestReviewFlow error: " + std::string(ReviewErrorName(error)));
            OpenMarketPage();
            return;
        }
        log().info("RequestReviewFlow success");
        auto reviewManager = weakManager.lock();
        // With the manager gone the flow ends here, without opening the market page.
        if (!reviewManager) return;
        reviewManager->LaunchReviewFlow(info, [](ReviewError launchError) {
            if (launchError != ReviewError::noError) {
                log().error("LaunchReviewFlow error: " + std::string(ReviewErrorName(launchError)));
                OpenMarketPage();
                return;
            }
            log().info("LaunchReviewFlow success");
        });
    });
}

bool MobileMarketUtils::OpenMarketPage() {
    log().info("OpenMarketPage");
    ::Platform::Device::OpenUrl("market://details?id=" + PlatformSettings::applicationIdentifier);
    return true;
}

}  // namespace Core::Utils::Platform
