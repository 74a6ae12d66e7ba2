// The marathon's league screens: the about-leagues strip for each league and league
// count, the league-change popup for each kind of change, and the main popup's league
// badge, info button and the lesson's action opening them over it.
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
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"
#include "ui/popups/marathon/MarathonLeagueItems.h"
#include "ui/popups/marathon/MarathonLeagueTile.h"
#include "ui/popups/marathon/MarathonMainPopup.h"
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
        meta->marathon = section;
        running = Model::Happenings::ActiveHappening{
            meta, std::make_shared<Model::Players::SubStates::PlayerHappening>(77, Core::Utils::ServerTime::GetUtcNow())};
        persistent.leagueNum = 2;
    }
};

class MarathonLeagueScreensTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        ::View::Popups::RegisterSystemPopups();
        Platform::Screen::SetSize(1280, 720);
    }

    static bool Shown(const Platform::Component* part) { return part && part->gameObject().activeSelf(); }
    static std::string Key(const Platform::Text* text) { return text ? text->key : std::string(); }

    // "tiles shown / tile marked as the player's / arrows shown", e.g. "11100/01000/1100".
    static std::string Strip(const MarathonAboutLeaguesScreen& screen) {
        std::string tiles, mine, arrows;
        for (const auto& tile : screen.leagueTiles) {
            tiles += Shown(tile.Get()) ? '1' : '0';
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
    for (const Case& c : {Case{1, 5, "11111/10000/1111"}, Case{4, 5, "11111/00010/1111"}, Case{5, 5, "11111/00001/1111"},
                          Case{1, 3, "11100/10000/1100"}, Case{4, 3, "11100/00000/1100"}, Case{2, 1, "10000/00000/0000"}}) {
        auto& screen = Core::UI::Templates::Create<MarathonAboutLeaguesScreen>();
        screen.Init(c.league, c.count);
        screen.StartTask();
        pump.Frames(3);
        EXPECT_EQ(Strip(screen), c.strip) << "league " << c.league << " of " << c.count;
        const auto& first = *screen.leagueTiles[0];
        EXPECT_EQ(Key(Shown(first.activeTitleTxt.Get()) ? first.activeTitleTxt.Get() : first.inactiveTitleTxt.Get()),
                  "Marathon.league.1");
        pump.Advance(2);
        screen.selfBtn->Press();
        pump.Advance(1);
    }
    auto& screen = Core::UI::Templates::Create<MarathonAboutLeaguesScreen>();
    screen.Init(3, 5);
    EXPECT_EQ(Key(screen.titleTxt.Get()), "MarathonAboutLeaguesScreen.title");
    EXPECT_EQ(Key(screen.tapToContinueTxt.Get()), "Universal.tapToContinue");
    EXPECT_EQ(Key(screen.leagueTiles[2]->activeTitleTxt.Get()), "Marathon.league.3");
    EXPECT_EQ(Key(screen.leagueTiles[2]->activeYourLeagueTxt.Get()), "MarathonAboutLeaguesScreen.yourLeague");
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
        for (size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(flags[i]->activeSelf(), static_cast<int32_t>(i) + 1 == c.league);
        EXPECT_EQ(Key(popup.mainBtn->buttonText.Get()), "Universal.continue");
        popup.flags->SelectLeague(0);
        for (const auto& flag : flags) EXPECT_FALSE(flag->activeSelf()) << "no league, no flag";
        Platform::GameObject::Destroy(&popup.gameObject());
        pump.Frames(1);
    }
    auto& popup = MarathonLeagueChangePopup::Create();
    EXPECT_THROW(popup.Init(6, Type::promotion), std::exception);
    EXPECT_THROW(popup.Init(2, static_cast<Type>(7)), std::out_of_range);
}

TEST_F(MarathonLeagueScreensTest, TheMainPopupsBadgeInfoButtonAndTheLessonsActionOpenTheLeagueScreensOverIt) {
    ThreeLeagues marathon;
    auto& popup = MarathonMainPopup::Create(MarathonTarget::likes);
    popup.Init(app, marathon);
    popup.StartTask();
    pump.Advance(1);
    ASSERT_TRUE(popup.leagueStickBtn && popup.infoBtn);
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

    Model::GameEvents::Events::TutorialActionEvent::Fire(
        Core::AppModule::Tutorial::TutorialActionId::openMarathonAboutLeaguesScreen);
    pump.Frames(3);
    EXPECT_EQ(Open<MarathonAboutLeaguesScreen>().size(), 1u) << "the lesson presses the badge";
    pump.Advance(2);
    Open<MarathonAboutLeaguesScreen>().front()->selfBtn->Press();
    pump.Advance(1);

    marathon.loading = Marathon::LoadingState::noInternet;
    popup.leagueStickBtn->Press();
    pump.Frames(3);
    EXPECT_TRUE(Open<MarathonAboutLeaguesScreen>().empty()) << "offline the badge opens nothing";
}

}  // namespace
