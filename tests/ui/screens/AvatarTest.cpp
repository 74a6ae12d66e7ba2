// The player's avatar: the hotel view's pane (frame by the golden ticket, the badge of
// new avatars and skins held while a reward flies in, a downloaded picture shown as
// a sprite of its own), the tiles' selected and new
// looks, the collection's tiles with the social tile coming and going, and the social
// login button.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "data/tables/Avatars.h"
#include "foundation/core/platform/Platform.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/avatar/AvatarPane.h"
#include "ui/screens/avatar/AvatarTile.h"
#include "ui/screens/avatar/FacebookBtn.h"
#include "ui/screens/avatar/SelfAvatarCollection.h"
#include "ui/screens/avatar/SocialLoginHooks.h"
#include "ui/screens/fly/FlyGroup.h"

using namespace View::Components;
using Core::AppModule::PlayerInfos::PlayerInfoManager;
using Core::Components::Facebook::FacebookBtn;
using Core::Components::Fx::FlyIcons::FlyGroup;
using View::Screen::SocialLoginHooks;

namespace {

// Runs the avatar widgets against a world made of plain members: a test changes golden, connected,
// loggedIn or socialPicture, and the callbacks installed in SetUp read the value when a widget
// asks. Player data is set first, then a widget is made from its template and given Init, and the
// outcome is read from sprite names, active flags and texts. New avatars and skins reach the
// pane's badge by themselves, while a changed ticket, picture or connection is followed by an
// explicit UpdateSocialAvatar. Fades and flights advance through pump. The login hooks and the
// picture decoder are installed globally, so they must be put back after use.
class AvatarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        app->avatarCaches = std::make_shared<Core::AppModule::PlayerInfos::AvatarCaches>();
        socialPicture = std::make_shared<Model::GameData::Avatars::AvatarPicResource>("Players/Avatars/avatar_16");
        // The app pointer is built with an empty owner, so it does not keep the app alive. The
        // manager is itself stored in the app, and an owning pointer here would form a cycle that
        // is never released. The picture comes through a lambda, so a test may replace
        // socialPicture after SetUp.
        app->playerInfoManager = std::make_shared<PlayerInfoManager>(
            std::shared_ptr<Core::App>(std::shared_ptr<Core::App>(), app.get()), nullptr, PlayerInfoManager::SocialAvatarUrl{},
            [this] { return socialPicture; });
        app->shortcuts->SetGoldenTicketSource([this] { return golden; });
        SocialLoginHooks hooks;
        hooks.isInitialized = [] { return true; };
        hooks.isConnected = [this] { return connected; };
        hooks.isLoggedIn = [this] { return loggedIn; };
        // Nothing completes here: the callback is parked in pendingLogin, and the test ends the
        // login by calling it. The value of loggedIn at that moment decides between a finished and
        // a cancelled login.
        hooks.connect = [this](std::function<void()> done) { pendingLogin = std::move(done); };
        hooks.disconnect = [this] {
            ++disconnects;
            // Clearing the flag matters to the press that follows: the button then finds no
            // connection and takes the login path.
            connected = false;
        };
        hooks.onLoggedIn = [this](std::function<void()>) { ++loginsFinished; };
        hooks.rewardGems = [] { return 2; };
        // Opening the popup hands back the function that closes it, so openings and closings are
        // counted apart.
        hooks.showLoadingPopup = [this]() -> std::function<void()> {
            ++loadingShown;
            return [this] { ++loadingClosed; };
        };
        SocialLoginHooks::Install(std::move(hooks));
    }
    void TearDown() override {
        // The installed hooks capture this fixture, so they are replaced with empty ones before it
        // is destroyed; a later call would otherwise reach a dead object.
        SocialLoginHooks::Install({});
        // One test switches this global flag off. Restoring it here also covers a test that stops
        // early on a failed assertion.
        Core::Managers::Platform::showFacebookConnect = true;
        HudTest::TearDown();
    }

    // Init draws from the state of the moment, so the player's fields, golden and socialPicture
    // are set before this call, or UpdateSocialAvatar is called after a later change.
    AvatarPane& MakePane() {
        auto& screen = Make<View::Screen::HotelViewScreen>("Screen/HotelViewScreen");
        screen.avatarPane->SetActive(true);
        AvatarPane* pane = screen.avatarPane->GetComponent<AvatarPane>();
        pane->Init(*app, false);
        return *pane;
    }
    AvatarTile* MakeTile() { return &Make<AvatarTile>(AvatarTile::templatePath); }
    // An unset reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when the
    // template has no such object.
    static bool Shown(const Platform::Ref<Platform::GameObject>& object) { return object && object->activeSelf(); }

    std::shared_ptr<Model::GameData::Avatars::AvatarPic> socialPicture;
    bool golden = false;
    bool connected = false;
    bool loggedIn = false;
    std::function<void()> pendingLogin;
    int disconnects = 0;
    int loginsFinished = 0;
    int loadingShown = 0;
    int loadingClosed = 0;
};

