// The admin panel on the player's road: the hotel view and the window's key open it
// for a player with the developer's rights only; its tabs are driven through the
// scripted GUI by label path, their changes run as commands and reach the player file,
// and the panel keeps its tab in its state file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "AdmAppFixture.h"
#include "admin/AdmPopup.h"
#include "admin/AdmPopupState.h"
#include "admin/tabs/AdmTutorialTab.h"
#include "admin/tabs/FakeHappenings.h"
#include "admin/tabs/StartLevelPreset.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/player/PlayerProgressSync.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "data/tables/BankSlots/ShopInApps.h"
#include "foundation/core/platform/Platform.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/abtest/AbTestModule.h"
#include "services/analytics/GameStatsModule.h"
#include "services/analytics/StatisticsModule.h"
#include "data/tables/Products/InAppProducts.h"
#include "services/ads/AdsService.h"
#include "services/ads/FakeAdsProvider.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/SdkManager.h"
#include "services/purchasing/PayController.h"
#include "common/InAppProduct.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "data/tables/UpgradeList.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "scene/hotels/HotelObj.h"
#include "events/HappeningModule.h"
#include "events/goldkitty/GoldKittyCtl.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "foundation/core/files/OneBooleanFile.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsShell.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/scenario/Scenario.h"
#include "platform/Log.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/sync/HttpClient.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "platform/ui/Text.h"
#include "platform/input/KeyPresses.h"
#include "platform/camera/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "scene/HotelSceneLoader.h"
#include "foundation/core/Singletons.h"
#include "services/appupdate/AndroidUpdateManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/NotificationModule.h"
#include "shell/AdmModule.h"
#include "shell/AppLifetimeScope.h"
#include "shell/main/AdmPanelOpener.h"
#include "shell/main/MainImpl.h"
#include "support/TestTemplates.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/AppRestartPopup.h"
#include "ui/popups/AppUpdatePopup.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/screens/gift/GiftScreen.h"
#include "ui/screens/wardrobe/WardrobePromoScreen.h"
#include "ui/popups/marathon/MarathonAboutLeaguesScreen.h"
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"
#include "ui/screens/test/TestScreens.h"
#include "ui/screens/adm/AdmItemTestPane.h"
#include "ui/screens/adm/AdmSkinsTestPane.h"
#include "ui/framework/text/TextField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/scene/RectTransform.h"
#include "level/planning/model/ItemLists.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/HotelViewScreen.h"

namespace {

using Core::AppModule::Routines::AppRoutinesContext;
using Model::Players::PlayerItemId;

// A running gold kitty as the live-events tab sees it: its score item and the icon's
// shown score.
class RunningKitty final : public Core::AppModule::Happenings::GoldKitty::GoldKittyCtl {
public:
    explicit RunningKitty(Model::Players::Player& player) : player(player) {}
    // Holds a value from the start, so ah() reports a running event for as long as the routines
    // hand this kitty out.
    std::optional<Model::Happenings::ActiveHappening> running = Model::Happenings::ActiveHappening{};
    int32_t visual = 0;
    Model::Players::Player& player;
    const std::optional<Model::Happenings::ActiveHappening>& ah() const override { return running; }
    Core::AppModule::Happenings::GoldKitty::State state() const override {
        return Core::AppModule::Happenings::GoldKitty::State::accumulate;
    }
    bool canBeBought() const override { return false; }
    bool isIconBtnVisible() const override { return true; }
    int32_t minGoal() const override { return 60; }
    int32_t maxGoal() const override { return 110; }
    std::optional<std::string> productId() const override { return std::nullopt; }
    PlayerItemId scoreItem() const override { return PlayerItemId::piggyScore3; }
    // The real score is read from the player's items on each call, while the shown score is a
    // field of this class. The test can therefore change either one and see that the other has not
    // moved.
    int32_t currentScoreAmount() const override { return player.items.GetAmount(PlayerItemId::piggyScore3); }
    int32_t visualScoreAmount() const override { return visual; }
    void SetVisualScoreAmount(int32_t amount) override { visual = amount; }
    Platform::Task<void> RunRoutineUpdate() override { return Platform::CompletedTask(); }
    void UpdateState() override {}
    void OnIconBtnClick() override {}
};

// Takes the place of the app's routines: it notes the context of each run and completes at once,
// so a test can tell why the hotel view ran its routines without any of their effects.
class RecordingRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    std::vector<AppRoutinesContext> runs;
    // Null until a test sets it; goldKittyCtl() then hands it out. Resetting it takes the kitty
    // away again while the app keeps running.
    std::shared_ptr<Core::AppModule::Happenings::GoldKitty::GoldKittyCtl> kitty;
    Core::AppModule::Happenings::GoldKitty::GoldKittyCtl* goldKittyCtl() const override { return kitty.get(); }
    Platform::Task<void> RunHotelViewRoutines(AppRoutinesContext context) override {
        runs.push_back(context);
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override {}
    bool inRoutineChain() const override { return false; }
};

class AdmPanelTest : public AdmTests::AdmAppFixture {
protected:
    // Start() is left to each test, so that rights, skins, sprites or an update library can be put
    // in place before the main controller runs. The routines are set here already, ahead of its
    // first frame.
    void SetUp() override {
        MakeApp("hotel-adm-", [this] { app->appRoutines = routines; });
    }

    // Usable only after Start(), because main is empty until then.
    View::Screen::HotelViewScreen& View() { return *main->hotelViewScreen(); }
    // The panel opened with the hotel view's admin button, and its first pass drawn.
    void OpenWithButton() {
        // An ASSERT in a helper returns from the helper alone, not from the test that called it.
        // The rest of the test still runs after a failure here, so the first reported failure is
        // the one to read.
        ASSERT_TRUE(View().admBtn->gameObject().activeSelf());
        View().admBtn->Press();
        Pump(2);
        ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
    }
    // Returns the first toolbar of the last drawn pass without its eight-character prefix, with
    // the selected tab in brackets: "toolbar [Main]|Start level" gives "[Main]|Start level".
    // Without a toolbar, as when no panel is open, the result is empty.
    std::string Toolbar() const {
        for (const auto& line : gui.lastPass())
            if (line.starts_with("toolbar ")) return line.substr(8);
        return "";
    }
    // The popups tab's button opens one popup of that kind over the closed panel, and
    // the popup closes again.
    template <class T>
    void ExpectOpens(const std::string& button) {
        // The panel is opened anew for each button, since pressing one of these buttons closes it.
        OpenWithButton();
        Press("Popups");
        Press(button);
        Pump(5);
        EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr) << button;
        const auto shown = Platform::SceneManager::FindObjectsOfType<T>();
        // Exactly one is expected: none means that the button did nothing, and two that an earlier
        // popup of the kind was still there.
        ASSERT_EQ(shown.size(), 1u) << button;
        shown.front()->HideAndClose();
        // Closing may take some frames, so up to 300 of them (5 s at 1/60 s each) are run. Waiting
        // until the popup is gone keeps it out of the count made by the next call.
        for (int i = 0; i < 300 && !Platform::SceneManager::FindObjectsOfType<T>().empty(); ++i) Pump();
        EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<T>().empty()) << button;
    }
    // A file that cannot be opened reads as an empty string, so a comparison with the expected
    // text fails rather than throws.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::shared_ptr<RecordingRoutines> routines = std::make_shared<RecordingRoutines>();
};

// Start() runs without Grant(), so both ways in are tried by a player who has no rights: the
// button has to be hidden, and the key has to open nothing.
TEST_F(AdmPanelTest, APlayerWithoutRightsHasNoAdminButtonAndTheKeyDoesNothing) {
    Start();
    EXPECT_FALSE(View().admBtn->gameObject().activeSelf());
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(Toolbar(), "");
    // An expired grant is none either.
    app->adm->InitWithoutFile(Core::Managers::Network::DeveloperToolsDto{true, "p", "2020-01-01T00:00:00Z"});
    // This grant has the same flag and player id as the one Grant() gives and differs in its date
    // alone, so the refusal rests on the expiry.
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
}

TEST_F(AdmPanelTest, TheButtonOpensTheMainTabWhoseFieldsRunCommandsIntoThePlayerFile) {
    Grant();
    Start();
    OpenWithButton();
    EXPECT_EQ(Toolbar(), "[Main]|Start level|Happenings|Popups|Integrations|Tutorial|Achievements");
    EXPECT_TRUE(View().isAdmPopupOpen());

    Type("Main/coin1/value", "1234");
    // Typing changes the field's text and nothing else; the player still has the starting coins
    // until "apply" is pressed.
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::coin1), Core::Constants::playerStartCoins);
    Press("Main/coin1/apply");
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::coin1), 1234);
    // This button adds to the current amount at once, with no apply, where the coin field above
    // sets an absolute amount.
    Press("Main/gem/+10");
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::gem), Core::Constants::playerStartGems + 10);
    // The level of the current hotel, and the saved record.
    Type("Main/Level/value", "7");
    Press("Main/Level/apply");
    EXPECT_EQ(player->progress.hotels.Get(1).level, 7);
    // Read back from disk and not from the player object, so the check covers the save that the
    // command makes as well as the change in memory.
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    EXPECT_EQ(saved.progress->hotels.front().level, 7);
    // The loop's start is the level of the first repeated row.
    const int32_t loopLevel = Model::Level::LevelMetas::GetStartLoopIdx(1) + 1;
    // GetStartLoopIdx gives a zero-based row while levels count from 1, hence the + 1 above: row
    // 49 would be level 50. This check confirms that the level found that way really starts the
    // loop.
    ASSERT_TRUE(Model::Level::LevelMetas::Get(1, loopLevel)->startLoop());
    // The button's label carries the level it sets, so the path is built from the same number.
    Press("Main/Level/= " + std::to_string(loopLevel) + " (start loop)");
    EXPECT_EQ(player->progress.hotels.Get(1).level, loopLevel);

    // "[x]" closes, keeps the tab and runs the routines of an admin exit.
    Press("[x]");
    Pump();
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_FALSE(View().isAdmPopupOpen());
    EXPECT_EQ(ReadFile(folder / "AdmPopupState.json"), R"({"tabIdx":0})");
    // The last entry is compared because the hotel view may have run its routines earlier with
    // other contexts.
    EXPECT_EQ(routines->runs.back(), AppRoutinesContext::admExit);
}

