// The wardrobe screen: which suits its tab lists and how, dressing and saving what a
// character wears, the locked suit tab, the character selection and the "new" marks
// cleared on closing; the previews' idle and posing clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "WardrobeFixture.h"
#include "common/AdmRights.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/camera/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tabs/TabView.h"
#include "ui/framework/templates/Templates.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/screens/wardrobe/TileWardrobeSuit.h"
#include "ui/screens/wardrobe/WardrobeCharAnimator.h"
#include "ui/screens/wardrobe/WardrobeOpeners.h"
#include "ui/screens/wardrobe/WardrobeScreen.h"
#include "ui/screens/wardrobe/WardrobeSkinTab.h"

using View::Screen::Wardrobe::TileWardrobeSuit;
using View::Screen::Wardrobe::WardrobeCharAnimator;
using View::Screen::Wardrobe::WardrobeScreen;

namespace {

// Holds what a player can tell about a tile: the suit, whether it is worn and whether it bears the
// new mark. The default comparison lets a test check a whole list at once, order included.
struct ShownTile {
    std::string suit;
    bool worn = false;
    bool isNew = false;
    bool operator==(const ShownTile&) const = default;
};

// Used by the test library to print a tile when a comparison fails, for example as "Bellhop new".
std::ostream& operator<<(std::ostream& out, const ShownTile& t) {
    return out << t.suit << (t.worn ? " worn" : "") << (t.isNew ? " new" : "");
}

class WardrobeScreenTest : public WardrobeTest {
protected:
    void SetUp() override {
        WardrobeTest::SetUp();
        // Past hotel 1 level 18: the suits are open.
        MoveToHotel(2);
    }

    // Starts the game's own opener as a task and waits for the screen to appear. The count is
    // checked with EXPECT because an ASSERT cannot be used in a function that returns a value.
    // Without a chosen character, the opener decides for itself whom to show.
    WardrobeScreen& Open(std::optional<SkinCharName> select = std::nullopt) {
        auto task = View::Screen::Wardrobe::OpenWardrobeScreen(*app, select);
        main->taskManager().Enqueue(task);
        pump.Advance(0.6f);
        auto screens = Platform::SceneManager::FindObjectsOfType<WardrobeScreen>();
        EXPECT_EQ(screens.size(), 1u);
        return *screens.back();
    }
    void Close(WardrobeScreen& screen) {
        screen.HideAndClose();
        pump.Advance(0.6f);
    }