TEST_F(AvatarTest, TheGoldenTicketShowsTheGoldenFrameAndWithoutItThePlainFrameShowsTheSamePicture) {
    player->social.avatarEmbedded = 7;
    golden = true;
    AvatarPane& pane = MakePane();
    EXPECT_TRUE(Shown(pane.goldenPane));
    EXPECT_FALSE(Shown(pane.commonPane));
    EXPECT_EQ(pane.goldenAvatarImg->sprite, "avatars/avatar_07");

    golden = false;
    // The ticket flag is a plain bool that notifies nobody, so the pane has to be told to look
    // again.
    pane.UpdateSocialAvatar();
    EXPECT_TRUE(Shown(pane.commonPane));
    EXPECT_FALSE(Shown(pane.goldenPane));
    EXPECT_EQ(pane.commonAvatarImg->sprite, "avatars/avatar_07");
}

TEST_F(AvatarTest, ADownloadedPictureShowsAsASpriteOfItsOwnUntilABuiltInOneReplacesIt) {
    // The same string serves as the picture's address and as its key in the cache, which lets the
    // pane find the bytes saved below.
    const std::string address = "http://127.0.0.1:9/api/v1/stand-in/social/picture/1234567";
    socialPicture = std::make_shared<Model::GameData::Avatars::AvatarPicUrl>(address, false);
    player->social.useSocialAvatar = true;
    // A PNG's header: headless, the picture keeps its size only.
    std::string png = std::string("\x89PNG\r\n\x1a\n") + std::string("\0\0\0\x0dIHDR", 8);
    // Width and then height follow as four bytes each, highest byte first: 40 becomes 00 00 00 28
    // and 30 becomes 00 00 00 1e. The chunk start above is given its length of 8 because it begins
    // with zero bytes, at which a plain literal would end.
    for (int v : {40, 30})
        for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
    // The bytes are cached before the pane is made, so its first look already finds them.
    app->selfAvatarCache()->SaveToCache(address, {png.begin(), png.end()});

    AvatarPane& pane = MakePane();
    pump.Frames(2);
    Platform::Image& image = *pane.commonAvatarImg;
    ASSERT_TRUE(image.GetOwnSprite());
    EXPECT_EQ(image.FindSprite(), image.GetOwnSprite().get());
    EXPECT_EQ(image.GetOwnSprite()->rect.width, 40);
    EXPECT_EQ(image.GetOwnSprite()->rect.height, 30);
    // The named sprite and the image's own sprite exclude each other: setting one clears the
    // other, as the steps below check in both directions.
    EXPECT_TRUE(image.sprite.empty());
    EXPECT_LT(image.color.a, 0.5f) << "a download fades in";
    pump.Advance(0.2f);
    EXPECT_EQ(image.color.a, 1.0f);

    // Bytes the decoder cannot read show the first built-in portrait.
    Platform::PictureDecoder::Install([](std::span<const std::uint8_t>) { return std::optional<Platform::Texture>(); });
    pane.UpdateSocialAvatar();
    pump.Frames(2);
    // The failing decoder stays in place until the frames have run, so that the picture is handled
    // with it; the normal one must return before the next update expects a sprite.
    Platform::PictureDecoder::Reset();
    EXPECT_FALSE(image.GetOwnSprite());
    EXPECT_EQ(image.sprite, "avatars/avatar_01");

    // The cached bytes are unchanged and decode this time, which shows that a failed attempt is
    // not remembered against the address. It also starts a new download fade for the next step to
    // interrupt.
    pane.UpdateSocialAvatar();
    pump.Frames(2);
    ASSERT_TRUE(image.GetOwnSprite());
    player->social.useSocialAvatar = false;
    player->social.avatarEmbedded = 3;
    pane.UpdateSocialAvatar();
    pump.Frames(2);
    EXPECT_FALSE(image.GetOwnSprite()) << "a built-in picture drops the downloaded one";
    EXPECT_EQ(image.sprite, "avatars/avatar_03");
    EXPECT_EQ(image.color.a, 1.0f) << "shown whole, the fade cut short";
}