TEST_F(AdmPanelTest, TheKeyOpensThePanelAndTheSelectedTabSurvivesThroughItsStateFile) {
    Grant();
    Start();
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
    Press("Tutorial");
    EXPECT_EQ(Toolbar(), "Main|Start level|Happenings|Popups|Integrations|[Tutorial]|Achievements");
    Press("[x]");
    // The index counts from 0, so Tutorial, the sixth name in the toolbar, is stored as 5.
    EXPECT_EQ(ReadFile(folder / "AdmPopupState.json"), R"({"tabIdx":5})");
    // A second press while open opens no second panel; a reopening shows the stored tab.
    OpenWithButton();
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump();
    // A second panel would have opened on a tab of its own; the toolbar has to read as it did
    // before the key.
    EXPECT_EQ(Toolbar(), "Main|Start level|Happenings|Popups|Integrations|[Tutorial]|Achievements");
    Press("[x]");

    // A file that does not read, or an index out of the toolbar, is the first tab.
    for (const char* text : {"not json", R"({"tabIdx":7})", R"({"tabIdx":-3})", R"({"tabIdx":"2"})"}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the panel opens and reads it. The toolbar has seven tabs, 0 to 6: index 7 is just
        // past the end, -3 is before the start, and "2" in quotes is a string and not a number.
        std::ofstream(folder / "AdmPopupState.json") << text;
        OpenWithButton();
        // The first six characters are exactly "[Main]", brackets included, so this checks that
        // the first tab is the selected one and not merely present.
        EXPECT_EQ(Toolbar().substr(0, 6), "[Main]") << text;
        View::Adm::AdmPopup::current()->HideAndClose();
        Pump();
    }
    // The start-level road opens on its tab whatever the file says.
    View().OpenAdmStartLevel();
    Pump(2);
    EXPECT_EQ(Toolbar(), "Main|[Start level]|Happenings|Popups|Integrations|Tutorial|Achievements");
}

// Follows a preset from the fields to its file and on to the running level, then compares the seed
// in the panel with the seed of the scenario being played.
TEST_F(AdmPanelTest, TheStartLevelTabStartsItsLevelWithTheSeedItShows) {
    Grant();
    Start();
    OpenWithButton();
    Press("Start level");
    Type("Start level/Level/value", "12");
    Press("Start level/Level/apply");
    Press("Start level/Boosters/speed");
    Press("Save preset");
    const auto stored = View::Adm::StartLevelPresetDict::FromJsonText(
        ReadFile(folder / View::Adm::StartLevelPresetDict::fileName));
    // Presets are stored per hotel id, and the player is in hotel 1. The contains check comes
    // first because at() throws for a key that is not there.
    ASSERT_TRUE(stored.hotelPresets.contains(1));
    EXPECT_EQ(stored.hotelPresets.at(1).levelNumPreset, 12);
    EXPECT_TRUE(stored.hotelPresets.at(1).speedBooster);

    Press("Start level/Start level");
    // The level loads over several frames, so up to 600 of them (10 s of game time) are run,
    // stopping as soon as the game exists.
    for (int i = 0; i < 600 && !main->game(); ++i) Pump();
    ASSERT_NE(main->game(), nullptr);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(main->game()->levelNum, 12);
    // Over the running level the key opens the panel; the seed drawn for a preset
    // without one is the one shown and the one played.
    Platform::KeyPresses::Deliver(Core::AppLifetime::admPanelKey);
    Pump(2);
    ASSERT_NE(View::Adm::AdmPopup::current(), nullptr);
    // Over a running level the panel opens on "Start level", though no tab was pressed after this
    // opening.
    EXPECT_EQ(Toolbar(), "Main|[Start level]|Happenings|Popups|Integrations|Tutorial|Achievements");
    const auto seedShown = gui.FieldText("Start level/Seed/value");
    ASSERT_TRUE(seedShown);
    // The preset was saved without a seed, so a "0" here would mean that the field still shows the
    // unset value and not the one that was drawn.
    EXPECT_NE(*seedShown, "0");
    EXPECT_EQ(*seedShown, std::to_string(main->game()->scenario.randomSeed));
}

TEST_F(AdmPanelTest, TheAchievementsResetRunsAsOneCommandAndReachesTheFile) {
    Grant();
    Start();
    auto& records = player->achievements;
    const auto first = records.GetAllPlayerAchievementIds().front();
    // The progress is made with a command and not by writing the field, so that it is in the
    // player file before the reset.
    Core::Commands::Adm::AdmAnyActionCommand progress(
        [first](Model::Players::Player& p) { p.achievements.GetPlayerAchievement(first)->progress = 9; });
    app->commands->ExecuteOrFail(progress);
    // Without stored achievements here, the check of the file at the end could pass without the
    // reset having done anything.
    ASSERT_TRUE(Model::Players::PlayerFile::Read(Core::Constants::playerPath()).achievements);
    OpenWithButton();
    Press("Achievements");
    Press("Reset full");
    // The reset changes the existing records, seen here through the reference taken before it; the
    // file is checked separately below.
    EXPECT_EQ(records.GetPlayerAchievement(first)->progress, 0);
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    // Records back at their start are not stored at all.
    for (const auto& dto : saved.achievements.value_or(std::vector<Model::Players::AchievementDto>{}))
        EXPECT_EQ(dto.progress, 0) << dto.id;
}

TEST_F(AdmPanelTest, AFakeLiveEventTakesAnIdBelowEveryKnownOneAndGoesAgain) {
    Grant();
    Start();
    auto& module = *app->happeningModule;
    // Asks the module again on each call, so the lists before and after a change can be compared
    // whole, order included.
    const auto idsKnown = [&module] {
        std::vector<int> ids;
        for (const auto& meta : module.AdmGetAllEventMetas()) ids.push_back(meta->id);
        return ids;
    };
    const auto before = idsKnown();
    OpenWithButton();
    Press("Happenings");
    Press("+ goldKitty(10)");
    EXPECT_EQ(idsKnown(), before);  // nothing reaches the module before "Update"
    Press("Happenings/Fake/Update");
    // The search starts at 0 and not at the first id, so a fake id is always negative: known ids 5
    // and 12 give -1, and with -1 already taken the next is -2.
    int smallest = 0;
    for (int id : before) smallest = std::min(smallest, id);
    const int fakeId = smallest - 1;
    const auto meta = module.GetHappeningMeta(fakeId);
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(meta->fake);
    // The name joins the kind, the id and the button's number; with id -1 it reads
    // "fake-goldKitty-1_10".
    EXPECT_EQ(meta->name, "fake-goldKitty" + std::to_string(fakeId) + "_10");
    // One more pass draws the new event's row, whose "del" button is pressed next.
    Pump();
    Press("Happenings/FakeList/" + std::to_string(fakeId) + "/del");
    // The whole list is compared, so this also fails if removing the fake event dropped or
    // reordered another one.
    EXPECT_EQ(idsKnown(), before);
}

TEST_F(AdmPanelTest, TheTutorialTabSetsProgressAndStartsALessonWithItsAdminSetUp) {
    Grant();
    Start();
    // Set beforehand so that the tab's "Reset" has a flag to clear; left at its default, the later
    // check would prove nothing.
    player->tutorial.secondChanceTutorialComplete = true;
    OpenWithButton();
    Press("Tutorial");
    // Hotel 1's column: 20 rows, lesson 70 twice; lessons the game does not carry are
    // greyed out, the player's last completed one cannot be set again.
    View::Adm::AdmTutorialTab tab(*app, [] {}, nullptr);
    // This second tab object is never drawn. It is built only to read the list of rows, while the
    // panel's own tab is checked through what the GUI drew.
    tab.SetupTutorialsInfo();
    const auto& hotel1 = tab.hotelLessons().front();
    EXPECT_EQ(hotel1.size(), 20u);
    // A lesson that can start at two levels has two rows, which differ only in the level at the
    // end of the title.
    EXPECT_EQ(hotel1[6].title, "Lesson 07 NewKitchen (level 8)");
    EXPECT_EQ(hotel1[7].title, "Lesson 07 NewKitchen (level 9)");
    EXPECT_EQ(hotel1[1].title, "Lesson 02 FirstMetaEnter");
    // A greyed-out button is drawn with "(disabled)" after its label, as the "Set as last
    // completed" check below shows, so a line without it means that the button can be pressed.
    EXPECT_TRUE(gui.Drew("button Lesson 01 FirstLevel (level 1)"));
    EXPECT_TRUE(gui.Drew("button Lesson 03 CoinsGoal (level 2)"));
    EXPECT_TRUE(gui.Drew("button Lesson 11 01 AchievementBook (level 11)"));
    EXPECT_TRUE(gui.Drew("button Lesson Demo"));

    Press("Set last lesson = 305");
    // The pass that takes the press may have drawn its labels before the value changed, so another
    // one is run before the label is read.
    Pump();
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 305);
    EXPECT_TRUE(gui.Drew("label Last Competed Tutorial = 305"));
    Press("Reset");
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 0);
    EXPECT_FALSE(player->tutorial.secondChanceTutorialComplete);
    Press("Tutorial/Lesson 02 FirstMetaEnter/Set as last completed");
    Pump();
    // The row of lesson 02 stores the id 20; the title's number and the stored id are not the same
    // figure.
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 20);
    // Now that this lesson is the player's last completed one, its row no longer offers to set it.
    EXPECT_TRUE(gui.Drew("button Set as last completed (disabled)"));
    Press("Achievement Book Complete");
    EXPECT_TRUE(player->tutorial.achievementBookComplete);

    // Lesson 10 from its row: its admin set-up puts the player at level 1 of hotel 1,
    // and the panel closes.
    player->progress.hotels.Get(1).level = 30;
    Press("Lesson 01 FirstLevel (level 1)");
    Pump(2);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(app->tutorialModule->currentLessonId(), Core::AppModule::Tutorial::LessonId::tutorialLesson_01_FirstLevel);
    // The level was put to 30 just before, so finding 1 here shows the work of the lesson's set-up
    // and not a value left from the start.
    EXPECT_EQ(player->progress.hotels.Get(1).level, 1);
    app->tutorialModule->StopLesson();  // its steps would outlive the app that the test ends
    Pump();
}

