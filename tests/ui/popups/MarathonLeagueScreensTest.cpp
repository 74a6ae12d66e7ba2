// The marathon's league screens: the about-leagues strip for each league and league
// count, the league-change popup for each kind of change, and the main popup's league
// badge, info button and the lesson's action opening them over it; the leaderboard's
// backgrounds of the leagues its zones lead to, the own row's pinned copies, and its walk
// up after a won level.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "common/TutorialIds.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/marathon/IdleMarathonCtl.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"
#include "ui/popups/marathon/MarathonBgLeague.h"
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"
#include "ui/popups/marathon/MarathonLeagueItems.h"
#include "ui/popups/marathon/MarathonLeagueTile.h"
#include "ui/popups/marathon/MarathonLeaderboard.h"
#include "ui/popups/marathon/MarathonMainPopup.h"
#include "ui/popups/marathon/MarathonPlayerRow.h"
#include "ui/popups/marathon/MarathonTutorialLeagueScreen.h"

namespace {

namespace Marathon = Core::AppModule::Happenings::Marathon;
using Model::Happenings::MarathonTarget;
using View::Popups::Marathon::MarathonAboutLeaguesScreen;
using View::Popups::Marathon::MarathonLeagueChangePopup;
using View::Popups::Marathon::MarathonMainPopup;
using View::Popups::Marathon::MarathonTutorialLeagueScreen;

// A marathon of three leagues, the player in the second.
class ThreeLeagues final : public Marathon::IdleMarathonCtl {
public:
    // Builds a running marathon in memory: three numbered leagues in one happening, with league 2
    // stored as the player's.
    ThreeLeagues() {
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->id = 77;
        meta->tpe = Model::Happenings::HappeningType::marathon;
        Model::Happenings::HappeningMetaMarathon section;
        for (int32_t n = 1; n <= 3; ++n) {
            Model::Happenings::League league;
            league.num = n;
            section.leagues.push_back(league);
        }
        // The section is copied into the meta here, so its leagues have to be filled in before
        // this line.
        meta->marathon = section;
        running = Model::Happenings::ActiveHappening{
            meta, std::make_shared<Model::Players::SubStates::PlayerHappening>(77, Core::Utils::ServerTime::GetUtcNow())};
        persistent.leagueNum = 2;
    }
};

// A group of `count` in league `num`, promoting places 1 to `up`, dropping from `down`.
class ZonedLeague : public Marathon::IdleMarathonCtl {
public:
    // Passing nullopt for `up` or `down` leaves that zone out. The happening lists a single
    // league, whatever its number, and `me` names the row that counts as the player's own.
    ZonedLeague(int32_t num, std::optional<int32_t> up, std::optional<int32_t> down, int32_t count,
                const std::string& me = "u0")
        : IdleMarathonCtl(me) {
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->id = 78;
        meta->tpe = Model::Happenings::HappeningType::marathon;
        Model::Happenings::League league;
        league.num = num;
        league.placeUp = up;
        league.placeDown = down;
        meta->marathon = Model::Happenings::HappeningMetaMarathon{};
        meta->marathon->leagues = {league};
        running = Model::Happenings::ActiveHappening{
            meta, std::make_shared<Model::Players::SubStates::PlayerHappening>(78, Core::Utils::ServerTime::GetUtcNow())};
        std::vector<Marathon::MarathonTable::Row> rows;
        for (int32_t i = 0; i < count; ++i) {
            Marathon::MarathonTable::Row row;
            row.userId = "u" + std::to_string(i);
            row.nick = "Player " + std::to_string(i);
            // Scores fall by 10 per row, so there are no ties and the index gives the order: u20
            // has 1000 - 200 = 800 and stands at place 21.
            row.score = 1000 - i * 10;
            rows.push_back(row);
        }
        // Stays at 1000 unless `me` is among the rows. The table takes the own score beside the
        // rows, so the two must agree.
        int32_t myScore = 1000;
        for (const auto& row : rows)
            if (row.userId == me) myScore = row.score;
        board.UpdateRows(rows, myScore);
        persistent.leagueNum = num;
    }
};

// u20 of a league of 40 (1000, 990, ... 610), seen at its 800 before a won level took it
// to 905: its row stands at place 21 and goes to place 11.
class WonLevel final : public ZonedLeague {
public:
    // The new score of 905 fits between u9 with 910 and u10 with 900, hence index 10. After this
    // call the table still keeps the row at index 20 and names 10 as its new index, and that
    // difference is what the popup animates.
    WonLevel() : ZonedLeague(2, std::nullopt, std::nullopt, 40, "u20") { board.UpdateScoreAndResortRows(905, false); }
    // The score last shown to the player is kept in a plain field, so the test can set where the
    // count-up starts and read what the popup stores at the end.
    int32_t mainVisualScore() const override { return seen; }
    void SetMainVisualScore(int32_t score) override { seen = score; }
    // Equal to u20's score before the won level, as the base class gives it out.
    int32_t seen = 800;
};

class MarathonLeagueScreensTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        ::View::Popups::RegisterSystemPopups();
        // A fixed screen size is set before any popup is made, so that what is in view does not
        // depend on an earlier test.
        Platform::Screen::SetSize(1280, 720);
    }

    // A missing part counts as not shown. The part's own flag is read, so a hidden parent makes no
    // difference.
    static bool Shown(const Platform::Component* part) { return part && part->gameObject().activeSelf(); }
    // Tests compare the text's key, not its translation, so they hold in any language; a missing
    // text gives an empty key.
    static std::string Key(const Platform::Text* text) { return text ? text->key : std::string(); }

    // "tiles shown / tile marked as the player's / arrows shown", e.g. "11100/01000/1100".
    static std::string Strip(const MarathonAboutLeaguesScreen& screen) {
        std::string tiles, mine, arrows;
        for (const auto& tile : screen.leagueTiles) {
            tiles += Shown(tile.Get()) ? '1' : '0';
            // The tile's own visibility is tested first: a mark inside a hidden tile does not
            // count, and a missing tile is not followed.
            mine += Shown(tile.Get()) && Shown(tile->activeYourLeagueTxt.Get()) ? '1' : '0';
        }
        for (const auto& arrow : screen.leagueArrows) arrows += arrow && arrow->activeSelf() ? '1' : '0';
        return tiles + "/" + mine + "/" + arrows;
    }
};

