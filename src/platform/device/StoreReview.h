#pragma once
// The store's in-app review flow: first a request, which answers with the
// information the launch needs, then the launch itself. Whether the player wrote
// a review is never reported.
//
// The stand-in completes each step at once with the outcome scripted for it, and
// counts the steps, so tests can drive every branch.

#include <functional>
#include <memory>
#include <string_view>

namespace Platform::Device {

enum class ReviewError { noError, storeNotFound, errorRequestingFlow, errorLaunchingFlow };

std::string_view ReviewErrorName(ReviewError error);

struct ReviewInfo {
    int flowId = 0;
};

class StoreReview {
public:
    using RequestDone = std::function<void(ReviewError error, const ReviewInfo& info)>;
    using LaunchDone = std::function<void(ReviewError error)>;

    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

class StoreReviewStandIn : public StoreReview {
public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

    // The outcomes of the following steps (noError until changed).
    ReviewError requestOutcome = ReviewError::noError;
    ReviewError launchOutcome = ReviewError::noError;
    int requests = 0;
    int launches = 0;

    // Scripts and counts back to the start.
    void Reset() { *this = StoreReviewStandIn(); }

    // The stand-in the platform hands out while no backend is installed.
    static StoreReviewStandIn& Shared();
};

// The review manager of the running store: the installed backend's, or the
// shared stand-in.
std::shared_ptr<StoreReview> CreateStoreReview();
void SetStoreReviewFactory(std::function<std::shared_ptr<StoreReview>()> factory);

}  // namespace Platform::Device