TEST_F(AdmPanelTest, ADeveloperLessonRunsUntilStoppedAndRecordsNothing) {
    Grant();
    Start();
    // Starts from a known id, so that the check at the end would notice the lesson writing its own
    // id or clearing this one.
    player->tutorial.lastCompletedLessonId = 20;
    OpenWithButton();
    Press("Tutorial");
    Press("Lesson TestWithoutSync");
    // Half a second of frames: a lesson that ended by itself would no longer be the current one at
    // the next check.
    Pump(30);
    EXPECT_EQ(app->tutorialModule->currentLessonId(), Core::AppModule::Tutorial::LessonId::tutorialLesson_TestWithoutSync);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    app->tutorialModule->StopLesson();
    Pump(10);
    EXPECT_FALSE(app->tutorialModule->isBusy());
    // The lesson works with player sync switched off, and stopping it has to give the switch back,
    // or later changes would not be synced.
    EXPECT_FALSE(app->tutorialModule->tutorAppFlags().disableSync());
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 20);
}

// One case of the test below: the label of the lesson's button, the lesson id that the running
// game must report, and whether the level's clock stands still.
struct LoopLevelLesson {
    const char* button;
    Core::AppModule::Tutorial::LessonId lesson;
    bool timerStopped;  // the item lesson keeps the level's time still for looking at items
};

// Adds a parameter to the fixture, so the same body runs once for each developer lesson that
// starts the loop level.
class AdmLoopLevelLessonTest : public AdmPanelTest, public ::testing::WithParamInterface<LoopLevelLesson> {};

TEST_P(AdmLoopLevelLessonTest, TheTutorialTabStartsTheHotelsLoopLevelWithItsRecommendedUpgrades) {
    const LoopLevelLesson& c = GetParam();
    const int32_t loopLevel = Model::Level::LevelMetas::GetStartLoopIdx(1) + 1;
    const auto recommended = Model::GameData::Upgrades::GetRecommendUpgrades(1, loopLevel);
    // An empty list would let the loop over the recommended upgrades pass without checking
    // anything.
    ASSERT_FALSE(recommended.empty());
    Grant();
    Start();
    // A level well away from the loop, so that the last check can tell whether starting the lesson
    // moved the player's own progress.
    player->progress.hotels.Get(1).level = 3;
    OpenWithButton();
    Press("Tutorial");
    Press(c.button);
    for (int i = 0; i < 600 && !main->game(); ++i) Pump();
    ASSERT_NE(main->game(), nullptr);
    const auto& game = *main->game();
    EXPECT_EQ(game.levelNum, loopLevel);
    EXPECT_TRUE(game.levelMeta->startLoop());
    // The game itself carries the lesson's id, so this ties the level that was started to the
    // button that was pressed, and not just to some game at the loop level.
    EXPECT_EQ(game.runningTutorId, c.lesson);
    // Each recommended upgrade has to be active in the level, although the player's own record was
    // not given them here.
    for (const auto& upgrade : recommended)
        EXPECT_TRUE(game.activeUpgrades.Has(upgrade.id)) << static_cast<int>(upgrade.id);
    EXPECT_EQ(app->tutorialModule->tutorAppFlags().disableGameTimer, c.timerStopped);
    // The level is started at the loop's number while the saved progress stays at 3: the lesson
    // borrows the level and does not advance the player.
    EXPECT_EQ(player->progress.hotels.Get(1).level, 3);
    app->tutorialModule->StopLesson();
    Pump();
}

// One case expects the clock stopped and the other expects it running, so a flag that was stuck at
// either value would fail one of them.
INSTANTIATE_TEST_SUITE_P(
    DeveloperLessons, AdmLoopLevelLessonTest,
    ::testing::Values(LoopLevelLesson{"Lesson TestItems", Core::AppModule::Tutorial::LessonId::tutorialLesson_TestItems, true},
                      LoopLevelLesson{"Lesson TestSkins", Core::AppModule::Tutorial::LessonId::tutorialLesson_TestSkins, false}));

TEST_F(AdmPanelTest, TheItemLessonsPaneStepsThroughEveryItemTierAndShowsItInTheLevel) {
    using View::Adm::AdmItemTestPane;
    Grant();
    Start();
    OpenWithButton();
    Press("Tutorial");
    Press("Lesson TestItems");
    // The pane appears only when the level has been loaded, so frames are run until one is found,
    // 600 at the most.
    for (int i = 0; i < 600 && Platform::SceneManager::FindObjectsOfType<AdmItemTestPane>().empty(); ++i) Pump();
    const auto panes = Platform::SceneManager::FindObjectsOfType<AdmItemTestPane>();
    ASSERT_EQ(panes.size(), 1u);
    AdmItemTestPane& pane = *panes.front();
    ASSERT_NE(main->game(), nullptr);
    Model::Game::Game& game = *main->game();
    // As a child of the game, the pane belongs to the level and not to the screen that opened it.
    EXPECT_EQ(pane.transform().parent(), &game.transform()) << "made under the running level";
    // Loading is not the same as playing: what comes before play can take some seconds, and up to
    // 900 frames (15 s) are allowed for it.
    for (int i = 0; i < 900 && !game.isPlaying(); ++i) Pump();
    ASSERT_TRUE(game.isPlaying());

    // Every item of the hotel but the souvenirs, in the hotel's order, each at every
    // tier from 1 (and every second tier), no pair twice.
    const auto& entries = pane.itemUpgrades();
    const int n = static_cast<int>(entries.size());
    // The steps below use the entries 0, 1 and 2 and divide by n - 1, so fewer than three would
    // make them meaningless.
    ASSERT_GE(n, 3);
    std::vector<Model::Director::ItemId> order;
    std::set<std::tuple<int, int, int>> seen;
    for (const auto& entry : entries) {
        EXPECT_NE(entry.itemId, Model::Director::ItemId::riSouvenirs);
        EXPECT_GE(entry.upgrade1.tier, 1);
        // An item is added when it differs from the one before it. The entries of one item must
        // therefore stand together: an item that came back later would be listed twice, and the
        // comparison with the hotel's order would fail.
        if (order.empty() || order.back() != entry.itemId) order.push_back(entry.itemId);
        // The key is the item with both tiers, 0 standing for no second upgrade. insert().second
        // is false when the key was there already, which is how a repeated pair is caught.
        EXPECT_TRUE(seen.insert({static_cast<int>(entry.itemId), entry.upgrade1.tier,
                                 entry.upgrade2 ? entry.upgrade2->tier : 0}).second);
    }
    std::vector<Model::Director::ItemId> hotelOrder;
    for (const auto item : Model::Director::ItemLists::HotelItemIds(1))
        if (item != Model::Director::ItemId::riSouvenirs) hotelOrder.push_back(item);
    EXPECT_EQ(order, hotelOrder);

    // The first one is shown at once: the level's upgrades, Zev's hands and the text.
    const auto expectShown = [&](int index) {
        const auto& entry = entries[static_cast<size_t>(index)];
        EXPECT_EQ(pane.selectedIdx(), index);
        EXPECT_EQ(game.activeUpgrades.Get(entry.upgrade1.id).tier, entry.upgrade1.tier) << index;
        if (entry.upgrade2) {
            EXPECT_EQ(game.activeUpgrades.Get(entry.upgrade2->id).tier, entry.upgrade2->tier) << index;
        }
        // Both hands hold the same item, so it can be seen from either side of the character.
        EXPECT_EQ(game.zev->leftHandItem, entry.itemId);
        EXPECT_EQ(game.zev->rightHandItem, entry.itemId);
        EXPECT_EQ(pane.itemTxt->text, AdmItemTestPane::ItemText(entry));
    };
    expectShown(0);
    const std::string name(Model::Director::itemIdNames.NameOf(entries[0].itemId));
    // The expected text is put together here by hand, so that ItemText, which the lambda above
    // relies on, is itself checked once. Tier 1 alone gives "name: 1", and two tiers give "name: 1
    // / 2".
    EXPECT_EQ(pane.itemTxt->text, name + ": " + std::to_string(entries[0].upgrade1.tier) +
                                      (entries[0].upgrade2 ? " / " + std::to_string(entries[0].upgrade2->tier) : ""));
    for (const auto& table : game.hotel->GetTableUpgradeItems())
        EXPECT_TRUE(table->gameObject().activeSelf());

    // The buttons step by one, and stop at the ends; the scrollbar picks the nearest.
    pane.btnRight->Press();
    expectShown(1);
    pane.btnLeft->Press();
    // The first press goes from 1 to 0; this second one has nowhere to go and must leave the
    // selection at 0 instead of wrapping to the last entry.
    pane.btnLeft->Press();
    expectShown(0);
    EXPECT_EQ(pane.scrollbar->value(), 0);
    // The bar runs from 0 to 1 over the n entries, so 1 is the last one, index n - 1.
    pane.scrollbar->SetValue(1);
    expectShown(n - 1);
    pane.btnRight->Press();
    expectShown(n - 1);
    // The value is scaled back by n - 1: with 11 entries it is 0.24, which gives 2.4, and the
    // nearest entry is 2. A position between two entries must not be rounded up.
    pane.scrollbar->SetValue(2.4f / static_cast<float>(n - 1));
    expectShown(2);
    // An item of two upgrades (none in hotel 1) names both tiers.
    AdmItemTestPane::ItemUpgrade two{entries[0].itemId, entries[0].upgrade1, entries[0].upgrade1};
    // The entry was filled with the same upgrade twice, so the two tiers are set apart here;
    // otherwise the text could not show which one it names first.
    two.upgrade1.tier = 2;
    two.upgrade2->tier = 3;
    EXPECT_EQ(AdmItemTestPane::ItemText(two), name + ": 2 / 3");
    // The lesson is stopped while the app still exists, before the fixture takes the app down.
    app->tutorialModule->StopLesson();
    Pump();
}