TEST_F(AvatarTest, TheBadgeCountsNewAvatarsAndSkinsAndWaitsForAFlyingRewardToLand) {
    AvatarPane& pane = MakePane();
    EXPECT_FALSE(Shown(pane.newPane));
    player->items.newAvatars.Add("avatar01");
    player->items.newAvatars.Add("avatar02");
    player->items.newSkins.Add("skin01");
    // No call to the pane comes between the additions and this check: it follows the player's sets
    // by itself. Two avatars and one skin make 3.
    EXPECT_TRUE(Shown(pane.newPane));
    EXPECT_EQ(pane.newTxt->text, "3");

    // From here until the flight ends the badge keeps its old number, so the fourth item added
    // below is not counted yet.
    Platform::Task<void> flight = pane.RunItemsAnim(FlyGroup::FromCenter(1));
    player->items.newAvatars.Add("avatar03");
    EXPECT_EQ(pane.newTxt->text, "3") << "the reward is still in the air";
    // The wait is bounded, so a flight that never ends fails at the assertion below instead of
    // hanging the run.
    pump.RunUntil([&] { return flight.IsCompleted(); }, 1000);
    ASSERT_TRUE(flight.IsCompleted());
    EXPECT_EQ(pane.newTxt->text, "4");

    player->items.newAvatars.RemoveAll();
    player->items.newSkins.RemoveAll();
    EXPECT_FALSE(Shown(pane.newPane));

    // A flight whose source goes first ends early; the badge counts again.
    Platform::GameObject& source = *Platform::GameObject::Create("Source", &canvas->transform());
    Platform::Task<void> lost = pane.RunItemsAnim(FlyGroup(1, source.transform()));
    player->items.newSkins.Add("skin02");
    // The source goes while the flight still refers to its transform. The task must complete all
    // the same, or the badge would stay held at its old state.
    Platform::GameObject::Destroy(&source);
    pump.RunUntil([&] { return lost.IsCompleted(); }, 1000);
    ASSERT_TRUE(lost.IsCompleted());
    EXPECT_TRUE(Shown(pane.newPane));
    EXPECT_EQ(pane.newTxt->text, "1");
}