TEST_F(MarathonLeagueScreensTest, TheStripShowsTheLeaguesThereAreWithThePlayersOwnMarked) {
    struct Case {
        int32_t league, count;
        const char* strip;
    };
    // There is one arrow fewer than leagues, since an arrow stands between two tiles. A player's
    // league beyond the count, 4 of 3, marks no tile, and a single league is not marked even as
    // the player's second.
    for (const Case& c : {Case{1, 5, "11111/10000/1111"}, Case{4, 5, "11111/00010/1111"}, Case{5, 5, "11111/00001/1111"},
                          Case{1, 3, "11100/10000/1100"}, Case{4, 3, "11100/00000/1100"}, Case{2, 1, "10000/00000/0000"}}) {
        auto& screen = Core::UI::Templates::Create<MarathonAboutLeaguesScreen>();
        screen.Init(c.league, c.count);
        screen.StartTask();
        pump.Frames(3);
        EXPECT_EQ(Strip(screen), c.strip) << "league " << c.league << " of " << c.count;
        const auto& first = *screen.leagueTiles[0];
        // A tile has one title for its active look and one for its inactive look, so the key is
        // read from whichever is showing.
        EXPECT_EQ(Key(Shown(first.activeTitleTxt.Get()) ? first.activeTitleTxt.Get() : first.inactiveTitleTxt.Get()),
                  "Marathon.league.1");
        pump.Advance(2);
        // The tap comes after some time on screen, and the closing gets time of its own, so the
        // next case starts without this screen.
        screen.selfBtn->Press();
        pump.Advance(1);
    }
    auto& screen = Core::UI::Templates::Create<MarathonAboutLeaguesScreen>();
    // This screen is never started: the titles, the mark and the badge sizes must all be in place
    // after Init() alone.
    screen.Init(3, 5);
    EXPECT_EQ(Key(screen.titleTxt.Get()), "MarathonAboutLeaguesScreen.title");
    EXPECT_EQ(Key(screen.tapToContinueTxt.Get()), "Universal.tapToContinue");
    EXPECT_EQ(Key(screen.leagueTiles[2]->activeTitleTxt.Get()), "Marathon.league.3");
    EXPECT_EQ(Key(screen.leagueTiles[2]->activeYourLeagueTxt.Get()), "MarathonAboutLeaguesScreen.yourLeague");
    // The player's own league, third and so index 2, has its badge enlarged to 1.3; its neighbour
    // keeps the normal size.
    EXPECT_FLOAT_EQ(screen.leagueTiles[2]->leaguesBadge->transform().localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(screen.leagueTiles[1]->leaguesBadge->transform().localScale().x, 1.0f);
}

TEST_F(MarathonLeagueScreensTest, TheLeagueChangeShowsItsKindsPaneFlagAndCrown) {
    using Type = MarathonLeagueChangePopup::Type;
    struct Case {
        int32_t league;
        Type type;
        const char* kind;
        bool up, down, crown;
    };
    // A king uses the same pane as a promotion and differs by the crown and by its text keys. The
    // demotion has a pane of its own.
    for (const Case& c : {Case{3, Type::promotion, "promotion", true, false, false},
                          Case{1, Type::demotion, "demotion", false, true, false},
                          Case{5, Type::king, "king", true, false, true}}) {
        auto& popup = MarathonLeagueChangePopup::Create();
        popup.Init(c.league, c.type);
        EXPECT_EQ(Key(popup.titleTxt.Get()), std::string("MarathonLeagueChangePopup.") + c.kind + ".title");
        EXPECT_EQ(Key(popup.descriptionTxt.Get()), std::string("MarathonLeagueChangePopup.") + c.kind + ".description");
        EXPECT_EQ(Key(popup.leagueNameTxt.Get()), "Marathon.league." + std::to_string(c.league));
        EXPECT_EQ(popup.promotionOrKingPane->activeSelf(), c.up) << c.kind;
        EXPECT_EQ(popup.demotionPane->activeSelf(), c.down) << c.kind;
        EXPECT_EQ(popup.crown->activeSelf(), c.crown) << c.kind;
        const auto& flags = popup.flags->leagueItems;
        // Flags are stored from index 0 and leagues count from 1, so league 3 lights flag 2 and no
        // other.
        for (size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(flags[i]->activeSelf(), static_cast<int32_t>(i) + 1 == c.league);
        EXPECT_EQ(Key(popup.mainBtn->buttonText.Get()), "Universal.continue");
        popup.flags->SelectLeague(0);
        for (const auto& flag : flags) EXPECT_FALSE(flag->activeSelf()) << "no league, no flag";
        // The popup was initialised but never started, so it is destroyed directly instead of
        // being closed, and one frame is run after it.
        Platform::GameObject::Destroy(&popup.gameObject());
        pump.Frames(1);
    }
    auto& popup = MarathonLeagueChangePopup::Create();
    // Wrong input is refused with an exception instead of an empty popup: league 6 here, and below
    // a number cast to a kind that does not exist.
    EXPECT_THROW(popup.Init(6, Type::promotion), std::exception);
    EXPECT_THROW(popup.Init(2, static_cast<Type>(7)), std::out_of_range);
}

// The badge, the info button and the tutorial event are tried in turn on one main popup. Each
// screen is closed before the next step, because the checks count the open screens and one left
// over would spoil them.
TEST_F(MarathonLeagueScreensTest, TheMainPopupsBadgeInfoButtonAndTheLessonsActionOpenTheLeagueScreensOverIt) {
    ThreeLeagues marathon;
    auto& popup = MarathonMainPopup::Create(MarathonTarget::likes);
    popup.Init(app, marathon);
    popup.StartTask();
    pump.Advance(1);
    ASSERT_TRUE(popup.leagueStickBtn && popup.infoBtn);
    // Index 1 is league 2, the league ThreeLeagues stores for the player; the crown stays off for
    // it.
    EXPECT_TRUE(popup.leagueStickFlag->leagueItems[1]->activeSelf());
    EXPECT_FALSE(popup.leagueStickCrown->activeSelf());

    popup.leagueStickBtn->Press();
    pump.Frames(3);
    auto about = Open<MarathonAboutLeaguesScreen>();
    ASSERT_EQ(about.size(), 1u);
    EXPECT_EQ(Strip(*about.front()), "11100/01000/1100") << "three leagues, the player in the second";
    pump.Advance(2);
    about.front()->selfBtn->Press();
    pump.Advance(1);
    EXPECT_TRUE(Open<MarathonAboutLeaguesScreen>().empty());
    EXPECT_FALSE(popup.IsFinishingOrFinished()) << "the popup comes back";

    popup.infoBtn->Press();
    pump.Frames(3);
    auto explained = Open<MarathonTutorialLeagueScreen>();
    ASSERT_EQ(explained.size(), 1u);
    EXPECT_EQ(Key(explained.front()->step3Txt.Get()), "MarathonTutorialLeagueScreen.step3");
    pump.Advance(2.5f);
    explained.front()->selfBtn->Press();
    pump.Advance(1);
    EXPECT_TRUE(Open<MarathonTutorialLeagueScreen>().empty());

    // The event is fired globally, as a lesson would do it, and the open main popup answers by
    // showing the same screen as the badge.
    Model::GameEvents::Events::TutorialActionEvent::Fire(
        Core::AppModule::Tutorial::TutorialActionId::openMarathonAboutLeaguesScreen);
    pump.Frames(3);
    EXPECT_EQ(Open<MarathonAboutLeaguesScreen>().size(), 1u) << "the lesson presses the badge";
    pump.Advance(2);
    Open<MarathonAboutLeaguesScreen>().front()->selfBtn->Press();
    pump.Advance(1);

    // The popup works on this very marathon, so changing its state now affects the next press. The
    // same button opened the screen earlier, which shows that the missing connection is what stops
    // it.
    marathon.loading = Marathon::LoadingState::noInternet;
    popup.leagueStickBtn->Press();
    pump.Frames(3);
    EXPECT_TRUE(Open<MarathonAboutLeaguesScreen>().empty()) << "offline the badge opens nothing";
}

// The promotion zone stands on the next league's background, the drop zone on the one
// below's, each labelled in its gap, made as it comes into view and hidden out of it.
TEST_F(MarathonLeagueScreensTest, TheLeaderboardsZonesStandOnTheBackgroundsOfTheLeaguesTheyLeadTo) {
    // A copy of what one background looks like at a given moment, so that checks do not depend on
    // later scrolling. The top is measured downwards from the start of the content.
    struct Background {
        std::string name;
        bool shown = false, up = false;
        std::string label;
        float top = 0, height = 0;
    };
    auto backgrounds = [](const MarathonMainPopup& popup) {
        std::vector<Background> found;
        // The argument true includes inactive objects, so a background that was made and then
        // hidden is still found and reported as not shown.
        for (auto* bg : popup.content->gameObject().GetComponentsInChildren<View::Popups::Marathon::MarathonBgLeague>(true)) {
            const auto* rect = bg->gameObject().GetComponent<Platform::RectTransform>();
            // A background carries both an upper and a lower pane; the active one tells which zone
            // it serves and which label to read.
            const bool up = bg->upPane->activeSelf();
            found.push_back({bg->gameObject().name(), bg->gameObject().activeSelf(), up, (up ? bg->upTxt : bg->downTxt)->key,
                             -rect->anchoredPosition().y, rect->sizeDelta().y});
        }
        return found;
    };
    {
        // Twelve rows in league 3: places 1 to 3 go up and places 10 to 12 go down, so both zones
        // are three rows, 366, high.
        ZonedLeague marathon(3, 3, 10, 12);
        auto& popup = MarathonMainPopup::Create(MarathonTarget::likes);
        popup.Init(app, marathon);
        popup.StartTask();
        pump.Advance(1);
        popup.scrollRect->SetVerticalNormalizedPosition(1);
        pump.Frames(2);
        auto top = backgrounds(popup);
        ASSERT_FALSE(top.empty());
        EXPECT_EQ(top.front().name, "BgLeague_blue(Clone)") << "the league above the third";
        EXPECT_TRUE(top.front().shown && top.front().up);
        EXPECT_EQ(top.front().label, "MarathonMainPopup.leagueIncrease");
        EXPECT_FLOAT_EQ(top.front().top, 0);
        EXPECT_FLOAT_EQ(top.front().height, 3 * 122);
        // Siblings are drawn in order, so the first child of the content lies behind the rows that
        // follow it.
        EXPECT_TRUE(popup.content->transform().GetChild(0)->gameObject().name().starts_with("BgLeague_")) << "behind every row";

        // At the bottom the drop zone's background joins the first one, which still exists but is
        // hidden.
        popup.scrollRect->SetVerticalNormalizedPosition(0);
        pump.Frames(2);
        auto bottom = backgrounds(popup);
        ASSERT_EQ(bottom.size(), 2u);
        // The two are told apart by their zone, since their order among the children is not part
        // of what is tested.
        const auto& down = bottom.front().up ? bottom.back() : bottom.front();
        const auto& up = bottom.front().up ? bottom.front() : bottom.back();
        EXPECT_EQ(down.name, "BgLeague_orange(Clone)") << "the league below the third";
        EXPECT_TRUE(down.shown);
        EXPECT_EQ(down.label, "MarathonMainPopup.leagueDecrease");
        // Nine rows and two gaps of 80 make 1258. With the zone's 366 that reaches 1624, the full
        // height of twelve rows with both gaps.
        EXPECT_FLOAT_EQ(down.top, 9 * 122 + 160) << "the first dropped row, after both gaps";
        EXPECT_FLOAT_EQ(down.height, 3 * 122);
        EXPECT_FALSE(up.shown) << "scrolled out of view";
        // The marathon is local to this block and the popup works on it, so the popup is closed
        // and given time to go before the block ends.
        popup.HideAndClose();
        pump.Advance(1);
    }
    {
        // The lowest league promotes places 1 and 2 and drops nobody. Its upper zone leads to
        // league 2, the league below the third, so the same orange background is expected as in
        // the block before.
        ZonedLeague marathon(1, 2, std::nullopt, 6);
        auto& popup = MarathonMainPopup::Create(MarathonTarget::likes);
        popup.Init(app, marathon);
        popup.StartTask();
        pump.Advance(1);
        auto found = backgrounds(popup);
        ASSERT_EQ(found.size(), 1u) << "no drop zone: one background";
        EXPECT_EQ(found.front().name, "BgLeague_orange(Clone)");
        popup.HideAndClose();
        pump.Advance(1);
    }
}

// The own row scrolled above the view is pinned to the top edge (its table row hidden),
// below it to the bottom edge; in view neither copy shows.
TEST_F(MarathonLeagueScreensTest, TheOwnRowOutOfViewIsPinnedToTheEdgeItLeftBy) {
    // Forty rows are far more than the view holds, and u20 stands in the middle, so its row is out
    // of view from either end.
    ZonedLeague marathon(2, std::nullopt, std::nullopt, 40, "u20");
    auto& popup = MarathonMainPopup::Create(MarathonTarget::likes);
    popup.Init(app, marathon);
    popup.StartTask();
    pump.Advance(4);
    // Indexes start at 0, so index 20 is the place 21 that the pinned copy must show.
    ASSERT_EQ(marathon.table().myIdx(), std::optional<int32_t>(20));
    // Searches the scrolled content alone, so the pinned copies, which sit in their own
    // containers, are not mistaken for the table's row. It gives null when the content holds no
    // such row.
    auto ownTableRow = [&]() -> Platform::GameObject* {
        for (auto* row : popup.content->gameObject().GetComponentsInChildren<View::Popups::Marathon::MarathonPlayerRow>(true))
            if (row->gameObject().name() == "PlayerRow:u20") return &row->gameObject();
        return nullptr;
    };
    struct Case {
        float position;
        bool top, bottom, tableRowShown;
    };
    // Position 1 is the top of the table: the own row is further down, so the copy sits at the
    // bottom edge, and the other way round at 0. The value -1 is no scroll position but asks for
    // ScrollToSelf().
    for (const Case& c : {Case{1, false, true, false}, Case{0, true, false, false}, Case{-1, false, false, true}}) {
        if (c.position >= 0) popup.scrollRect->SetVerticalNormalizedPosition(c.position);
        else popup.leaderboard()->ScrollToSelf();
        pump.Frames(2);
        const std::string what = "scrolled to " + std::to_string(c.position);
        EXPECT_EQ(popup.topStickyPlayerContainer->activeSelf(), c.top) << what;
        EXPECT_EQ(popup.bottomStickyPlayerContainer->activeSelf(), c.bottom) << what;
        if (c.top || c.bottom) {
            auto* container = c.top ? popup.topStickyPlayerContainer.Get() : popup.bottomStickyPlayerContainer.Get();
            auto rows = container->GetComponentsInChildren<View::Popups::Marathon::MarathonPlayerRow>(true);
            // Exactly one copy per container: scrolling back and forth must not add more.
            ASSERT_EQ(rows.size(), 1u) << what;
            EXPECT_EQ(rows.front()->placeNumTxt->text, "21") << what;
        }
        // Out of view the table's row may be hidden or not exist at all, and both are accepted.
        // When it should be in view, a missing row fails the case.
        if (auto* row = ownTableRow()) EXPECT_EQ(row->activeSelf(), c.tableRowShown) << what;
        else EXPECT_FALSE(c.tableRowShown) << what << ": the own row is in view";
    }
    popup.HideAndClose();
    pump.Advance(1);
}

// The popup is drawn from its opening on: the own row stands at its old place with the
// score the player saw, then walks up while its score counts up to the won level's.
TEST_F(MarathonLeagueScreensTest, TheOwnRowWalksUpAfterAWonLevelCountingFromTheScoreSeen) {
    WonLevel marathon;
    // The player gets the same id as the marathon's own row, so both point at u20.
    player().userId = "u20";
    // The starting state of the walk: the row is still at index 20, and its goal is index 10.
    ASSERT_EQ(marathon.table().myIdx(), std::optional<int32_t>(20));
    ASSERT_EQ(marathon.table().myNewIdx(), 10);
    auto& popup = MarathonMainPopup::Create(MarathonTarget::likes);
    popup.Init(app, marathon);
    popup.StartTask();
    // "place score" of each own row shown: the table's and its pinned copies.
    auto ownRows = [&] {
        std::vector<std::string> shown;
        for (auto* row : popup.gameObject().GetComponentsInChildren<View::Popups::Marathon::MarathonPlayerRow>(true))
            if (row->gameObject().name() == "PlayerRow:u20" && row->gameObject().activeInHierarchy())
                shown.push_back(row->placeNumTxt->text + " " + row->scoreTxt->text);
        return shown;
    };
    // After a single frame the old place and the seen score must already be drawn, not the new
    // 905.
    pump.Frames(1);
    EXPECT_EQ(ownRows(), std::vector<std::string>{"21 800"});
    // Leaves enough time for the ten places from 21 to 11 and for the score's count from 800 to
    // 905.
    pump.Advance(6);
    EXPECT_EQ(marathon.table().myIdx(), std::optional<int32_t>(10));
    // The popup has stored the new score as seen, which is the value mainVisualScore() returns
    // from now on.
    EXPECT_EQ(marathon.seen, 905);
    EXPECT_EQ(ownRows(), std::vector<std::string>{"11 905"});
    popup.HideAndClose();
    pump.Advance(1);
}

}  // namespace