TEST_F(AdmPanelTest, TheSkinsLessonsPaneFindsSkinsDressesAndUndressesThemAndResets) {
    using View::Adm::AdmSkinsTestPane;
    using View::Adm::AdmSkinsTestRow;
    Grant();
    // As the start-up dresses the characters in what the player wears.
    app->activeSkins->Init(*player);
    Start();
    OpenWithButton();
    Press("Tutorial");
    Press("Lesson TestSkins");
    // The pane is made with the level, so its arrival is waited for rather than expected after the
    // press.
    for (int i = 0; i < 600 && Platform::SceneManager::FindObjectsOfType<AdmSkinsTestPane>().empty(); ++i) Pump();
    const auto panes = Platform::SceneManager::FindObjectsOfType<AdmSkinsTestPane>();
    ASSERT_EQ(panes.size(), 1u);
    AdmSkinsTestPane& pane = *panes.front();
    ASSERT_NE(main->game(), nullptr);
    EXPECT_EQ(pane.transform().parent(), &main->game()->transform());
    // Its buttons take taps once the level plays (the briefing before it holds them).
    for (int i = 0; i < 900 && !main->game()->isPlaying(); ++i) Pump();
    ASSERT_TRUE(main->game()->isPlaying());
    const auto catalogue = World::Hotel::Skins::Skins::instance();
    // The rows shown (the ones a rebuild replaced go at the end of the frame).
    const auto rows = [&] {
        // The search includes inactive children, so rows are counted even while the collapsed list
        // hides them.
        std::vector<AdmSkinsTestRow*> shown;
        for (auto* r : pane.resultsContainer->gameObject().GetComponentsInChildren<AdmSkinsTestRow>(true))
            if (!r->gameObject().IsPendingDestroy()) shown.push_back(r);
        return shown;
    };
    // Finds a row by its button's text, or gives null. It is looked up again after each tap,
    // because a rebuild replaces the rows and a pointer kept from before could belong to a row
    // that is going away.
    const auto row = [&](const std::string& name) -> AdmSkinsTestRow* {
        for (auto* r : rows())
            if (r->btn->text() == name) return r;
        return nullptr;
    };

    // Every skin, and the template's height until the toggle changes.
    EXPECT_EQ(rows().size(), catalogue->SearchSkins("").size());
    EXPECT_TRUE(pane.expandBtn->isOn());
    EXPECT_NE(pane.selfPane->rect().height, AdmSkinsTestPane::paneExpandedHeight);
    pane.expandBtn->SetIsOn(false);
    EXPECT_EQ(pane.selfPane->rect().height, AdmSkinsTestPane::paneCollapsedHeight);
    EXPECT_FALSE(pane.resultsContainer->gameObject().activeSelf());
    // Selecting the search field opens the list again; the typed words narrow it.
    pane.searchInput->Focus();
    // Taking the focus has to switch the toggle back on as well as change the height, so that the
    // button agrees with what is shown.
    EXPECT_TRUE(pane.expandBtn->isOn());
    EXPECT_EQ(pane.selfPane->rect().height, AdmSkinsTestPane::paneExpandedHeight);
    pane.searchInput->Type("zev");
    Pump();
    const auto zev = catalogue->SearchSkins("zev");
    ASSERT_FALSE(zev.empty());
    EXPECT_EQ(rows().size(), zev.size());
    // The filtered list must be strictly shorter than the whole one; if every skin matched "zev",
    // the count above would be right even with a search that does nothing.
    EXPECT_LT(zev.size(), catalogue->SearchSkins("").size());

    // A dressed skin's row: a tap takes it off and its check mark goes; a second puts it on.
    World::Hotel::Skins::SkinPtr dressed;
    // Each match replaces the one before, so the last worn skin is taken; which one it is does not
    // matter to the checks that follow.
    for (const auto& skin : zev)
        if (app->activeSkins->HasSkin(*skin)) dressed = skin;
    ASSERT_NE(dressed, nullptr) << "Zev wears his default skins";
    const std::string name = dressed->serializedName();
    ASSERT_NE(row(name), nullptr);
    EXPECT_TRUE(row(name)->checkIcon->activeSelf());
    row(name)->btn->Press();
    Pump();
    EXPECT_FALSE(app->activeSkins->HasSkin(*dressed));
    // The row is still there after the skin was taken off: the list shows the skins found, and
    // only the check mark tells which are worn.
    ASSERT_NE(row(name), nullptr);
    EXPECT_FALSE(row(name)->checkIcon->activeSelf());
    // Both lists are copied before the reset, so the comparison after it is with the values as
    // they were and not with the same objects.
    const auto zevSkins = player->skins.zevDressed;
    const auto zidudiSkins = player->skins.zidudiDressed;

    // The reset dresses both characters in their default suits.
    pane.resetBtn->Press();
    for (const auto& character : catalogue->skinChars()) {
        // A character may have no default suit, and the reset then has nothing to be checked for.
        if (const auto* suit = character->defaultSuit()) {
            EXPECT_TRUE(app->activeSkins->IsSuitDressed(*suit)) << character->name;
        }
    }
    EXPECT_EQ(player->skins.zevDressed, zevSkins) << "the player record is left as it was";
    EXPECT_EQ(player->skins.zidudiDressed, zidudiSkins);
    Pump(3);
    app->tutorialModule->StopLesson();
    Pump();
}

TEST_F(AdmPanelTest, ThePopupsTabOpensEachOfItsPopupsOverTheClosedPanel) {
    Grant();
    Start();
    // Collects the description of each task, so that two buttons which opened the same popup would
    // leave fewer than five entries.
    std::set<std::string> opened;
    for (const char* name : {"Upgrades", "Achievement book", "Rate us", "My hotels", "Wardrobe"}) {
        OpenWithButton();
        Press("Popups");
        Press(name);
        Core::UI::UITaskPtr active;
        // These popups go through the UI queue, so the task becomes active some frames after the
        // press; up to 300 frames are allowed.
        for (int i = 0; i < 300 && !active; ++i) {
            Pump();
            active = main->taskManager().GetActive();
        }
        EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr) << name;
        ASSERT_NE(active, nullptr) << name;
        opened.insert(active->Describe());
        // The task hands out a general component, and closing needs the popup type. A null result
        // would mean that the queue was showing something other than a popup.
        auto* popup = dynamic_cast<Core::UI::Pref::BasePopup*>(active->component());
        ASSERT_NE(popup, nullptr) << name << ": " << active->Describe();
        popup->HideAndClose();
        // The queue has to be empty before the next name, or the next round would find this
        // popup's task still active and take it for its own.
        for (int i = 0; i < 300 && main->taskManager().GetActive(); ++i) Pump();
        ASSERT_EQ(main->taskManager().GetActive(), nullptr) << name;
    }
    EXPECT_EQ(opened.size(), 5u);

    // The popups made with test data start at once, outside the queue.
    ExpectOpens<View::Popups::AppUpdatePopup>("AppUpdatePopup");
    ExpectOpens<View::Popups::AppUpdatePopup>("with blockApp");
    ExpectOpens<View::Popups::AppRestartPopup>("RestartClientAlertCommand(FB)");
    // The same popup class is opened with one, two and three upgrades, which covers each of its
    // layouts by number.
    for (const char* upgrades : {"UpgradeReadyPopup (1 upg)", "2 upg", "3 upg"})
        ExpectOpens<View::Popups::UpgradeReadyPopup>(upgrades);
    ExpectOpens<View::Popups::ErrorPopup>("ErrorPopup");
    ExpectOpens<View::Popups::ConnectionErrorPopup>("ConnectionErrorPopup");
    ExpectOpens<View::Popups::TextMessagePopup>("TextMessagePopup");
    ExpectOpens<View::Popups::DiskIsFullPopup>("DiskIsFullPopup");
    // Runs over every hotel id from 1 to the highest in the tables, so a hotel added there is
    // covered without a change here.
    for (int hotel = 1; hotel <= Model::GameData::Hotels::maxHotelId(); ++hotel)
        ExpectOpens<View::Screen::NextHotel::NextHotelScreen>("Popups/NextHotelScreen/" + std::to_string(hotel));
    ExpectOpens<View::Popups::Marathon::MarathonAboutLeaguesScreen>("Popups/Marathon/1 of 3");
    for (const char* kits : {"WardrobePromoPopup 1 kit", "WardrobePromoPopup 3 kit"})
        ExpectOpens<View::Screen::Wardrobe::WardrobePromoScreen>(kits);
    // Moving up, reaching the top and moving down share one popup class, so the check is only that
    // each button opens it.
    for (const char* change : {"Popups/Marathon/up/2", "Popups/Marathon/king", "Popups/Marathon/down/4"})
        ExpectOpens<View::Popups::Marathon::MarathonLeagueChangePopup>(change);
}

TEST_F(AdmPanelTest, AGiftScreenOfThePopupsTabCreditsItsRewardsWhenClaimedAndTheRateUsCheckKeepsThePanel) {
    Grant();
    Start();
    OpenWithButton();
    Press("Popups");
    // The game would not ask a new player for a rating: the check opens nothing.
    Pump();
    EXPECT_TRUE(gui.Drew("button RateUsPopup(isCanShow=False)"));
    Press("RateUsPopup(isCanShow=False)");
    Pump(3);
    // The label already says that the popup may not be shown, and pressing it anyway must neither
    // close the panel nor open the popup.
    EXPECT_NE(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<View::Popups::RateUsPopup>().empty());

    // Read before the gift is opened, because the checks compare the gems before and after the
    // claim and not with a fixed amount.
    const int gems = player->items.GetAmount(Model::Players::PlayerItemId::gem);
    Press("Popups/[+] GiftScreen");
    Press("GiftScreen (basic) blue");
    View::Screen::Gift::GiftScreen* screen = nullptr;
    for (int i = 0; i < 300 && !screen; ++i) {
        Pump();
        const auto shown = Platform::SceneManager::FindObjectsOfType<View::Screen::Gift::GiftScreen>();
        if (!shown.empty()) screen = shown.front();
    }
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    EXPECT_EQ(player->items.GetAmount(Model::Players::PlayerItemId::gem), gems) << "nothing before the claim";
    // A Ref turns empty when its object is destroyed, which a raw pointer cannot tell. The loop
    // after the claim uses it to wait for the screen's end.
    const Platform::Ref<View::Screen::Gift::GiftScreen> alive(screen);
    // Taps the box whenever its button is shown, until the rewards can be collected. The button
    // may be unbound or hidden in between, so both are checked on each frame, for 800 frames at
    // the most (about 13 s).
    for (int i = 0; i < 800 && !screen->readyToCollect(); ++i) {
        if (screen->tapToOpenBtn && screen->tapToOpenBtn->gameObject().activeInHierarchy()) screen->tapToOpenBtn->Press();
        Pump();
    }
    ASSERT_TRUE(screen->readyToCollect());
    // Claiming is what credits the rewards: the amount was unchanged while the screen was open,
    // and the 10 gems are looked for after it has gone.
    screen->Claim();
    for (int i = 0; i < 800 && alive; ++i) Pump();
    EXPECT_EQ(player->items.GetAmount(Model::Players::PlayerItemId::gem), gems + 10);

    // The notification goes through the queue.
    OpenWithButton();
    Press("Popups");
    Press("AchievementNotification");
    Core::UI::UITaskPtr active;
    // The notification waits for its turn in the queue, so it is found through the active task and
    // not right after the press.
    for (int i = 0; i < 300 && !active; ++i) {
        Pump();
        active = main->taskManager().GetActive();
    }
    ASSERT_NE(active, nullptr);
    EXPECT_NE(active->Describe().find("AchievementNotification"), std::string::npos) << active->Describe();
}