TEST_F(AvatarTest, ATileIsSelectedExactlyWhenThePlayerWearsItsAvatar) {
    Model::GameData::Avatars::AvatarMeta special{"avatar03", 0};
    // The first three fields describe what the player wears, the next three what the tile stands
    // for, and selected is the expected result. A tile is a built-in number, a special avatar or
    // the social picture.
    struct Case {
        const char* what;
        std::optional<int32_t> playerEmbedded;
        std::optional<std::string> playerId;
        bool useSocial;
        // The tile.
        std::optional<int32_t> embedded;
        bool hasMeta;
        bool social;
        bool selected;
    };
    const std::vector<Case> cases{
        {"built-in 5 worn, tile 5", 5, std::nullopt, false, 5, false, false, true},
        {"built-in 5 worn, tile 6", 5, std::nullopt, false, 6, false, false, false},
        {"special worn, its tile", std::nullopt, "avatar03", false, std::nullopt, true, false, true},
        {"special worn, a built-in tile", std::nullopt, "avatar03", false, 5, false, false, false},
        {"built-in 5 worn, the special tile", 5, std::nullopt, false, std::nullopt, true, false, false},
        {"social worn, the social tile", 5, std::nullopt, true, std::nullopt, false, true, true},
        {"social worn, tile 5", 5, std::nullopt, true, 5, false, false, false},
        {"built-in 5 worn, the social tile", 5, std::nullopt, false, std::nullopt, false, true, false},
    };
    // The social flag outranks the built-in number: in the last but one row the player still has
    // avatarEmbedded 5, yet tile 5 stays unselected because useSocialAvatar is set.
    for (const Case& c : cases) {
        player->social.avatarEmbedded = c.playerEmbedded;
        player->social.avatarId = c.playerId;
        player->social.useSocialAvatar = c.useSocial;
        AvatarTile* tile = MakeTile();
        tile->Init(*app, *app->selfAvatarCache(), false, c.embedded,
                   c.hasMeta ? std::optional(special) : std::nullopt, c.social);
        EXPECT_EQ(tile->isActive(), c.selected) << c.what;
        EXPECT_EQ(Shown(tile->selectedMark), c.selected) << c.what;
        // Nothing was added to newAvatars, so even the special tile carries no new mark.
        EXPECT_FALSE(Shown(tile->newMark)) << c.what;
    }
}

TEST_F(AvatarTest, TheCollectionHoldsTheBuiltInsAndTheKnownOwnedAvatarsAndTheSocialTileFollowsTheConnection) {
    player->social.avatarEmbedded = 5;
    player->items.avatars.Add("avatar02");
    // An owned id that the avatar table does not know gets no tile, which is why the total below
    // is 17 and not 18.
    player->items.avatars.Add("no-such-avatar");
    player->items.newAvatars.Add("avatar02");
    Platform::GameObject& container = MakeCanvas("Tiles");
    // The collection makes its tiles through this factory. Parenting them to one container gives
    // the sibling index checked below its meaning.
    SelfAvatarCollection<AvatarTile> collection(*app, [&] {
        auto& made = Platform::UITemplates::Instantiate(AvatarTile::templatePath, &container.transform());
        return made.GetComponent<AvatarTile>();
    });
    collection.FillAvatars();
    ASSERT_EQ(collection.avatars().size(), 17u) << "16 built-ins and the one known owned avatar";
    EXPECT_EQ(collection.socialAvatar(), nullptr);
    // Built-ins start at index 0 with number 1, so index 4 is number 5. The owned avatars follow
    // from index 16.
    EXPECT_EQ(collection.avatars()[4]->avatar->sprite, "avatars/avatar_05");
    EXPECT_TRUE(Shown(collection.avatars()[16]->newMark));
    int selected = 0;
    for (const auto& tile : collection.avatars()) selected += tile->isActive() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(collection.avatars()[4]->isActive());

    connected = true;
    // The connection flag sends no event either; the social tile is added or removed during this
    // call.
    collection.UpdateSocialAvatar();
    AvatarTile* social = collection.socialAvatar();
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->transform().GetSiblingIndex(), 0) << "the social tile comes first";
    EXPECT_EQ(social->avatar->sprite, "avatars/avatar_16");
    EXPECT_EQ(collection.avatars().size(), 18u);

    connected = false;
    collection.UpdateSocialAvatar();
    EXPECT_EQ(collection.socialAvatar(), nullptr);
    EXPECT_EQ(collection.avatars().size(), 17u);
    // The tile is only marked for destruction and no frame has run since, so the old pointer can
    // still be read here.
    EXPECT_TRUE(social->gameObject().IsPendingDestroy());
}

