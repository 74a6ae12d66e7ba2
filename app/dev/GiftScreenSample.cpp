/*
 * Opens the gift screen on a preview player and runs it to the moment a named state stands for.
 * The state name is checked first, then chooses the rewards, the skin and the cascade flag given
 * to Init. StartTask sets the screen going, and from then on time passes only through frames.Run,
 * so the number of frames run decides which moment is drawn. Wrong input returns 2 before the
 * tables are loaded or the screen is touched.
 */
#include "dev/GiftScreenSample.h"

#include <cstdio>
#include <vector>

#include "common/Reward.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "dev/OffscreenFrames.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/PreviewMain.h"
#include "ui/screens/gift/GiftScreen.h"

namespace Dev {

namespace {

using Model::Players::PlayerItemId;
using Model::Rewards::Reward;
using View::Screen::Gift::GiftSkin;

// Turns seconds into frame counts: 30 frames are one second, and the half second after a claim is
// 30 / 2 = 15.
constexpr int framesPerSecond = 30;

}  // namespace

int OpenGiftScreenSample(Platform::GameObject& root, const std::string& state, OffscreenFrames& frames) {
    auto* screen = root.GetComponent<View::Screen::Gift::GiftScreen>();
    // A root without the component returns 2 with no message of its own, unlike an unknown state,
    // which lists the known ones.
    if (!screen) return 2;
    const std::string look = state.empty() ? "blue" : state;
    static const std::vector<std::string> known{"blue", "red", "opened", "plain", "tokens", "cascade", "claim"};
    bool isKnown = false;
    for (const auto& each : known) isKnown = isKnown || each == look;
    if (!isKnown) {
        std::fprintf(stderr, "hotel-dev: ui render: the gift screen's states are blue, red, opened, plain, tokens, "
                             "cascade, claim\n");
        return 2;
    }
    Model::GameData::DesignTables::Init();
    // Static, so the app and player that the screen was given outlive this call, which returns
    // while the screen is still open. The amounts below are set, not added, so a second call
    // starts from 8 and 2 again.
    static View::Screen::PreviewMain preview(1, 12);
    preview.player().items.SetAmount(PlayerItemId::speedBoosterToken, 8);
    preview.player().items.SetAmount(PlayerItemId::timeBoosterToken, 2);

    std::vector<Reward> rewards{{PlayerItemId::coin1, 250}, {PlayerItemId::gem, 5}, {PlayerItemId::timeBooster, 1},
                                {PlayerItemId::unlimitedLives, 30}};
    if (look == "tokens")
        rewards = {{PlayerItemId::speedBoosterToken, 5}, {PlayerItemId::timeBoosterToken, 3}, {PlayerItemId::coin1, 100}};
    if (look == "cascade") rewards = {{PlayerItemId::confetti, 5}, {PlayerItemId::superBloom, 2}, {PlayerItemId::gem, 10}};
    GiftSkin skin = GiftSkin::blue;
    if (look == "red") skin = GiftSkin::red;
    // These four looks have no box to open, so they take the empty skin; "opened" is not among
    // them and keeps blue, since its box must be there to be tapped.
    if (look == "plain" || look == "tokens" || look == "cascade" || look == "claim") skin = GiftSkin::empty;

    screen->Init(preview.app(), rewards, skin, Core::Nls::TextId::GiftScreen_rewardTitle.GetText(),
                 Core::Nls::TextId::GiftScreen_rewardSubTitle.GetText(), nullptr, true, look == "cascade");
    screen->StartTask();
    if (look == "blue" || look == "red") {
        frames.Run(framesPerSecond);
        return 0;
    }
    if (look == "opened") {
        frames.Run(framesPerSecond);
        // The button may be gone or not set, in which case nothing is pressed and the frames still
        // run. With the press it comes to 30 frames before and 60 after.
        if (auto* open = screen->tapToOpenBtn.Get()) open->Press();
        frames.Run(framesPerSecond * 2);
        return 0;
    }
    // The tokens look gets 90 frames, as its card needs time to fill up; plain, cascade and claim
    // get 30.
    frames.Run(look == "tokens" ? framesPerSecond * 3 : framesPerSecond);
    if (look == "claim") {
        screen->Claim();
        frames.Run(framesPerSecond / 2);
    }
    return 0;
}

}  // namespace Dev