TEST_F(AdmPanelTest, ATestScreenShowsItselfOverTheClosedPanelAndATapRemovesItAtOnce) {
    using View::Screen::Test::SafeAreaTestScreen;
    using View::Screen::Test::TransparencyTestScreen;
    Grant();
    Start();
    // Size and safe area are set by hand so that the text on the screen can be compared in full.
    Platform::Screen::SetSize(2400, 1080);
    Platform::Screen::SetSafeArea({0, 0, 2400, 1080});
    OpenWithButton();
    Press("Popups");
    Press("SafeAreaTestScreen");
    Pump();
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    // The test screens bypass the queue, which must therefore stay empty while one of them is
    // shown.
    EXPECT_EQ(main->taskManager().GetActive(), nullptr) << "no UI task";
    auto screens = Platform::SceneManager::FindObjectsOfType<SafeAreaTestScreen>();
    ASSERT_EQ(screens.size(), 1u);
    ASSERT_NE(screens.front()->infoTxt.Get(), nullptr);
    EXPECT_EQ(screens.front()->infoTxt->text, "Screen Resolution: 2400,1080\nSafeArea: 0,0, 2400,1080");
    // Changed while the screen is up, so its text has to follow within a frame. The strip of 48.5
    // and the height of 1031.5 add up to the full 1080.
    Platform::Screen::SetSafeArea({0, 48.5f, 2400, 1031.5f});
    Pump();
    EXPECT_EQ(screens.front()->infoTxt->text, "Screen Resolution: 2400,1080\nSafeArea: 0,48.5, 2400,1031.5");
    screens.front()->selfBtn->Press();
    Pump();
    // One frame after the tap the screen is gone, with no hiding animation to wait for.
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<SafeAreaTestScreen>().empty());

    OpenWithButton();
    Press("Popups");
    Press("TransparencyTestScreen");
    Pump();
    auto covers = Platform::SceneManager::FindObjectsOfType<TransparencyTestScreen>();
    ASSERT_EQ(covers.size(), 1u);
    covers.front()->selfBtn->Press();
    Pump();
    EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<TransparencyTestScreen>().empty());
    // The screen's size is shared by the whole process and the fixture does not put it back, so
    // the test does, or later tests would run with this size.
    Platform::Screen::Reset();
}

TEST_F(AdmPanelTest, TheIntegrationsTabSkipsAnAdCountersRefillWaitByTheSecondsTyped) {
    Grant();
    Start();
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    auto& cinema = player->advWatch.cinema;
    // Using one watch starts the wait for the refill; without it the tab would have nothing to
    // skip.
    cinema.UseAdvWatch(now);
    // Copied before any press, so that the skips are measured against the first end and not
    // against the current time.
    const int64_t end = cinema.refillTimeEnd;
    ASSERT_TRUE(cinema.GetSecondsLeftToNextAdvRefill(now).has_value());
    OpenWithButton();
    Press("Integrations");
    Press("[+] Advertisement");
    EXPECT_TRUE(gui.Drew("label [Movie Theater]"));
    EXPECT_TRUE(gui.Drew("label [Ads Counters]"));
    // Only a counter that waits for its refill offers the skips.
    const auto buttons = gui.Buttons();
    // The cinema is the one counter that was used, so its skip button must be the only one drawn
    // although other counters are listed too.
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "Skip Seconds"), 1);
    Type("Integrations/Advertisement/Movie Theater/seconds", "60");
    Press("Integrations/Advertisement/Movie Theater/Skip Seconds");
    // Skipping moves the end 60 s earlier and leaves the clock alone; the wait shrinks by that
    // amount.
    EXPECT_EQ(cinema.refillTimeEnd, end - 60);
    // A text that is no number skips nothing; "Reset" skips the whole wait.
    Type("Integrations/Advertisement/Movie Theater/seconds", "soon");
    Press("Integrations/Advertisement/Movie Theater/Skip Seconds");
    EXPECT_EQ(cinema.refillTimeEnd, end - 60);
    Press("Integrations/Advertisement/Movie Theater/Reset");
    // The time is read again here because the wait is measured against the present; no value means
    // that nothing is left to wait for.
    EXPECT_FALSE(cinema.GetSecondsLeftToNextAdvRefill(Core::Utils::ServerTime::GetTimeUnixSeconds()).has_value());
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    ASSERT_TRUE(saved.advWatch.has_value());

    // A local notification due in 15 s; the support desk's FAQs close the panel.
    ASSERT_NE(app->notifications, nullptr);
    const size_t pending = app->notifications->manager().PendingNotifications().size();
    Press("[+] Notifications");
    Press("Send test notification after 15 sec.");
    // Compared with the count from before the press, since the start-up may have scheduled
    // notifications of its own.
    ASSERT_EQ(app->notifications->manager().PendingNotifications().size(), pending + 1);
    Press("[+] Helpshift");
    Press("OpenFAQs");
    Pump();
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
}

// The store's update service, answering at once: an update to version 7, downloaded
// in one frame, which cannot install.
class InstantUpdates final : public Core::Managers::AppUpdateLibrary {
public:
    // A request that is finished from the moment it is made: 500 of 500 bytes, downloaded, with no
    // error.
    struct Done final : Core::Managers::AppUpdateRequest {
        bool isDone() const override { return true; }
        uint64_t bytesDownloaded() const override { return 500; }
        uint64_t totalBytesToDownload() const override { return 500; }
        Core::Managers::AppUpdateStatus status() const override { return Core::Managers::AppUpdateStatus::Downloaded; }
        Core::Managers::AppUpdateErrorCode error() const override { return Core::Managers::AppUpdateErrorCode::NoError; }
    };
    // Answers without awaiting anything, so the wait for the result depends only on the manager
    // and the popup, not on a service.
    Platform::Task<Core::Managers::AppUpdateInfoAnswer> RequestUpdateInfo() override {
        using namespace Core::Managers;
        co_return AppUpdateInfoAnswer{AppUpdateErrorCode::NoError,
                                      AppUpdateInfo{UpdateAvailability::UpdateAvailable, 7, 500, true, true}};
    }
    // The kind of update and the other arguments are ignored; each call gets a new request that is
    // already complete.
    std::shared_ptr<Core::Managers::AppUpdateRequest> StartUpdate(const Core::Managers::AppUpdateInfo&,
                                                                  Core::Managers::AppUpdateType, bool) override {
        return std::make_shared<Done>();
    }
    Platform::Task<Core::Managers::AppUpdateErrorCode> CompleteUpdate() override {
        co_return Core::Managers::AppUpdateErrorCode::ErrorUpdateFailed;
    }
};

TEST_F(AdmPanelTest, TheIntegrationsTabsAppUpdateSectionDrivesTheStoresUpdateAndShowsEachOutcome) {
    using Core::Managers::AndroidUpdateManager;
    AndroidUpdateManager::SetLibraryFactory([] { return std::make_shared<InstantUpdates>(); });
    // The factory is set first and the existing manager removed after it, so that the manager made
    // next takes its library from this factory.
    Core::Utils::Singletons::Remove<AndroidUpdateManager>();
    Grant();
    Start();
    OpenWithButton();
    Press("Integrations");
    Press("[+] App Update (Android)");
    // Before the check the section has to say that no update is known, even though the library
    // would report one at once: the answer counts only when it was asked for.
    EXPECT_TRUE(gui.Drew("label IsUpdateAvailable: False"));
    EXPECT_FALSE(gui.Drew("label Start Flexible Update allowAssetPackDeletion = ")) << "no update found yet";
    // The check finds the update: its answer in a message, the update's rows drawn.
    Press("Check App Update");
    for (int i = 0; i < 600 && Platform::SceneManager::FindObjectsOfType<View::Popups::TextMessagePopup>().empty(); ++i) Pump();
    ASSERT_EQ(Platform::SceneManager::FindObjectsOfType<View::Popups::TextMessagePopup>().size(), 1u);
    // Another pass redraws the section, which was last drawn before the answer's effect could be
    // relied on.
    Pump();
    EXPECT_TRUE(gui.Drew("label IsUpdateAvailable: True"));
    EXPECT_TRUE(gui.Drew("label Start Flexible Update allowAssetPackDeletion = "));
    if (auto* panel = View::Adm::AdmPopup::current()) panel->HideAndClose();
    Pump(2);
    // The factory and the manager live longer than this test's app, so both are cleared in the
    // same order as they were set up, and later tests do not meet the instant library.
    AndroidUpdateManager::SetLibraryFactory(nullptr);
    Core::Utils::Singletons::Remove<AndroidUpdateManager>();
}

class RecordingSync final : public Model::Players::PlayerProgressSync {
public:
    bool useZeroPlayer() const override { return false; }
    // The bool is added as 0 or 1, so ordinary syncs leave the count alone and only replacing ones
    // raise it.
    void SyncPlayerProgress(const Model::Players::PlayerDto&, bool, bool replace) override { replaces += replace; }
    int replaces = 0;
};