TEST_F(AvatarTest, EveryAvatarOfTheTableOwnedShowsItsOwnPictureOfTheSpriteSheet) {
    const auto& ids = Model::GameData::Avatars::Avatars::instance()->keys();
    ASSERT_EQ(ids.size(), 24u);
    for (const std::string& id : ids) player->items.avatars.Add(id);
    Platform::GameObject& container = MakeCanvas("Tiles");
    SelfAvatarCollection<AvatarTile> collection(*app, [&] {
        auto& made = Platform::UITemplates::Instantiate(AvatarTile::templatePath, &container.transform());
        return made.GetComponent<AvatarTile>();
    });
    collection.FillAvatars();
    ASSERT_EQ(collection.avatars().size(), 16u + ids.size());
    // A set drops duplicates, so its size equals the number of tiles, 16 + 24 = 40, only if no two
    // tiles share a picture.
    std::set<std::string> pictures;
    for (const auto& tile : collection.avatars()) {
        const std::string& sprite = tile->avatar->sprite;
        EXPECT_TRUE(Platform::SpriteSheet::Main().Has(sprite)) << sprite;
        pictures.insert(sprite);
    }
    EXPECT_EQ(pictures.size(), collection.avatars().size()) << "each avatar a picture of its own";
    // Index 16 is the first place after the built-ins, and it must hold the table's first id.
    EXPECT_EQ(collection.avatars()[16]->avatar->sprite, "avatars/" + ids.front());
}

TEST_F(AvatarTest, TheLoginButtonsBubbleShowsOnlyWhileTheRewardCanBeEarned) {
    struct Case {
        bool connected;
        bool rewarded;
        bool bubble;
        const char* label;
    };
    for (const Case& c : {Case{false, false, true, "Connect"}, Case{true, false, false, "Disconnect"},
                          Case{false, true, false, "Connect"}, Case{true, true, false, "Disconnect"}}) {
        connected = c.connected;
        player->facebook.loginRewarded = c.rewarded;
        auto& button = Make<FacebookBtn>("Components/Avatar/FacebookBtn");
        button.Init(*app);
        // The bubble needs both conditions: not connected and not yet rewarded. On failure the two
        // flags are printed together, for example 01 for the third row.
        EXPECT_EQ(Shown(button.rewardBubble), c.bubble) << c.connected << c.rewarded;
        EXPECT_EQ(button.btnText->text, c.label);
        // The 2 comes from the rewardGems hook. The text is filled in even when the bubble is
        // hidden.
        EXPECT_NE(button.rewardGems->text.find("2"), std::string::npos);
    }
}

TEST_F(AvatarTest, TheLoginButtonDisconnectsAtOnceAndACancelledLoginOnlyClosesTheLoadingPopup) {
    auto& button = Make<FacebookBtn>("Components/Avatar/FacebookBtn");
    connected = true;
    button.Init(*app);
    button.Press();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(loadingShown, 0);
    EXPECT_TRUE(button.interactable());

    // The first press cleared connected through the hook, so the same button now starts a login.
    button.Press();
    EXPECT_EQ(loadingShown, 1);
    EXPECT_FALSE(button.interactable()) << "while the login runs";
    ASSERT_TRUE(pendingLogin);
    pendingLogin();  // cancelled: not logged in
    EXPECT_EQ(loadingClosed, 1);
    EXPECT_EQ(loginsFinished, 0);
    EXPECT_TRUE(button.interactable());

    loggedIn = true;
    button.Press();
    // The press stored a fresh callback. With loggedIn true it now reaches onLoggedIn, which the
    // cancelled attempt did not.
    pendingLogin();
    EXPECT_EQ(loginsFinished, 1);
}

TEST_F(AvatarTest, WithTheSocialConnectSwitchedOffTheLoginButtonIsHiddenAndDoesNothing) {
    Core::Managers::Platform::showFacebookConnect = false;
    auto& button = Make<FacebookBtn>("Components/Avatar/FacebookBtn");
    button.Init(*app);
    EXPECT_FALSE(button.gameObject().activeSelf());
    // The button is switched back on by hand, so that the press tests its own refusal and not
    // merely the hidden object.
    button.gameObject().SetActive(true);
    button.Press();
    // Both counters only grow, so a sum of 0 means that neither a login nor a disconnect was
    // started.
    EXPECT_EQ(loadingShown + disconnects, 0);
}

}  // namespace
