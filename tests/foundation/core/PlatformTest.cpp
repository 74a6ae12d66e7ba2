/*
 * Tests the facts about the running build and the helpers for links, store reviews, platform
 * names, clipboard and app signatures. The build facts are static: input flags are set first, then
 * Init() or InitWithStartData() derives the others from them. Opened links, clipboard text and
 * review requests are recorded by the device layer, and the tests read them back from there. Flags
 * and records outlive a test, so they are cleared or restored around their use.
 */
#include <gtest/gtest.h>

#include "foundation/core/files/IOUtils.h"
#include "foundation/core/platform/AndroidSignatures.h"
#include "foundation/core/platform/MobileMarketUtils.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/core/platform/PlatformMagic.h"
#include "foundation/core/platform/PlatformNames.h"
#include "foundation/core/platform/PlatformSettings.h"
#include "foundation/core/platform/PlatformSupportUtils.h"
#include "platform/Log.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Links.h"
#include "platform/device/StoreReview.h"
#include "platform/render/ShaderKeywords.h"

// The build facts; ::Platform is the engine layer.
using Build = Core::Managers::Platform;
using namespace Core::Utils::Platform;

namespace {

// A network flag missing from this list would escape both checks that expect none to be set.
bool AnyNetworkFlag() {
    return Build::isVk || Build::isDrg || Build::isFb || Build::isIg || Build::isOk ||
           Build::isMm || Build::isFs;
}

// The flags are shared with the other tests in the program. TearDown therefore puts the Android
// inputs back and calls Init() last, because the derived flags follow from those inputs.
class PlatformFlags : public ::testing::Test {
protected:
    void TearDown() override {
        Build::isWebgl = false;
        Build::isAndroid = true;
        Build::isGooglePlay = true;
        Build::Init();
    }
    // Changes the inputs only; the derived flags keep their old values until an Init call follows.
    static void BuildForTheWeb() {
        Build::isWebgl = true;
        Build::isAndroid = false;
        Build::isGooglePlay = false;
    }
};

}  // namespace

TEST_F(PlatformFlags, ShippedBuildRunsOutsideAnyNetwork) {
    Build::Init();
    EXPECT_EQ(Build::platform, "android");
    EXPECT_FALSE(Build::UserData().has_value());
    EXPECT_FALSE(Build::socialNetwork.has_value());
    // These answers belong to a build outside a network; under the ig start of the next test the
    // Facebook connection and the play button are both gone.
    EXPECT_TRUE(Build::showFacebookConnect);
    EXPECT_TRUE(Build::hasPayments);
    EXPECT_TRUE(Build::isWithPlayButton());
    EXPECT_TRUE(Build::isCanWorkWithoutServer());
    EXPECT_TRUE(Build::isCanSyncUser());
    EXPECT_FALSE(AnyNetworkFlag());
    EXPECT_FALSE(Build::hasUserAvatar || Build::hasUserNick);
}

TEST_F(PlatformFlags, StartDataOfAWebBuildSetsTheNetworkFlags) {
    Core::Managers::JsUserDataDto ig;
    ig.platform = "ig";
    // An ig start brings its own record, and whether purchases are offered is taken from it.
    ig.ig = Core::Managers::IgDataDto{};
    ig.ig->hasPayments = false;
    BuildForTheWeb();
    Build::InitWithStartData(ig, true);
    EXPECT_TRUE(Build::isIg);
    EXPECT_EQ(Build::socialNetwork, "ig");
    EXPECT_FALSE(Build::hasPayments);
    EXPECT_TRUE(Build::hasUserAvatar);
    EXPECT_TRUE(Build::hasUserNick);
    EXPECT_FALSE(Build::showFacebookConnect);
    EXPECT_FALSE(Build::isWithPlayButton());

    // Started again with no reset in between, so a flag that is set but not cleared would show:
    // isIg and hasUserAvatar were true a moment ago, and hasPayments was false.
    Core::Managers::JsUserDataDto fb;
    fb.platform = "fb";
    Build::InitWithStartData(fb, true);
    EXPECT_TRUE(Build::isFb);
    EXPECT_FALSE(Build::isIg);
    EXPECT_FALSE(Build::hasUserAvatar);
    EXPECT_FALSE(Build::showFacebookConnect);
    EXPECT_TRUE(Build::hasPayments);

    ig.ig.reset();  // an "ig" start without its record offers no purchases
    // The fb start above left hasPayments true, so the false checked next comes from this start.
    Build::InitWithStartData(ig, true);
    EXPECT_FALSE(Build::hasPayments);

    Build::InitWithStartData(fb, false);  // start data outside a network is ignored
    EXPECT_FALSE(AnyNetworkFlag());
    EXPECT_TRUE(Build::hasPayments);
    EXPECT_TRUE(Build::isWithPlayButton());
}

