#include "platform/device/StoreReview.h"

namespace Platform::Device {
namespace {

std::function<std::shared_ptr<StoreReview>()>& Factory() {
    static std::function<std::shared_ptr<StoreReview>()> factory;
    return factory;
}

}  // namespace

std::string_view ReviewErrorName(ReviewError error) {
    switch (error) {
        case ReviewError::noError: return "noError";
        case ReviewError::storeNotFound: return "storeNotFound";
        case ReviewError::errorRequestingFlow: return "errorRequestingFlow";
        case ReviewError::errorLaunchingFlow: return "errorLaunchingFlow";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}

void StoreReviewStandIn::RequestReviewFlow(RequestDone done) {
    // Counted before the callback, so the callback sees the new count and the first flow has id 1.
    // The info is passed along even when the scripted outcome is an error.
    ++requests;
    done(requestOutcome, ReviewInfo{requests});
}

void StoreReviewStandIn::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
    ++launches;
    done(launchOutcome);
}

StoreReviewStandIn& StoreReviewStandIn::Shared() {
    static StoreReviewStandIn standIn;
    return standIn;
}

std::shared_ptr<StoreReview> CreateStoreReview() {
    // The factory runs on each call, so whether callers share an object is its choice.
    if (Factory()) return Factory()();
    // Not owned: the shared stand-in lives for the process.
    return std::shared_ptr<StoreReview>(&StoreReviewStandIn::Shared(), [](StoreReview*) {});
}

void SetStoreReviewFactory(std::function<std::shared_ptr<StoreReview>()> factory) {
    Factory() = std::move(factory);
}

}  // namespace Platform::Device
