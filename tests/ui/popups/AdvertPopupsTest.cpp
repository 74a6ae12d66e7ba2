// The game's advert service with the stand-in network: its advert is a text popup
// over the black cover, and every way the popup ends answers the advert once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/AppProxy.h"
#include "foundation/core/Singletons.h"
#include "platform/UiFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "scene/audio/Sounds.h"
#include "services/ads/AdsService.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/BlackScreens.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/ads/AdsServiceSetup.h"

namespace {

using Core::AppModule::AdInterstitialType;
using Core::AppModule::AdRewardType;
using Core::Managers::Audio::Sounds;
using View::Popups::BlackScreen;
using View::Popups::TextMessagePopup;

// Runs the advert service against the fake network, whose adverts are text popups that a test
// answers by pressing a button or by destroying the popup. Results gather in one list, so
// comparing the whole list shows both the answer and that it came once. Sound goes to a recorder,
// and the music switch and black cover are checked around the advert.
class AdvertPopupsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Platform::Audio::SetOutput(std::make_unique<Platform::AudioRecorder>());
        // The service asks through this callback, so a test can flip hidden after the service is
        // built.
        service = View::Popups::MakeAdsService(std::make_shared<Core::AppLifetime::AppProxyImpl>(), [this] { return hidden; });
    }
    void TearDown() override {
        // The service goes first, while the singletons and the scene are still there.
        service.reset();
        Core::Utils::Singletons::Reset();
        UiTest::TearDown();
        Platform::Audio::SetOutput(nullptr);
    }
    static TextMessagePopup* OpenPopup() {
        // A popup already closing may still be in the scene from the row before, so it is passed
        // over.
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<TextMessagePopup>())
            if (!popup->IsFinishingOrFinished()) return popup;
        return nullptr;
    }

    bool hidden = false;
    std::shared_ptr<Core::AppModule::AdsService> service;
    std::vector<bool> results;
};

TEST_F(AdvertPopupsTest, TheRewardedAdvertAsksAndItsAnswerComesOnceAfterTheMusicIsBack) {
    struct Row {
        const char* name;
        bool musicBefore;
        bool yes;
    };
    for (const Row& row : {Row{"Yes with music on", true, true}, Row{"No with music off", false, false}}) {
        SCOPED_TRACE(row.name);
        // Both starting states are tried: music that was off must not come on after the advert.
        Sounds::EnableMusic(row.musicBefore);
        results.clear();
        ASSERT_TRUE(service->ShowRewardedVideo(AdRewardType::noLivesReward, [&](bool r) {
            results.push_back(r);
            // Checked inside the callback, so the music has to be back before the answer is given,
            // not just some frames later.
            EXPECT_EQ(Sounds::IsMusicEnabled(), row.musicBefore);
        }));
        pump.Frames(2);
        TextMessagePopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->message->text, "[EDITOR ONLY]\nFake rewarded video. \n Reward?");
        // A rewarded advert offers yes and no, while the interstitial in the next test has a
        // continue button.
        EXPECT_TRUE(popup->yesBtn->gameObject().activeSelf());
        EXPECT_FALSE(popup->continueBtn->gameObject().activeSelf());
        EXPECT_TRUE(BlackScreen::IsShown());
        EXPECT_FALSE(Sounds::IsMusicEnabled());
        (row.yes ? popup->yesBtn : popup->noBtn)->Press();
        pump.Frames(30);
        EXPECT_EQ(results, std::vector<bool>{row.yes});
        EXPECT_FALSE(BlackScreen::IsShown());
    }
}

TEST_F(AdvertPopupsTest, APopupThatGoesWithoutAButtonCountsAsNoReward) {
    ASSERT_TRUE(service->ShowInterstitialVideo(AdInterstitialType::levelWin, [&](bool r) { results.push_back(r); }));
    pump.Frames(2);
    TextMessagePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->continueBtn->gameObject().activeSelf());
    // Takes away the popup's whole tree with no button pressed, as when its scene goes; the advert
    // must still be answered.
    Platform::GameObject::Destroy(&popup->gameObject().transform().root().gameObject());
    pump.Frames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(BlackScreen::IsShown());
}

TEST_F(AdvertPopupsTest, TheTutorialsHidingOfTheButtonsHidesTheRewardedOffers) {
    EXPECT_TRUE(service->IsRewardedVideoPreloaded());
    hidden = true;
    EXPECT_FALSE(service->IsRewardedVideoPreloaded());
    // Hiding the offers doesn't make adverts unsupported; the two questions are answered
    // separately.
    EXPECT_TRUE(service->IsAdsSupported());
}

}  // namespace
