#pragma once
// The store page and the store's in-app review.

namespace Core::Utils::Platform {

class MobileMarketUtils {
public:
    // Asked by the rate-us popup when the player chooses to rate.
    static void RequestStoreReview();
    // The in-app review flow; a failure of either step opens the store page instead.
    static void OpenGooglePlayInAppReview();
    // Opens the game's store page; answers true.
    static bool OpenMarketPage();
};

}  // namespace Core::Utils::Platform