TEST_F(AdmPanelTest, TheMainTabsSectionsSetTheBonusOfferAndReelAndAskBeforeReplacingTheServersCopy) {
    Grant();
    Start();
    // The test keeps its own pointer to the object that the player syncs through, so it can read
    // the count after each press.
    auto sync = std::make_shared<RecordingSync>();
    player->SetProgressSync(sync);
    OpenWithButton();
    // The sections start folded, and their controls can be pressed only once they are drawn, so
    // the ones used below are opened first.
    for (const char* section : {"[+] Social", "[+] Player", "[+] Daily bonus", "[+] Wardrobe Offer", "[+] Adv Reel"})
        Press(std::string("Main/") + section);

    // The daily bonus: the day set, the last collection moved back a day.
    player->dailyBonus.lastRewardTimeSec = 1'800'000'000;
    Press("Main/Daily bonus/= 3");
    EXPECT_EQ(player->dailyBonus.lastDayNum, 3);
    Press("Main/Daily bonus/Skip 1 Day");
    // The time is kept in seconds: one day is 86,400, which makes 1,800,000,000 into
    // 1,799,913,600. The day number set just before has to stay at 3.
    EXPECT_EQ(player->dailyBonus.lastRewardTimeSec, 1'800'000'000 - 24 * 3600);
    EXPECT_EQ(player->dailyBonus.lastDayNum, 3);

    // The wardrobe offer's pause ends 15 s from now.
    const int64_t before = Platform::Clock::UtcNowMillis();
    Press("Main/Wardrobe Offer/Reset 15 sec");
    const int64_t activation = player->wardrobeOffer.lastActivation.time_since_epoch().count();
    // The pause lasts three hours from the activation, so for 15 s to remain the activation is put
    // 10,785,000 ms back from now. The press happens between two clock readings, and the result is
    // checked against both.
    EXPECT_GE(activation, before - 3 * 3600'000 + 15'000);
    EXPECT_LE(activation, Platform::Clock::UtcNowMillis() - 3 * 3600'000 + 15'000);

    // The reel's skips move only the dates it has; "Skip 24h" moves a whole day.
    Press("Main/Adv Reel/Skip 24h");
    // The first skip ran with no date set, and it must not create one.
    EXPECT_FALSE(player->advReel.lastActivation.has_value());
    const Core::Utils::DateTimeOffset start{1'800'000'000'000, 60};
    player->advReel.lastActivation = start;
    player->advReel.currentSlotId = 2;
    Press("Main/Adv Reel/Skip 24h");
    // The date moves by exactly 86,400,000 ms, and its offset of 60 minutes from UTC is kept, so
    // the local time of day stays the same.
    EXPECT_EQ(player->advReel.lastActivation->unixMillis, start.unixMillis - 24 * 3600'000);
    EXPECT_EQ(player->advReel.lastActivation->offsetMinutes, 60);
    // The same skip would also move the cooldown's date, but there was none, and it has to stay
    // that way.
    EXPECT_FALSE(player->advReel.lastCooldown.has_value());
    Press("Main/Adv Reel/Reset");
    EXPECT_FALSE(player->advReel.lastActivation.has_value());
    EXPECT_EQ(player->advReel.currentSlotId, 0);
    EXPECT_TRUE(gui.Drew("label Boosters: null"));

    player->social.nick = "Ann";
    Pump();
    EXPECT_TRUE(gui.Drew("label nick: Ann"));
    Press("Main/Social/Clear social");
    // Clearing leaves no name at all and not an empty one, which the panel then writes as
    // "[null]".
    EXPECT_FALSE(player->social.nick.has_value());
    Pump();
    EXPECT_TRUE(gui.Drew("label nick: [null]"));

    // Replacing the server's copy asks first; a cancel replaces nothing.
    Press("Main/Player/Replace player progress on server");
    // The first press only asks: the server's copy is replaced by the button that repeats the
    // question.
    EXPECT_EQ(sync->replaces, 0);
    Press("Main/Player/Cancel");
    Press("Main/Player/Replace player progress on server");
    Press("Main/Player/Replace the server's progress with this device's?");
    // Exactly one replacement after two questions, the first of them cancelled, shows that neither
    // asking nor cancelling sends anything.
    EXPECT_EQ(sync->replaces, 1);
    Pump();
    EXPECT_TRUE(gui.Drew("label Done. Player progress replaced."));
    // Every change reached the player file.
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    ASSERT_TRUE(saved.dailyBonus.has_value());
    EXPECT_EQ(saved.dailyBonus->lastDayNum.value_or(0), 3);

    // The device switches are set at once by their owners.
    Press("Main/[+] SeasonPass");
    Press("Main/[+] Network");
    Press("Main/SeasonPass/SeasonPass slow asset loading (delay 5 seconds)");
    // The switch is kept in a file of its own, so it is read back through a new object and not
    // from the panel.
    EXPECT_TRUE(Core::Utils::OneBooleanFile(
                    Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl::slowAssetsFile).Value());
    const auto client = Core::Managers::Network::HttpClient::instance();
    Press("Main/Network/5 errors");
    // The client is shared by the whole process; the number is therefore set back to 0 a few lines
    // below, before the test ends.
    EXPECT_EQ(client->GetSimulateNetworkErrors(), 5);
    Pump();
    EXPECT_TRUE(gui.Drew("toolbar no errors|1 error|[5 errors]"));
    Press("Main/Network/no errors");
    EXPECT_EQ(client->GetSimulateNetworkErrors(), 0);
    // The segment and the max gross, kept with their time; cleared for a reload.
    Press("Main/[+] Segmentation");
    Press("Main/Segmentation/2");
    EXPECT_EQ(player->tracking.segment.value_or(""), "2");
    ASSERT_TRUE(player->tracking.segmentTime.has_value());
    // Copied so that the next change can be shown to leave the time alone: setting the gross must
    // touch neither the segment nor its time.
    const auto kept = *player->tracking.segmentTime;
    Press("Main/Segmentation/2.5");
    // Exact comparison of floats is fine for these values, since 2.5 and 7 can both be held
    // without rounding.
    EXPECT_EQ(player->tracking.maxGross.value_or(0), 2.5f);
    EXPECT_EQ(player->tracking.segment.value_or(""), "2");
    EXPECT_EQ(player->tracking.segmentTime, kept);
    Type("Main/Segmentation/maxGross(int)/value", "7");
    Press("Main/Segmentation/maxGross(int)/apply");
    EXPECT_EQ(player->tracking.maxGross.value_or(0), 7.0f);
    Press("Main/Segmentation/Clear data (reload from server)");
    // All three have to be gone: one value left behind, the time included, would make the result
    // true.
    EXPECT_FALSE(player->tracking.segment || player->tracking.maxGross || player->tracking.segmentTime);

    // The build's facts, always shown.
    EXPECT_TRUE(gui.Drew(std::string("label version: ") + Core::Constants::clientVersionText));
}

TEST_F(AdmPanelTest, CheckSpritesLogsEachSpriteWithItsTexture) {
    // An atlas page of two sprites and a texture of its own that is not a power of two.
    Platform::SpriteSheet sheet;
    Platform::Texture atlas(64, 64);
    atlas.name = "atlas-0";
    Platform::Texture own(100, 50, Platform::TextureFormat::rgb24);
    own.name = "banner";
    // The names are given before this line because the textures are moved into the sheet here and
    // must not be used afterwards.
    const int atlasPage = sheet.AddPage(std::move(atlas));
    const int ownPage = sheet.AddPage(std::move(own));
    sheet.AddSprite("coin1", atlasPage, {0, 0, 32, 32});
    sheet.AddSprite("gem", atlasPage, {32, 0, 32, 64});
    sheet.AddSprite("banner", ownPage, {0, 0, 100, 50});
    // Becomes the main sheet before the app starts, so the panel's check sees these three sprites.
    Platform::SpriteSheet::SetMain(std::move(sheet));
    Grant();
    Start();
    OpenWithButton();
    Press("Main/[+] Utils");
    // Capturing starts just before the press, which keeps the log of the start-up out of the
    // comparison.
    Platform::LogCapture log;
    Press("Main/Utils/Check sprites");
    // Other messages are dropped, and each kept line is cut at "Sprite:", so what the log puts in
    // front of it does not matter.
    std::vector<std::string> lines;
    for (const auto& line : log.Lines(Platform::LogLevel::info))
        if (line.find("Sprite:") != std::string::npos) lines.push_back(line.substr(line.find("Sprite:")));
    // The main sheet outlives the test, so it is put back as soon as the lines have been
    // collected.
    Platform::SpriteSheet::ResetMain();
    // The lines come sorted by sprite name, not in the order of adding. The size is the texture's:
    // coin1 is 32 by 32 but reports its page, 64 by 64. "packed" is true for the two sprites that
    // share a page and false for the banner, which has one to itself; 100 by 50 is no power of
    // two.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Sprite:banner Tex:banner packed:False size: 100 50 RGB24 pot:False mips:False",
                         "Sprite:coin1 Tex:atlas-0 packed:True size: 64 64 RGBA32 pot:True mips:False",
                         "Sprite:gem Tex:atlas-0 packed:True size: 64 64 RGBA32 pot:True mips:False",
                     }));
}