    static std::vector<ShownTile> Tiles(const WardrobeScreen& screen) {
        std::vector<ShownTile> shown;
        for (const TileWardrobeSuit* tile : screen.skinTab->suitTiles())
            shown.push_back({tile->suit()->name, tile->isWorn(), tile->newPane->activeSelf()});
        return shown;
    }
    // Throws when the suit has no tile, which ends the test there, as there is no reference to
    // return. The tests look a tile up again after each tap and do not keep the reference.
    static TileWardrobeSuit& TileOf(const WardrobeScreen& screen, const std::string& suit) {
        for (TileWardrobeSuit* tile : screen.skinTab->suitTiles())
            if (tile->suit()->name == suit) return *tile;
        throw std::logic_error("no tile of " + suit);
    }
    // The two frames after the press let the screen carry out what the tap started before the test
    // looks at it.
    void Tap(Core::Components::Basic::Btn* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        button->Press();
        pump.Frames(2);
    }
    // Sorted, as is SuitSkins, so that the two can be compared whatever order the skins were put
    // on or listed in.
    std::vector<std::string> Worn(SkinCharName who) const {
        std::vector<std::string> names;
        for (const auto& skin : skins->Get(who).Skins()) names.push_back(skin->serializedName());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> SuitSkins(SkinCharName who, const std::string& suit) const {
        std::vector<std::string> names;
        for (const auto& skin : Suit(who, suit).skins) names.push_back(skin->serializedName());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WardrobeScreenTest, TheSuitTabListsTheDefaultSuitThenTheOwnedOnesInTheOrderWon) {
    // One state of the player and the tiles expected from it. The owned names are given in the
    // order won, which is the order the tiles must keep after the default suit.
    struct Case {
        const char* what;
        std::vector<std::string> owned;
        std::vector<std::string> isNew;
        std::vector<std::string> onOffer;  // suits of the running wardrobe offer
        const char* zevWears;
        std::optional<SkinCharName> select;
        std::vector<ShownTile> tiles;
    };
    // In the third case four of five names drop out: a suit of Zidudi, a word with no path, an
    // unknown suit and a hat. Only Surfer joins the default suit. The default suit is listed
    // without being owned in any of the cases.
    const std::vector<Case> cases{
        {"owns nothing", {}, {}, {}, "Default", std::nullopt, {{"Default", true, false}}},
        {"worn and new",
         {"Zev/Suits/Classic", "Zev/Suits/Bellhop"},
         {"Zev/Suits/Bellhop"},
         {},
         "Classic",
         std::nullopt,
         {{"Default", false, false}, {"Classic", true, false}, {"Bellhop", false, true}}},
        {"names that name no suit of Zev are left out",
         {"Zidudi/Suits/Casual", "junk", "Zev/Suits/Nope", "Zev/Hats/Default", "Zev/Suits/Surfer"},
         {},
         {},
         "Default",
         std::nullopt,
         {{"Default", true, false}, {"Surfer", false, false}}},
        {"suits on offer are not owned yet",
         {"Zev/Suits/Casual"},
         {},
         {"Flamenco", "Viking"},
         "Default",
         std::nullopt,
         {{"Default", true, false}, {"Casual", false, false}}},
        {"Zidudi's own suits",
         {"Zev/Suits/Classic", "Zidudi/Suits/Casual"},
         {"Zidudi/Suits/Casual"},
         {},
         "Classic",
         SkinCharName::Zidudi,
         {{"Default", true, false}, {"Casual", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player, so both lists are emptied first; otherwise suits of an
        // earlier case would show up as tiles.
        player->items.skins.RemoveAll();
        player->items.newSkins.RemoveAll();
        for (const auto& name : c.owned) Own(name);
        // Added directly, because the suits are already in the owned list and Own would add them
        // there a second time.
        for (const auto& name : c.isNew) player->items.newSkins.Add(name);
        player->wardrobeOffer.isActive = !c.onOffer.empty();
        player->wardrobeOffer.lastOfferSkinsName = c.onOffer;
        Dress(SkinCharName::Zev, c.zevWears);
        // Zidudi is dressed in each case too, so that the last one, which shows her tiles, has a
        // known worn suit.
        Dress(SkinCharName::Zidudi, "Default");

        WardrobeScreen& screen = Open(c.select);
        EXPECT_EQ(screen.activeChar(), c.select.value_or(SkinCharName::Zev));
        EXPECT_EQ(screen.tabView->curTabIdx(), WardrobeScreen::skinTabIdx);
        EXPECT_EQ(Tiles(screen), c.tiles);
        for (const TileWardrobeSuit* tile : screen.skinTab->suitTiles()) {
            // Each tile shows one of two buttons: the one to put the suit on, or the one to take
            // it off when it is worn.
            EXPECT_EQ(tile->selectBtn->gameObject().activeSelf(), !tile->isWorn()) << tile->suit()->name;
            EXPECT_EQ(tile->selectedBtn->gameObject().activeSelf(), tile->isWorn()) << tile->suit()->name;
        }
        Close(screen);
    }
}

TEST_F(WardrobeScreenTest, PuttingOnASuitDressesItSavesTheListOnceAndStrikesAPose) {
    Own("Zev/Suits/Classic");
    WardrobeScreen& screen = Open();
    ASSERT_NE(screen.zevSkeleton(), nullptr);
    EXPECT_EQ(screen.zevAnimator->GetCurrentAnim(), "idle");
    // The figure draws the character's composited look, which dressing rebuilds.
    EXPECT_NE(screen.zevSkeleton()->overriddenTexture(), nullptr);

    Tap(TileOf(screen, "Classic").selectBtn.Get());
    EXPECT_EQ(Worn(SkinCharName::Zev), SuitSkins(SkinCharName::Zev, "Classic"));
    // A suit has several skins, yet the list is saved by one command after the change and not by
    // one for each skin.
    EXPECT_EQ(commands->ran, std::vector<std::string>{"ZevSkinCommand"});
    // The saved names are compared without sorting them here, so they have to come out of the
    // player's data in sorted order already.
    std::vector<std::string> saved(player->skins.zevDressed.begin(), player->skins.zevDressed.end());
    EXPECT_EQ(saved, SuitSkins(SkinCharName::Zev, "Classic"));
    // The pose is drawn at random, so the test accepts any clip of the list and not a certain one.
    const auto& poses = screen.zevAnimator->posingAnims;
    EXPECT_NE(std::find(poses.begin(), poses.end(), screen.zevAnimator->GetCurrentAnim()), poses.end());
    EXPECT_TRUE(TileOf(screen, "Classic").isWorn());
    EXPECT_FALSE(TileOf(screen, "Default").isWorn());

    // The pose over, the figure idles again.
    pump.Advance(2.5f);
    EXPECT_EQ(screen.zevAnimator->GetCurrentAnim(), "idle");

    // Taking the worn suit off dresses the default suit and saves again.
    Tap(TileOf(screen, "Classic").selectedBtn.Get());
    EXPECT_EQ(Worn(SkinCharName::Zev), SuitSkins(SkinCharName::Zev, "Default"));
    EXPECT_EQ(commands->Count("ZevSkinCommand"), 2);
    EXPECT_TRUE(TileOf(screen, "Default").isWorn());

    // The default suit cannot be taken off.
    TileOf(screen, "Default").OnSelected();
    EXPECT_EQ(commands->Count("ZevSkinCommand"), 2);
    EXPECT_EQ(Worn(SkinCharName::Zev), SuitSkins(SkinCharName::Zev, "Default"));
}

TEST_F(WardrobeScreenTest, ZidudisSuitsAreSavedAsHersAndATapOnZevListsHis) {
    Own("Zidudi/Suits/Casual");
    Own("Zev/Suits/Classic");
    WardrobeScreen& screen = Open(SkinCharName::Zidudi);
    EXPECT_EQ(screen.activeChar(), SkinCharName::Zidudi);
    // The chosen character keeps its full colours and the other one is darkened by its own tint.
    // TintOf is asked here, while the colours drawn are checked at the end, after the change has
    // run.
    EXPECT_EQ(screen.TintOf(SkinCharName::Zidudi), Platform::Color::white());
    EXPECT_EQ(screen.TintOf(SkinCharName::Zev), screen.inactiveZevColorTint);

    Tap(TileOf(screen, "Casual").selectBtn.Get());
    EXPECT_EQ(commands->ran, std::vector<std::string>{"ZidudiSkinCommand"});
    std::vector<std::string> saved(player->skins.zidudiDressed.begin(), player->skins.zidudiDressed.end());
    EXPECT_EQ(saved, SuitSkins(SkinCharName::Zidudi, "Casual"));

    // The list of tile pointers is copied, so the comparison after the tap shows that the same
    // tiles still stand there and were not built anew.
    const auto before = screen.skinTab->suitTiles();
    Tap(screen.zidudiBtn.Get());  // already selected: nothing changes
    EXPECT_EQ(screen.skinTab->suitTiles(), before);

    Tap(screen.zevBtn.Get());
    EXPECT_EQ(screen.activeChar(), SkinCharName::Zev);
    // Both characters may have a suit of the same name, so the owner is checked as well as the
    // name.
    EXPECT_EQ(TileOf(screen, "Classic").suit()->charName, SkinCharName::Zev);
    // The colours change over charSwitchTime, so the figures are looked at only once that time has
    // passed.
    pump.Advance(WardrobeScreen::charSwitchTime + 0.1f);
    EXPECT_EQ(screen.zevSkeleton()->skeleton().color, Platform::Color::white());
    EXPECT_EQ(screen.zidudiSkeleton()->skeleton().color, screen.inactiveZidudiColorTint);
}

// Keeps the helpers of the screen tests but starts the player one level short of the suits.
class LockedWardrobeScreenTest : public WardrobeScreenTest {
protected:
    void SetUp() override {
        // Calls the grandparent's SetUp on purpose, skipping the step of WardrobeScreenTest that
        // moves the player to hotel 2, where the suits are open.
        WardrobeTest::SetUp();
        // The suits open at level 18, so 17 is the last level at which the tab is locked.
        player->progress.hotels.GetCurrentPlayerHotel().level = 17;
    }
};

TEST_F(LockedWardrobeScreenTest, BelowLevelEighteenTheSuitTabIsLockedAndATapTellsWhenItOpens) {
    Own("Zev/Suits/Classic");

    WardrobeScreen& screen = Open();
    EXPECT_FALSE(screen.skinsUnlocked());
    EXPECT_EQ(screen.tabView->curTabIdx(), WardrobeScreen::avatarTabIdx);
    EXPECT_FALSE(screen.tabView->TabButtons()[WardrobeScreen::skinTabIdx]->interactable());
    // A suit is owned, so the empty list comes from the lock and not from an empty wardrobe.
    EXPECT_TRUE(screen.skinTab->suitTiles().empty());

    auto* cover = screen.skinTabLockCover();
    ASSERT_NE(cover, nullptr);
    // The tab's own button is not interactable, so the tap goes to the button on the cover lying
    // over it.
    Tap(cover->GetComponent<Core::Components::Basic::Btn>());
    auto tooltips = Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>();
    ASSERT_EQ(tooltips.size(), 1u);
    // The space before the number is a non-breaking one, which keeps the number on the line of its
    // word; a plain space would fail the comparison.
    EXPECT_EQ(tooltips.front()->mainTxt->text, "Unlocks at level\u00a018");
    // It hangs under the tab, clear of the screen's title above the tabs.
    pump.Frames(2);
    // The corners are in world space, where y grows upwards. Hanging under the tab therefore means
    // that the top of the tooltip is no higher than the bottom of the tab, with 0.01 allowed for
    // rounding.
    Platform::Vector3 tab[4], body[4];
    static_cast<Platform::RectTransform&>(cover->transform()).GetWorldCorners(tab);
    ASSERT_TRUE(tooltips.front()->body);
    tooltips.front()->body->GetWorldCorners(body);
    EXPECT_LE(Platform::BoundsOfCorners(body).yMax(), Platform::BoundsOfCorners(tab).yMin() + 0.01f);
    // One second more than the tooltip's lifetime, after which it must have gone without a tap.
    pump.Advance(WardrobeScreen::lockTooltipSeconds + 1);
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::Tooltips::SimpleFlexibleTextTooltip>().empty());
    Close(screen);

    // Asked for a character (the first suit's lesson), it opens on the suits anyway.
    WardrobeScreen& asked = Open(SkinCharName::Zidudi);
    EXPECT_EQ(asked.tabView->curTabIdx(), WardrobeScreen::skinTabIdx);
}

TEST_F(WardrobeScreenTest, ClosingClearsTheNewMarksOfTheTabShownLast) {
    struct Case {
        const char* what;
        std::vector<int> switches;
        bool skinsCleared, avatarsCleared;
    };
    // In the second case the suits were on show first, but the avatars were shown last, so only
    // the avatar marks go. The third case returns to the suits and clears those alone.
    for (const Case& c : std::vector<Case>{{"the suits only", {}, true, false},
                                           {"to the avatars", {WardrobeScreen::avatarTabIdx}, false, true},
                                           {"and back", {WardrobeScreen::avatarTabIdx, WardrobeScreen::skinTabIdx}, true,
                                            false}}) {
        SCOPED_TRACE(c.what);
        Own("Zev/Suits/Bellhop", true);
        player->items.newAvatars.Add("avatar01");
        WardrobeScreen& screen = Open();
        // Both tabs bear a mark at the start, whichever of them is open, so showing a tab does not
        // clear its mark yet.
        EXPECT_TRUE(screen.skinNewPane->activeSelf());
        EXPECT_TRUE(screen.avatarNewPane->activeSelf());
        for (int tab : c.switches) screen.tabView->SwitchTo(tab);
        // The list is emptied here so that the check below sees just the commands run by closing.
        commands->ran.clear();
        Close(screen);
        EXPECT_EQ(commands->ran, std::vector<std::string>{"ClearNewSkinsAndAvatarsCommand"});
        EXPECT_EQ(player->items.newSkins.empty(), c.skinsCleared);
        EXPECT_EQ(player->items.newAvatars.empty(), c.avatarsCleared);
        // One of the two lists is still filled after each case and has to be emptied for the next.
        player->items.newSkins.RemoveAll();
        player->items.newAvatars.RemoveAll();
    }
}

TEST_F(WardrobeScreenTest, OnATallPhoneTheStageStandsAboveThePanelAndOnAWideScreenBesideIt) {
    WardrobeScreen& screen = Open();
    // Finds a part of the screen by its path and gives its bounds in world space, so that parts
    // with different parents can be compared. A wrong path is reported with its name.
    auto worldRect = [&screen](const std::string& path) {
        auto* object = screen.gameObject().transform().Find(path);
        EXPECT_NE(object, nullptr) << path;
        Platform::Vector3 corners[4];
        static_cast<Platform::RectTransform&>(*object).GetWorldCorners(corners);
        return Platform::BoundsOfCorners(corners);
    };
    const std::string stage = "SafeArea/Window/Stage", panel = "SafeArea/Window/Panel";
    // The tall size comes twice, so the layout is also checked on its way back from wide to tall
    // and not just when the screen opens.
    for (bool tall : {true, false, true}) {
        SCOPED_TRACE(tall ? "tall" : "wide");
        // Tall is 720 by 1560 and wide is 1280 by 720; the two frames that follow give the layout
        // time to settle.
        Platform::Screen::SetSize(tall ? 720 : 1280, tall ? 1560 : 720);
        pump.Frames(2);
        const Platform::Rect s = worldRect(stage), p = worldRect(panel);
        if (tall) {
            EXPECT_GE(s.yMin(), p.yMax());
        } else {
            EXPECT_LE(s.xMax(), p.xMin());
        }
        // Two empty rectangles could pass the checks above, so both parts must also have a width.
        EXPECT_TRUE(s.width > 0 && p.width > 0);
    }
}

TEST_F(WardrobeScreenTest, AnIdleClipIsNeverFollowedByItselfWhenThereIsAnother) {
    const auto* zev = catalogue->GetSkinChar(SkinCharName::Zev);
    auto& figure = *Platform::GameObject::Create("Figure");
    // The figure is built without the screen, which lets the test choose the clips and the draws
    // for the animator itself.
    auto* graphic = figure.AddComponent<Platform::SkeletonGraphic>(zev->skeletonDataAsset);
    auto* animator = figure.AddComponent<WardrobeCharAnimator>();
    animator->posingAnims = {"win"};

    // Draws that would repeat the clip playing are drawn again.
    std::vector<int> draws{0, 0, 0, 1, 1, 0};
    // Replaces the random draw by a fixed list of indexes into idleAnims. Begin takes the first 0
    // and plays "idle"; the next change skips 0 and 0 and takes 1; the last skips 1 and takes 0.
    // That uses up the six numbers exactly, and one more draw would read from an empty list.
    animator->pick = [&draws](int) {
        const int next = draws.front();
        draws.erase(draws.begin());
        return next;
    };
    animator->idleAnims = {"idle", "idle_keep_l"};
    animator->Begin(*graphic);
    EXPECT_EQ(animator->GetCurrentAnim(), "idle");
    animator->SetRandomIdlePose();
    EXPECT_EQ(animator->GetCurrentAnim(), "idle_keep_l") << "two draws of the clip playing were skipped";
    animator->SetRandomIdlePose();
    EXPECT_EQ(animator->GetCurrentAnim(), "idle");

    // With one idle clip it plays again.
    animator->pick = nullptr;
    // With a single clip a draw can give nothing else, so redrawing until the clip differs would
    // never end; the repeat has to be allowed.
    animator->idleAnims = {"idle"};
    animator->SetRandomIdlePose();
    EXPECT_EQ(animator->GetCurrentAnim(), "idle");

    // The idle timer never cuts a pose.
    animator->PlayPosingAnim();
    pump.Advance(0.3f);
    EXPECT_EQ(animator->GetCurrentAnim(), "win");

    EXPECT_TRUE(animator->Validate().empty());
    // Two mistakes are made at once, and both must be reported: a clip the skeleton does not have,
    // and an empty list of poses. Each gives one line, with the unknown clip first.
    animator->posingAnims = {};
    animator->idleAnims = {"idle", "moonwalk"};
    EXPECT_EQ(animator->Validate(), (std::vector<std::string>{"Animation moonwalk not found in Zev", "No posingAnims]"}));
}

// Grants the developer rights that the section asks for; installed in the app before the screen
// opens.
class Admin final : public Core::AppModule::AdmRights {
public:
    bool isAdm() const override { return true; }
};

TEST_F(WardrobeScreenTest, TheDeveloperSectionGivesAndTakesSuitsAsCommandsAndTheTilesFollow) {
    Platform::ScriptedGui gui;
    // The scripted backend keeps what is drawn as text and lets the test press a control by its
    // label. It is a local object, so the backend is set back to null at the end, before the
    // object goes.
    Platform::Gui::SetBackend(&gui);
    app->admRights = std::make_shared<Admin>();
    Own("Zev/Suits/Classic");
    WardrobeScreen& screen = Open();
    ASSERT_NE(screen.admPane(), nullptr);
    screen.admPane()->SetExpanded(true);
    pump.Frames(1);
    EXPECT_TRUE(gui.Drew("checkbox Zev/Suits/Classic on"));
    EXPECT_TRUE(gui.Drew("checkbox new##Zev/Suits/Classic off"));
    EXPECT_TRUE(gui.Drew("checkbox Zev/Suits/Bellhop off"));
    EXPECT_FALSE(gui.Drew("checkbox new##Zev/Suits/Bellhop off")) << "only an owned suit can be new";
    // The default suit belongs to the character anyway, so the section does not offer it.
    EXPECT_FALSE(gui.Drew("checkbox Zev/Suits/Default off"));

    // Giving a suit also marks it as new, and its tile joins the end of the list without the
    // screen being opened again.
    gui.Press("Zev/Suits/Bellhop");
    pump.Frames(1);
    EXPECT_TRUE(player->items.skins.Contains("Zev/Suits/Bellhop"));
    EXPECT_TRUE(player->items.newSkins.Contains("Zev/Suits/Bellhop"));
    EXPECT_EQ(Tiles(screen).back(), (ShownTile{"Bellhop", false, true}));
    gui.Press("Zev/Suits/Classic");
    pump.Frames(1);
    EXPECT_FALSE(player->items.skins.Contains("Zev/Suits/Classic"));
    // Each press ran one command, so two presses make two.
    EXPECT_EQ(commands->Count("AdmAnyActionCommand"), 2);
    // Classic is gone and Bellhop has come, which leaves two tiles with the default suit.
    EXPECT_EQ(Tiles(screen).size(), 2u);
    Platform::Gui::SetBackend(nullptr);
}

}  // namespace