TEST(PlatformSupportUtils, EscapesForLinksAndOpensTheMail) {
    // A blank becomes %20 and not a plus sign, while a real plus becomes %2B, so the two stay
    // distinct in the link.
    EXPECT_EQ(PlatformSupportUtils::EscapeUrl("a b+c"), "a%20b%2Bc");
    // Text outside ASCII is escaped byte by byte with upper-case hex digits: the UTF-8 bytes C3 A9
    // of one letter give %C3%A9.
    EXPECT_EQ(PlatformSupportUtils::EscapeUrl("Id: 7&x=\xC3\xA9\n"), "Id%3A%207%26x%3D%C3%A9%0A");
    EXPECT_EQ(PlatformSupportUtils::EscapeUrl("safe-_.*AZaz09"), "safe-_.*AZaz09");

    ::Platform::Device::ClearOpenedUrls();
    EXPECT_TRUE(PlatformSupportUtils::OpenMailto(PlatformSupportUtils::GetPlatformSupportEmail(), "QV: help",
                                                 "UserId: 1"));
    ASSERT_EQ(::Platform::Device::OpenedUrls().size(), 1u);
    // Subject and body are escaped separately, before they are joined; the ?, = and & that divide
    // the link must stay as they are.
    EXPECT_EQ(::Platform::Device::OpenedUrls()[0],
              "mailto:" + PlatformSettings::supportEmail + "?subject=QV%3A%20help&body=UserId%3A%201");
}

TEST(MobileMarketUtils, ReviewFlowFallsBackToTheStorePageOnAnyFailure) {
    auto& review = ::Platform::Device::StoreReviewStandIn::Shared();
    const std::string storePage = "market://details?id=" + PlatformSettings::applicationIdentifier;
    using ::Platform::Device::ReviewError;
    // The launch count separates the two failures: after a failed request no launch may follow
    // (0), while a failed launch has been tried once (1). Both end at the store page with one
    // error line; a null errorLine means that no error may be logged.
    struct Case {
        ReviewError request, launch;
        int launches;
        bool storePageOpened;
        const char* errorLine;
    };
    const Case cases[] = {
        {ReviewError::noError, ReviewError::noError, 1, false, nullptr},
        {ReviewError::errorRequestingFlow, ReviewError::noError, 0, true,
         "MobileMarketUtils: RequestReviewFlow error: errorRequestingFlow"},
        {ReviewError::noError, ReviewError::errorLaunchingFlow, 1, true,
         "MobileMarketUtils: LaunchReviewFlow error: errorLaunchingFlow"},
    };
    for (const auto& c : cases) {
        // The review object is shared, so it is cleared before the new outcomes are set and the
        // counts below start afresh for this case.
        review.Reset();
        review.requestOutcome = c.request;
        review.launchOutcome = c.launch;
        ::Platform::Device::ClearOpenedUrls();
        ::Platform::LogCapture capture;
        MobileMarketUtils::RequestStoreReview();
        EXPECT_EQ(review.requests, 1);
        EXPECT_EQ(review.launches, c.launches);
        // Comparing the whole list also catches a store page that is opened twice.
        EXPECT_EQ(::Platform::Device::OpenedUrls(),
                  c.storePageOpened ? std::vector<std::string>{storePage} : std::vector<std::string>{});
        auto errors = capture.Lines(::Platform::LogLevel::error);
        if (c.errorLine) EXPECT_EQ(errors, std::vector<std::string>{c.errorLine});
        else EXPECT_TRUE(errors.empty());
        // The success line and the store page exclude each other.
        EXPECT_EQ(capture.Contains("LaunchReviewFlow success"), !c.storePageOpened);
    }
    review.Reset();
}

TEST(PlatformHelpers, NamesSwitchesAndSignatures) {
    using Core::Utils::Platform::RuntimePlatform;
    EXPECT_EQ(PlatformNames::GetPlatformName(RuntimePlatform::android), "Android");
    EXPECT_EQ(PlatformNames::GetPlatformName(RuntimePlatform::standaloneLinux), "StandaloneLinux");
    // A platform without a name gives an empty optional rather than some default text, so callers
    // have to handle that case.
    EXPECT_EQ(PlatformNames::GetPlatformName(RuntimePlatform::other), std::nullopt);
#if defined(__linux__)
    // Without an argument the name depends on the system the test runs on, hence the check on
    // Linux alone.
    EXPECT_EQ(PlatformNames::GetPlatformName(), "StandaloneLinux");
#endif

    PlatformMagic::Init();
    EXPECT_TRUE(::Platform::Render::IsGlobalShaderKeywordEnabled(::Platform::Render::uiClipRectKeyword));

    using Core::Utils::Platform::AndroidTools::AndroidSignatures;
    // This setting is static, so it is emptied again at the end of the test.
    PlatformSettings::appSignatureHashKeys = "ab12cd==";
    ::Platform::Device::SetClipboardText("before");
    // The argument decides whether the keys are also copied: with false the text put on the
    // clipboard beforehand must survive, with true it is replaced.
    EXPECT_EQ(AndroidSignatures::GetAppSignatureHashKeys(false), "ab12cd==");
    EXPECT_EQ(::Platform::Device::GetClipboardText(), "before");
    EXPECT_EQ(AndroidSignatures::GetAppSignatureHashKeys(true), "ab12cd==");
    EXPECT_EQ(::Platform::Device::GetClipboardText(), "ab12cd==");
    // One clipboard: what the hashes put there is what the game's copy hook
    // replaces, whichever side reads it.
    EXPECT_EQ(::Platform::Clipboard::Text(), "ab12cd==");
    Core::Utils::IOUtils::CopyToClipboard("player id 42");
    EXPECT_EQ(::Platform::Device::GetClipboardText(), "player id 42");
    PlatformSettings::appSignatureHashKeys.clear();
}