TEST_F(AdmPanelTest, TheLiveEventEditorChangesTheRecordAndItsSeasonPassWithinTheirBounds) {
    Grant();
    Start();
    auto& module = *app->happeningModule;
    // A season pass of five levels of ten tokens each, and the player's record of it.
    auto dto = View::Adm::FakeHappenings::NewFake(module, "seasonPass", Core::Utils::ServerTime::GetTimeUnixMillis());
    Model::Happenings::SeasonPassDto pass;
    pass.skin = "cabaret";
    pass.tokensPerLevelWin = {1};
    pass.tokensPerHardLevelWin = {2};
    // Five equal levels of 10 tokens each make the bounds easy to follow: levels run from 0 to 5,
    // and 10 tokens pass one.
    pass.levels = std::vector<Model::Happenings::SeasonPassLevelDto>(5, Model::Happenings::SeasonPassLevelDto{10, {}, {}});
    pass.goldenSafe = Model::Happenings::SeasonPassGoldenSafeDto{};
    dto.seasonPass = pass;
    module.AdmUpdateFakeHappening(dto);
    ASSERT_NE(module.GetHappeningMeta(dto.id), nullptr);
    // The event and the player's record of it are separate and are joined by the id; the editor is
    // offered only when the record exists.
    player->happenings.Add(std::make_shared<Model::Players::SubStates::PlayerHappening>(
        dto.id, Core::Utils::ServerTime::GetUtcNow()));
    // A reference into the player's record, good until the record is removed near the end; after
    // that the test asks the player by id.
    auto& record = player->happenings.Get(dto.id);
    OpenWithButton();
    Press("Happenings");
    const std::string row = "Happenings/" + std::to_string(dto.id);
    Press(row + "/edit");
    const std::string sp = row + "/edit/SeasonPass";

    // The steps never take the tokens below 0 nor the level out of 0..5; tokens that
    // fill the level pass it in the same command.
    struct Step {
        int tokens, level;
        std::string press;
        int tokensAfter, levelAfter;
    };
    // Taking 10 from 7 tokens stops at 0 and does not lower the level. Adding 10 to 5 makes 15:
    // ten of them pass level 2, so 5 remain at level 3. Steps of the level stop at 5 and at 0.
    const Step steps[] = {
        {7, 2, "/tokens/-10", 0, 2},  {7, 2, "/tokens/-1", 6, 2},   {5, 2, "/tokens/+10", 5, 3},
        {0, 2, "/level/+10", 0, 5},   {0, 0, "/level/-1", 0, 0},    {0, 4, "/level/-10", 0, 0},
    };
    for (const auto& step : steps) {
        record.seasonPass.values.tokens = step.tokens;
        record.seasonPass.values.level = step.level;
        // The record was written directly, so a pass is drawn first and the press starts from a
        // panel that shows the new values.
        Pump();
        Press(sp + step.press);
        EXPECT_EQ(record.seasonPass.tokens(), step.tokensAfter) << step.press;
        EXPECT_EQ(record.seasonPass.level(), step.levelAfter) << step.press;
    }
    Type(sp + "/Level: /value", "999");
    Press(sp + "/Level: /apply");
    // A typed level is held to the same bounds as the steps: 999 ends at 5, the number of levels.
    EXPECT_EQ(record.seasonPass.level(), 5);

    // The golden ticket comes and goes; taking it away while lives are unlimited adds
    // none and keeps the clock of lives where it was.
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    player->lives.unlimitedLivesTimeEnd = now + 3600;
    // Copied before the ticket is given, to be compared after it has been taken away again.
    const auto refill = player->lives.livesRefillTimeEnd;
    Press(sp + "/Apply Golden Ticket");
    EXPECT_TRUE(record.seasonPass.hasGoldenTicket());
    Pump();
    EXPECT_TRUE(gui.Drew("label Has golden ticket: True"));
    Press(sp + "/Remove Golden Ticket");
    EXPECT_FALSE(record.seasonPass.hasGoldenTicket());
    EXPECT_EQ(player->lives.livesRefillTimeEnd, refill);
    EXPECT_EQ(player->lives.extraLives, 0);

    // The popup's bookkeeping: 0 clears the state, "Reset" the date.
    record.lastPopupState = 4;
    record.lastPopupShownDate = 1'800'000'000;
    Pump();
    Type(row + "/edit/lastPopupState/value", "0");
    Press(row + "/edit/lastPopupState/apply");
    // Typing 0 does not store a 0: the record goes back to having no state.
    EXPECT_FALSE(record.lastPopupState.has_value());
    Press(row + "/edit/Reset");
    EXPECT_FALSE(record.lastPopupShownDate.has_value());
    Pump();
    EXPECT_TRUE(gui.Drew("label lastPopupShownDate: "));
    Press(row + "/edit/finished/finished");
    // The toggle only changes what the panel holds; the record is written by the apply button, as
    // with the typed fields.
    EXPECT_FALSE(record.finished) << "a toggle waits for its apply";
    Press(row + "/edit/finished/apply");
    EXPECT_TRUE(record.finished);

    // Every change reached the player file; "Deactivate (remove)" forgets the record.
    auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    ASSERT_TRUE(saved.happenings.has_value());
    // The file is read before this press, so the check above it covers the edits and not the
    // removal.
    Press(row + "/edit/Deactivate (remove)");
    EXPECT_FALSE(player->happenings.Contains(dto.id));
    Pump();
    // No value means that the field was not drawn at all, which differs from a field that is
    // empty.
    EXPECT_EQ(gui.FieldText(row + "/edit/lastPopupState/value"), std::nullopt);
    EXPECT_FALSE(gui.Drew("button edit")) << "a row without a record has no editor";
}

TEST_F(AdmPanelTest, TheAchievementsTabFindsAnAchievementAndItsEditorSetsStagesResetWindowsAndFlags) {
    Grant();
    Start();
    using Model::AchievementsModel::AchievementId;
    auto& record = *player->achievements.GetPlayerAchievement(AchievementId::cleanWork);
    const int first = record.achievementMeta->FirstStage(), last = record.achievementMeta->LastStage();
    // There must be two stages at least: first + 1 is used below as a stage that is begun but not
    // yet completed.
    ASSERT_GT(last, first);
    OpenWithButton();
    Press("Achievements");
    // A text that names no achievement finds nothing.
    Type("Achievements/Search by id:/value", "noSuchThing");
    Press("Achievements/Search by id:/apply");
    Pump();
    EXPECT_TRUE(gui.Drew("label Nothing found!"));
    // The list's editor closes when a search finds one.
    Press("Achievements/cleanWork/edit");
    Pump();
    EXPECT_TRUE(gui.FieldText("Achievements/cleanWork/Stage = /value").has_value());
    Type("Achievements/Search by id:/value", "cleanWork");
    Press("Achievements/Search by id:/apply");
    Pump();
    // The editor opened from the list has gone, and the same achievement is now edited under
    // "Searched". Its controls have other paths, so the two could otherwise be open together.
    EXPECT_FALSE(gui.FieldText("Achievements/cleanWork/Stage = /value").has_value());
    const std::string editor = "Achievements/Searched/";
    ASSERT_EQ(gui.FieldText(editor + "Stage = /value"), std::to_string(record.stage));

    // Completed is the stage past the last; a progress applied to a completed one
    // takes it back to its last stage.
    Press(editor + "Is completed = /");
    // There is no flag of its own for completion. With stages 1 to 3, the button moves the stage
    // to 4, and pressing it again brings it back to 3.
    EXPECT_EQ(record.stage, last + 1);
    Press(editor + "Is completed = /");
    EXPECT_EQ(record.stage, last);
    Press(editor + "Is completed = /");
    Type(editor + "Progress = /value", "2");
    Press(editor + "Progress = /apply");
    // The record was completed again before the progress was typed, so the stage has to step back
    // by one while the typed 2 is kept.
    EXPECT_EQ(record.stage, last);
    EXPECT_EQ(record.progress, 2);

    // The reset window: none, then moved earlier, never past now.
    Pump();
    EXPECT_TRUE(gui.Drew("label Time until reset = None"));
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    record.resetTimeEnd = now + 3 * 3600;
    Press(editor + "Skip 2 hours");
    // Three hours less two leaves one. The clock goes on between reading it and this check, so two
    // seconds of difference are allowed.
    EXPECT_NEAR(double(*record.resetTimeEnd), double(now + 3600), 2);
    record.resetTimeEnd = now + 120;
    // Five minutes is more than the 120 s left, so the end stops at the present and the remaining
    // time reads zero instead of turning negative.
    Press(editor + "Skip 5 min");
    Pump();
    EXPECT_TRUE(gui.Drew("label Time until reset = 00:00:00"));
    Press(editor + "Is notified = /");
    EXPECT_TRUE(record.notified);

    // The list marks a completed one and one past its first stage; the stage reset
    // keeps the progress and clears the marks, in one command that reaches the file.
    record.stage = last + 1;
    // The stage was written directly, and the list takes its marks from the records when it is
    // updated, so the press has to come before the look.
    Press("Achievements/Update Info");
    Pump();
    EXPECT_TRUE(gui.Drew("label $ cleanWork"));
    record.stage = first + 1;
    Press("Achievements/Update Info");
    Pump();
    // A star marks an achievement past its first stage, and a dollar sign one that is completed;
    // the plain name after the stage reset means neither.
    EXPECT_TRUE(gui.Drew("label * cleanWork"));
    Press("Achievements/Reset stages");
    EXPECT_EQ(record.stage, first);
    // This is what sets it apart from the full reset, which clears the progress as well.
    EXPECT_EQ(record.progress, 2);
    EXPECT_FALSE(record.notified || record.resetTimeEnd);
    Pump();
    EXPECT_TRUE(gui.Drew("label cleanWork"));
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    ASSERT_TRUE(saved.achievements.has_value());
    const auto stored = std::find_if(saved.achievements->begin(), saved.achievements->end(),
                                     [](const auto& dto) { return dto.id == "cleanWork"; });
    // Checked before use, since the iterator must not be followed when the achievement was not
    // found in the file.
    ASSERT_NE(stored, saved.achievements->end());
    EXPECT_EQ(stored->progress, 2);
    Press(editor + "Close");
    Pump();
    EXPECT_FALSE(gui.FieldText(editor + "Stage = /value").has_value());
}

TEST_F(AdmPanelTest, TheMarathonEditorAndTheGoldKittysScoresSetTheirRecordsOnlyWhenApplied) {
    Grant();
    Start();
    auto& module = *app->happeningModule;
    auto dto = View::Adm::FakeHappenings::NewFake(module, "marathon", Core::Utils::ServerTime::GetTimeUnixMillis());
    // The first number, 7, is the marathon's kind. The player's league record is kept under it,
    // while the score is kept under the id of the event.
    dto.marathon = Model::Happenings::MarathonDto{7, 10, "likes", std::nullopt, {},
                                                  std::vector<Model::Happenings::LeagueDto>{}};
    module.AdmUpdateFakeHappening(dto);
    ASSERT_NE(module.GetHappeningMeta(dto.id), nullptr);
    auto& marathons = player->marathons;
    marathons.GetOrAddActive(dto.id);
    // Known to the player and not to the module; it is used at the end to see what the editor does
    // without a definition.
    marathons.GetOrAddActive(99);  // a marathon whose event the module does not know
    OpenWithButton();
    Press("Happenings");
    const std::string block = "Happenings/Marathon " + std::to_string(dto.id) + "/";
    Press(block + "edit marathon");
    Pump();
    // A kind without a league record shows league 1 and stores none until applied.
    EXPECT_EQ(gui.FieldText(block + "league/value"), "1");
    // Looking must not write: the league shown is a default, and the record for kind 7 is created
    // only by the apply below.
    EXPECT_EQ(marathons.GetPersistent(7), nullptr);
    Type(block + "score/value", "345");
    Press(block + "score/apply");
    // The score belongs to this event's active record, looked up by the event id.
    EXPECT_EQ(marathons.GetActive(dto.id)->score, 345);
    Type(block + "league/value", "3");
    Press(block + "league/apply");
    ASSERT_NE(marathons.GetPersistent(7), nullptr);
    // The league is looked up by the kind, 7, so it is not tied to this event's id as the score
    // is.
    EXPECT_EQ(marathons.GetPersistent(7)->leagueNum, 3);
    const auto saved = Model::Players::PlayerFile::Read(Core::Constants::playerPath());
    ASSERT_TRUE(saved.marathons.has_value());

    // The running gold kitty: the icon's score alone, or the saved score item.
    auto kitty = std::make_shared<RunningKitty>(*player);
    // The tab asks the routines for the kitty, so setting it here is enough to make its rows
    // appear in the next pass.
    routines->kitty = kitty;
    Pump();
    Type("Happenings/Piggy/visualScore/value", "120");
    Press("Happenings/Piggy/visualScore/apply");
    EXPECT_EQ(kitty->visual, 120);
    // The shown score is now 120 and the item is still at 0: changing the icon's figure credits
    // nothing.
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::piggyScore3), 0);
    Type("Happenings/Piggy/realScore/value", "45");
    Press("Happenings/Piggy/realScore/apply");
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::piggyScore3), 45);
    routines->kitty.reset();
    // Another marathon's editor closes this one; its event's definition is missing.
    Press("Happenings/Marathon 99/edit marathon");
    Pump();
    EXPECT_TRUE(gui.Drew("label EventMeta 99 not found"));
    // One marathon is edited at a time, so the first one's fields are gone although its event is
    // still there.
    EXPECT_FALSE(gui.FieldText(block + "score/value").has_value());
}

TEST_F(AdmPanelTest, TheHotelsVisualUpgradeShowsAnUpgradeATierLowerAndDeliversItAgainWithoutTouchingThePlayer) {
    Grant();
    Start();
    using Model::Director::Upgrades::UpgradeId;
    auto& hotel = player->progress.hotels.GetCurrentPlayerHotel();
    auto& upgrade = hotel.upgrades.at(UpgradeId::esCoffeeMaker);
    // One above the lowest tier, so there is exactly one lower tier from which the delivery can
    // start.
    const int tier = Model::GameData::Upgrades::Get(UpgradeId::esCoffeeMaker).minTier + 1;
    upgrade.tier = tier;
    // The scene is brought in line with the changed record first; otherwise the drop by one tier
    // could not be told from a scene that was never updated.
    main->hotel()->SetTiers(hotel.GetActiveUpgrades());
    OpenWithButton();
    Press("Popups");
    Press("Popups/[+] Hotel visual upgrade");
    Pump();
    // Only the upgrade above its lowest tier can be delivered again.
    EXPECT_TRUE(gui.Drew("button esCoffeeMaker"));
    // The label is matched whole: "esCoffee" is the beginning of "esCoffeeMaker", which is drawn,
    // and yet this has to be false.
    EXPECT_FALSE(gui.Drew("button esCoffee"));
    EXPECT_TRUE(gui.Drew("label Some upgrades are not shown here because their levels are too low."));
    Press("Popups/Hotel visual upgrade/esCoffeeMaker");
    EXPECT_EQ(View::Adm::AdmPopup::current(), nullptr);
    ASSERT_TRUE(main->hotel()->currentUpgrades().has_value());
    // Right after the press the hotel shows the upgrade one tier lower; the delivery then brings
    // it back up over the following frames.
    EXPECT_EQ(main->hotel()->currentUpgrades()->Get(UpgradeId::esCoffeeMaker).tier, tier - 1);
    for (int i = 0; i < 900 && main->hotel()->currentUpgrades()->Get(UpgradeId::esCoffeeMaker).tier != tier; ++i) Pump();
    EXPECT_EQ(main->hotel()->currentUpgrades()->Get(UpgradeId::esCoffeeMaker).tier, tier);
    // The player's record kept its tier all along, so the drop and the return took place only in
    // the scene.
    EXPECT_EQ(upgrade.tier, tier);
}

TEST_F(AdmPanelTest, TheIntegrationsTabListsEveryProductAndItsPriceAndShowsTheServicesStandIns) {
    Grant();
    Start();
    OpenWithButton();
    Press("Integrations");
    Press("[+] In App Purchases");
    Pump();
    ASSERT_NE(app->payController, nullptr);
    // One "Buy" per product of the catalogue, each line with its price or "N/A".
    const auto buttons = gui.Buttons();
    // Counted against the catalogue and not against a fixed number, so adding a product does not
    // break the test.
    EXPECT_EQ(size_t(std::count(buttons.begin(), buttons.end(), "Buy")),
              Model::GameData::InAppProducts::products().size());
    const std::string id(Model::GameData::InAppProducts::qvCoinsFor1.productId);
    const auto price = app->payController->GetPrice(id);
    // The price may be unknown, and the expected line is built from the same answer that the panel
    // gets, so either case is accepted.
    EXPECT_TRUE(gui.Drew("label " + id + " - True - " + (price ? price->value + " " + price->currency : "N/A")));

    Press("[+] OneSignal");
    Press("[+] AppsFlyer");
    Press("[+] Sentry");
    Press("[+] App Update (Android)");
    Pump();
    // The expected texts come from the adapters themselves; what is checked is that the panel
    // shows their current values, whatever these are.
    EXPECT_TRUE(gui.Drew("label sdkVersion: " + Core::Managers::Analytics::AppsFlyerAdapter::SdkVersion()));
    EXPECT_TRUE(gui.Drew("label appsFlyerId: " + Core::Managers::Analytics::AppsFlyerAdapter::InstallId()));
    EXPECT_TRUE(gui.Drew(std::string("label trackingEnabled: ") +
                         (Core::Managers::Analytics::AppsFlyerAdapter::trackingEnabled ? "True" : "False")));
    EXPECT_TRUE(gui.Drew(std::string("label initialized: ") +
                         (Core::Managers::Sdk::OneSignalAdapter::instance().initialized ? "True" : "False")));
    EXPECT_TRUE(gui.Drew("label [Firebase] initialized: False, IsCollectionEnabled:False"));
    {
        // The button logs an error on purpose. The capture is limited to this block, so messages
        // after it go their usual way.
        Platform::LogCapture quiet;
        Press("Log test error");
        EXPECT_TRUE(quiet.Contains("TestSentryError"));
    }
    // The update check's answer comes back in a message popup titled by it.
    Press("Check App Update");
    for (int i = 0; i < 600 && Platform::SceneManager::FindObjectsOfType<View::Popups::TextMessagePopup>().empty(); ++i)
        Pump();
    const auto shown = Platform::SceneManager::FindObjectsOfType<View::Popups::TextMessagePopup>();
    ASSERT_EQ(shown.size(), 1u);

    // The stand-in advert network's switch flips at once and is kept nowhere.
    Press("[+] Advertisement");
    Pump();
    // The cast gives null when another provider is in use, and the panel then has to say that
    // there is no fake one; both cases are checked below.
    auto* fake = dynamic_cast<Core::AppModule::AdsProviders::FakeAdsProvider*>(app->adsService->AdmGetProvider());
    if (fake) {
        const bool before = fake->fakeAdsEnabled;
        Press("Toggle fakeAdsEnabled");
        EXPECT_NE(fake->fakeAdsEnabled, before);
        // Pressed a second time to put the switch back as it was found.
        Press("Toggle fakeAdsEnabled");
        EXPECT_EQ(fake->fakeAdsEnabled, before);
    } else {
        EXPECT_TRUE(gui.Drew("label no fake provider"));
    }
}

TEST_F(AdmPanelTest, TheMainTabsAbTestAndAnalyticsSectionsOverrideTheCohortAndATestPurchaseIsNoSale) {
    Grant();
    Start();
    OpenWithButton();
    Press("Main/[+] A/B Tests");
    Press("Main/[+] Analytics");
    ASSERT_NE(app->abTest, nullptr);
    Press("Main/1");
    // The override is read on its own and through cohort(), since it has to win over the player's
    // own cohort.
    EXPECT_EQ(app->abTest->GetAdmOverriddenCohort(), 1);
    EXPECT_EQ(app->abTest->cohort(), 1);
    Press("Main/def");
    EXPECT_EQ(app->abTest->GetAdmOverriddenCohort(), std::nullopt);
    // Written directly so that "Clear cohort" has something to clear; the cohort and the test's id
    // have to go together.
    player->abTests.testId = 11;
    player->abTests.cohort = 2;
    Press("Clear cohort");
    EXPECT_EQ(player->abTests.cohort, 0);
    EXPECT_EQ(player->abTests.testId, 0);

    // The app holds the module by its general type, and the queue with the address is read from
    // the concrete one.
    auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app->stats.get());
    ASSERT_NE(stats, nullptr);
    Press("Set DEV analyticsUrl");
    EXPECT_EQ(stats->queue().url(), Core::Constants::analyticsUrlDev());
    Press("Reset analyticsUrl");
    EXPECT_EQ(stats->queue().url(), Core::Constants::analyticsUrlProd());

    // Without the store's receipt a release build credits nothing; a developer build
    // credits the pack, yet the player does not become a payer.
    const auto* slot = Model::GameData::ShopInApps::Get(Model::GameData::InAppProducts::qvCoinsFor1);
    ASSERT_NE(slot, nullptr);
    // Needed before front(), which may not be called on an empty list.
    ASSERT_FALSE(slot->rewards.empty());
    const auto pack = slot->rewards.front();
    const auto coins = [this, pack] { return player->items.GetAmount(pack.itemId); };
    const int before = coins();
    // The switch is shared by the whole process, so its value is noted here and put back straight
    // after the last press, ahead of the checks.
    const bool wasDev = Core::Managers::Platform::isDev;
    Core::Managers::Platform::isDev = false;
    Press("CheckAndExecute TestPurchase");
    Pump();
    EXPECT_TRUE(gui.Drew("label testIAPResult: False"));
    // The refused purchase has to leave the coins as they were; a failed result alone would not
    // show that nothing was credited.
    EXPECT_EQ(coins(), before);
    Core::Managers::Platform::isDev = true;
    Press("CheckAndExecute TestPurchase");
    Core::Managers::Platform::isDev = wasDev;
    Pump();
    EXPECT_TRUE(gui.Drew("label testIAPResult: True"));
    EXPECT_EQ(coins(), before + pack.count);
    // The coins arrive as with a real purchase, but the player must not be counted as paying,
    // since that would distort what is recorded about them.
    EXPECT_FALSE(player->tracking.isPayer);
}

}  // namespace
