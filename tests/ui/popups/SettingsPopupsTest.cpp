// The settings popups over a real player record: the nick rule and the avatar list's
// scroll position as tables, the switches stored and shown again, the language popup's
// roads (another language applied with its event, the stored one closing quietly, the
// close button going back), feedback by mail, and the pause popup's exit.

#include <memory>
#include <string>
#include <vector>

#include "LevelPopupsFixture.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "foundation/core/platform/PlatformSupportUtils.h"
#include "platform/device/Links.h"
#include "platform/input/TextInputScript.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scene/audio/Sounds.h"
#include "services/analytics/SdkManager.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/buttons/ToggleBtn.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "common/AppSignals.h"
#include "common/MainProxy.h"
#include "services/support/HelpshiftModule.h"
#include "ui/framework/text/TextField.h"
#include "ui/popups/settings/GameSettingsPopup.h"
#include "ui/popups/settings/HelpshiftInfoPopup.h"
#include "ui/popups/settings/LanguageIcon.h"
#include "ui/popups/settings/LanguagePopup.h"
#include "ui/popups/settings/SettingsGeneralTab.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/popups/settings/SettingsPopupTabs.h"
#include "ui/popups/settings/SettingsProfileTab.h"
#include "ui/popups/settings/SettingsRules.h"
#include "ui/popups/settings/SupportModuleSetup.h"
#include "ui/screens/IdleMain.h"

using Core::Managers::Audio::Sounds;
using Core::Nls::Lang;
using namespace View::Popups::Settings;

namespace {

// Each row passes the typed text, the stored nick and whether the player chose it to DecideNick,
// and expects two answers: what to store, if anything, and whether the field must go back to the
// stored nick.
TEST(SettingsRulesTest, TheNickRuleStoresTrimmedDrawableNicksAndPutsTheStoredOneBack) {
    // "#" stands for a character the fonts cannot draw.
    auto drawable = [](std::string_view text) { return text.find('#') == std::string_view::npos; };
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
        bool chosen;
        std::optional<std::string> store;
        bool restore;
    };
    // Text is trimmed first, so "  Mira \t" is stored as "Mira". Blank text stores nothing and
    // asks for no restore. The unchanged "Bob" is stored only while the player has not chosen a
    // nick, which turns it into a choice; once chosen, " Bob " trims to the same nick and nothing
    // happens. An undrawable character refuses the whole text, stores nothing and restores the
    // field.
    const Case cases[] = {
        {"Mira", "Bob", true, "Mira", false},
        {"  Mira \t", "Bob", true, "Mira", false},
        {"Anna Lena", std::nullopt, false, "Anna Lena", false},
        {"   ", "Bob", false, std::nullopt, false},
        {"", "Bob", false, std::nullopt, false},
        {"Bob", "Bob", false, "Bob", false},  // the generated nick becomes the player's own
        {" Bob ", "Bob", true, std::nullopt, false},
        {"Mi#ra", "Bob", true, std::nullopt, true},
        {"Bob#", "Bob", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        const NickDecision decision = DecideNick(c.typed, c.stored, c.chosen, drawable);
        EXPECT_EQ(decision.store, c.store);
        EXPECT_EQ(decision.restoreField, c.restore);
    }
}

TEST(SettingsRulesTest, TheAvatarListScrollsToTheChosenBuiltInAvatar) {
    struct Case {
        std::optional<int32_t> avatar;
        bool social;
        float position;
    };
    // Positions stay at 0 up to avatar 3, then grow by 0.1 for each avatar and stop at 1: avatar 4
    // gives 0.1, avatar 8 gives (8 - 3) / 10 = 0.5, and 13, 14 and 16 all give 1. A social avatar,
    // or none, leaves the list at its start even if a built-in number is stored.
    const Case cases[] = {{1, false, 0},    {3, false, 0},   {4, false, 0.1f}, {8, false, 0.5f}, {13, false, 1.0f},
                          {14, false, 1},   {16, false, 1},  {8, true, 0},     {std::nullopt, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avatar ? std::to_string(*c.avatar) : "none");
        EXPECT_FLOAT_EQ(AvatarScrollPosition(c.avatar, c.social), c.position);
    }
}

// The smallest main the pause popup can work with: it hands out the app and a task queue, and
// counts the requests to leave the level instead of acting on them.
class PauseMain final : public View::Screen::IdleMain {
public:
    explicit PauseMain(Core::App& app) : application(app) {}
    Core::App& app() const override { return application; }
    // The method is const but has to return a changeable manager, and inside it the member counts
    // as const. The cast is valid because the tests create this object as a non-const local.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    void AskExitLevel() override { ++exitAsked; }

    Core::App& application;
    Core::UI::UITaskManagerImpl queue;
    int exitAsked = 0;
};

// Works on state that outlives a single test, such as the audio switches, the current language,
// the event handlers and the support flag, so whatever SetUp changes there has to be put back in
// TearDown.
class SettingsPopupsTest : public LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        Platform::Audio::SetOutput(std::make_unique<Platform::AudioRecorder>());
        Sounds::EnableMusic(true);
        Sounds::EnableSounds(true);
        SetLevel(30);
        app.avatarCaches = std::make_shared<Core::AppModule::PlayerInfos::AvatarCaches>();
        // The pointer is built with an empty owner, so it refers to the fixture's app without
        // owning it. Dropping the manager never deletes the app, but the app has to live at least
        // as long as the manager uses it.
        app.playerInfoManager = std::make_shared<Core::AppModule::PlayerInfos::PlayerInfoManager>(
            std::shared_ptr<Core::App>(std::shared_ptr<Core::App>(), &app), nullptr);
        player().userId = "u-42";
        player().social.nick = "Bob";
        // Avatar 8 is used because it lies in the middle of the scroll range, so a test can tell a
        // scrolled list from one left at its start.
        player().social.avatarEmbedded = 8;
        // The id is kept because the handler captures this fixture: it must be removed in
        // TearDown, or a later language change would call into a destroyed object.
        langEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::LangChangedEvent>::Add(
            [this](const Model::GameEvents::Events::LangChangedEvent&) { ++langChanges; });
        Platform::Device::ClearOpenedUrls();
        savedHelpshift = Core::Managers::Platform::hasHelpshift;
        Core::Managers::Platform::hasHelpshift = true;
    }
    void TearDown() override {
        // The handler goes first, so setting the language back to English below cannot reach it
        // any more.
        Model::GameEvents::GameEvents<Model::GameEvents::Events::LangChangedEvent>::Remove(langEvents);
        Core::Managers::Platform::hasHelpshift = savedHelpshift;
        Core::Nls::NLS::SetLang(Lang::en);
        Sounds::EnableMusic(true);
        Sounds::EnableSounds(true);
        LevelPopupsTest::TearDown();
        // The output is taken away last, after the switches have been reset and the base fixture
        // has been torn down.
        Platform::Audio::SetOutput(nullptr);
    }

    // Returns with the show already run for 10 frames, so callers can press buttons right away.
    // True opens the profile tab, false the general one.
    SettingsPopup& OpenSettings(bool profile = false) {
        SettingsPopup& popup = SettingsPopup::Create().Init(app, profile);
        popup.StartTask();
        pump.Frames(10);
        return popup;
    }
    static SettingsGeneralTab& General(SettingsPopup& popup) { return *popup.tabs->generalTab; }
    static SettingsProfileTab& Profile(SettingsPopup& popup) { return *popup.tabs->profileTab; }
    // A popup that is closing stays in the scene for a while and is skipped here. A null result
    // therefore means that no language popup is open or that the last one is already on its way
    // out.
    static LanguagePopup* OpenLanguage() {
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<LanguagePopup>())
            if (!popup->IsFinishingOrFinished()) return popup;
        return nullptr;
    }
    static LanguageIcon& Icon(LanguagePopup& popup, Lang lang) {
        for (auto* icon : popup.gameObject().GetComponentsInChildren<LanguageIcon>(true))
            if (icon->lang() == lang) return *icon;
        // Throwing ends the test at the missing icon, as the method returns a reference and has
        // nothing to return in that case.
        throw std::runtime_error("no icon");
    }

    Model::GameEvents::GameEvents<Model::GameEvents::Events::LangChangedEvent>::HandlerId langEvents{};
    int langChanges = 0;
    bool savedHelpshift = true;
};

TEST_F(SettingsPopupsTest, SwitchingMusicOffMutesAtOnceIsStoredAndShownOffNextTime) {
    SettingsPopup& first = OpenSettings();
    SettingsGeneralTab& tab = General(first);
    EXPECT_TRUE(tab.musicToggle->value());
    // The toggle and the record have opposite senses: a toggle that is on is stored as musicMuted
    // false. One press must change the toggle, the playing state and the record together.
    tab.musicToggle->btn()->Press();
    EXPECT_FALSE(Sounds::IsMusicEnabled());
    EXPECT_TRUE(player().settings.musicMuted);
    tab.soundsToggle->btn()->Press();
    EXPECT_TRUE(player().settings.soundsMuted);
    tab.notificationsToggle->btn()->Press();
    EXPECT_TRUE(player().settings.notificationsMuted);
    // The notifications switch must also reach the push adapter; storing the flag alone would not
    // stop the messages.
    EXPECT_FALSE(Core::Managers::Sdk::OneSignalAdapter::instance().pushEnabled);
    first.closeBtn->Press();
    pump.Frames(20);

    // A new popup has to read its toggles from the player record. Pressing music once more then
    // shows that the way back on works from a toggle that started off.
    SettingsPopup& again = OpenSettings();
    EXPECT_FALSE(General(again).musicToggle->value());
    EXPECT_FALSE(General(again).soundsToggle->value());
    EXPECT_FALSE(General(again).notificationsToggle->value());
    General(again).musicToggle->btn()->Press();
    EXPECT_TRUE(Sounds::IsMusicEnabled());
    EXPECT_FALSE(player().settings.musicMuted);
}

TEST_F(SettingsPopupsTest, TheTabsOpenAsAskedAndTheProfileButtonShowsTheProfile) {
    SettingsPopup& general = OpenSettings();
    EXPECT_TRUE(General(general).gameObject().activeSelf());
    EXPECT_FALSE(Profile(general).gameObject().activeSelf());
    General(general).profileBtn->Press();
    EXPECT_FALSE(General(general).gameObject().activeSelf());
    EXPECT_TRUE(Profile(general).gameObject().activeSelf());
    // The fixture's avatar 8 gives (8 - 3) / 10 = 0.5, so the profile tab applies the scroll rule
    // when it is shown through the button.
    EXPECT_FLOAT_EQ(Profile(general).avatarScrollRect->horizontalNormalizedPosition(), 0.5f) << "avatar 8 in view";
    general.HideAndClose();
    pump.Frames(20);

    SettingsPopup& profile = OpenSettings(true);
    EXPECT_TRUE(Profile(profile).gameObject().activeSelf());
    EXPECT_EQ(Profile(profile).avatarTiles().size(), 16u);
    EXPECT_EQ(Profile(profile).nickField->text(), "Bob");
}

TEST_F(SettingsPopupsTest, EditingTheNickStoresItAsThePlayersChoiceAndBlanksChangeNothing) {
    SettingsPopup& popup = OpenSettings(true);
    Core::Components::Basic::TextField& field = *Profile(popup).nickField;
    field.Type("   ");
    field.EndEdit();
    EXPECT_EQ(player().social.nick, "Bob");
    // Blank text must not count as a choice either: the nick would otherwise stay "Bob" but be
    // marked as picked by the player.
    EXPECT_FALSE(player().social.updatedByUser);
    // A character no font of the game has goes as it is typed.
    field.Type("  Mira \U0001F600");
    // The field drops the emoji at once but keeps the spaces, as trimming belongs to the nick
    // rule, which runs when editing ends and makes "Mira" of this.
    EXPECT_EQ(field.text(), "  Mira ");
    field.EndEdit();
    EXPECT_EQ(player().social.nick, "Mira");
    EXPECT_TRUE(player().social.updatedByUser);
}

TEST_F(SettingsPopupsTest, TheNickIsTypedAfterATapOnTheFieldAndEnterStoresItByTheNickRule) {
    using Platform::TextInputScript;
    SettingsPopup& popup = OpenSettings(true);
    Core::Components::Basic::TextField& field = *Profile(popup).nickField;
    // The return value is the number of characters taken, here none, because the script types into
    // whichever field has the focus.
    EXPECT_EQ(TextInputScript::Type("ignored"), 0) << "nothing has the focus before the tap";
    const Platform::Vector2 at = OnScreen(static_cast<const Platform::RectTransform&>(field.transform())).center();
    // The nick and avatar tips over a player who has not chosen yet take the first taps.
    for (int tap = 0; tap < 3; ++tap) {
        // Down and up at the same point make one tap. Focus is checked right after it, so the loop
        // stops before another tap could disturb the field; otherwise 30 frames give a tip time to
        // go. Three taps are the limit, and the assertion after the loop reports a field that was
        // never reached.
        Platform::UIEventSystem::PointerDown(0, at);
        Platform::UIEventSystem::PointerUp(0, at);
        if (field.isFocused()) break;
        pump.Frames(30);
    }
    ASSERT_TRUE(field.isFocused());
    EXPECT_EQ(field.textView->text, "Bob|") << "the caret follows the text";
    // Moves just past one blink period, the extra 0.05 s keeping the check off the exact moment of
    // the change. The caret is part of the drawn text only and never of the field's own text.
    pump.Advance(Core::Components::Basic::TextField::caretBlinkPeriod + 0.05f);
    EXPECT_EQ(field.textView->text, "Bob") << "and blinks";

    // Backspace takes whole characters, also the two-byte Cyrillic ones; a character
    // no font has is dropped as it is typed.
    TextInputScript::Type("{backspace}{backspace}{backspace}Жюлья{backspace}\U0001F600");
    // Three backspaces remove "Bob", then five letters are typed and the last one is removed,
    // leaving four. Deleting a single byte instead would leave half a letter, as each of these
    // takes two bytes in UTF-8.
    EXPECT_EQ(field.text(), "Жюль");
    EXPECT_EQ(player().social.nick, "Bob") << "nothing is stored while typing";
    TextInputScript::Type("{enter}");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.textView->text, "Жюль");
    EXPECT_EQ(player().social.nick, "Жюль");
    EXPECT_TRUE(player().social.updatedByUser);

    // Escape puts back what editing began with and stores nothing.
    field.Focus();
    // The typed words are added to the existing nick, so the field differs from the record until
    // escape drops them and gives up the focus.
    TextInputScript::Type(" the Great{escape}");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.text(), "Жюль");
    EXPECT_EQ(field.textView->text, "Жюль");

    // Blanks typed and entered change nothing: the stored nick comes back.
    field.Focus();
    // Four backspaces clear the four letters, so that only the blanks are left when enter is
    // pressed.
    TextInputScript::Type("{backspace}{backspace}{backspace}{backspace}   {enter}");
    EXPECT_EQ(player().social.nick, "Жюль");
}

TEST_F(SettingsPopupsTest, AnotherLanguageIsAppliedStoredAndRedrawsTheSettings) {
    SettingsPopup& settings = OpenSettings();
    SettingsGeneralTab& tab = General(settings);
    EXPECT_EQ(tab.langBtn->buttonText->text, "en");
    tab.langBtn->Press();
    pump.Frames(10);
    LanguagePopup* popup = OpenLanguage();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Icon(*popup, Lang::en).chosenIcon->activeSelf());
    EXPECT_FALSE(Icon(*popup, Lang::ru).chosenIcon->activeSelf());
    // The tap needs no confirmation: within the next 20 frames the language is applied and stored,
    // the event fires once and the popup closes.
    Icon(*popup, Lang::ru).selfBtn->Press();
    pump.Frames(20);
    EXPECT_EQ(OpenLanguage(), nullptr) << "one tap applies and closes";
    EXPECT_EQ(player().settings.lang, Lang::ru);
    EXPECT_EQ(Core::Nls::NLS::currentLang(), Lang::ru);
    EXPECT_EQ(langChanges, 1);
    // The settings popup stayed open below the language popup, and this is the same tab object as
    // before, so its button text was redrawn in place.
    EXPECT_EQ(tab.langBtn->buttonText->text, "ru");
    // The keys are resolved again here, so these lines check that the current language yields the
    // Russian texts, not what the labels have drawn.
    EXPECT_EQ(Core::Nls::NLS::GetText(settings.titleTxt->key), "Настройки");
    EXPECT_EQ(Core::Nls::NLS::GetText(settings.tabs->profileBtnTexts[0]->key), "Профиль");
}

TEST_F(SettingsPopupsTest, TheStoredLanguageOrTheCloseButtonCloseWithoutAChange) {
    // Only the record is set to German, before anything is opened. The language in use must follow
    // the record by the time the language popup is up, and this must not be reported as a change.
    player().settings.lang = Lang::de;
    SettingsPopup& settings = OpenSettings();
    // Both ways of closing run on the same settings popup, which also shows that the language
    // popup can be opened again after it has closed.
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "the close button" : "tapping the stored language");
        General(settings).langBtn->Press();
        pump.Frames(10);
        LanguagePopup* popup = OpenLanguage();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Core::Nls::NLS::currentLang(), Lang::de) << "the popup shows the stored language";
        EXPECT_TRUE(Icon(*popup, Lang::de).chosenIcon->activeSelf());
        if (close) popup->closeBtn->Press();
        else Icon(*popup, Lang::de).selfBtn->Press();
        pump.Frames(20);
        EXPECT_EQ(OpenLanguage(), nullptr);
        EXPECT_EQ(Core::Nls::NLS::currentLang(), Lang::de);
        EXPECT_EQ(player().settings.lang, Lang::de);
        // The counter is never reset between the passes, so 0 here covers opening, showing and
        // closing for each of them.
        EXPECT_EQ(langChanges, 0);
    }
}

TEST_F(SettingsPopupsTest, FeedbackWithoutTheSupportDeskWritesAMailWithThePlayersIds) {
    // Fixed arguments pin down the layout of the mail: a line break first, one id per line, then a
    // blank line before the text for the player.
    const FeedbackMail mail = ComposeFeedbackMail("Question", "Describe it below.", "u-42", "dev-7", "1.0.0", "android");
    EXPECT_EQ(mail.subject, "QV: Question");
    EXPECT_EQ(mail.body, "\nUserId: u-42\nDeviceId: dev-7\nVersion: 1.0.0\nPlatform: android\n\nDescribe it below.\n\n");

    SettingsPopup& settings = OpenSettings();
    ASSERT_TRUE(General(settings).feedbackBtn->gameObject().activeSelf());
    General(settings).feedbackBtn->Press();
    // Has to hold before the last address is read, as calling back() on an empty list is
    // undefined.
    ASSERT_EQ(Platform::Device::OpenedUrls().size(), 1u);
    const std::string& url = Platform::Device::OpenedUrls().back();
    // In the address the subject and body are percent-encoded: a colon becomes %3A, a space %20
    // and a line break %0A. Only the beginning is compared, up to the device id, whose value the
    // test does not set.
    EXPECT_TRUE(url.starts_with("mailto:" + Core::Utils::Platform::PlatformSupportUtils::GetPlatformSupportEmail() +
                                "?subject=QV%3A%20Question%20about%20the%20game&body=%0AUserId%3A%20u-42%0ADeviceId%3A%20"))
        << url;
    EXPECT_EQ(General(settings).userIdTxt->text, "UserId: u-42");
    EXPECT_FALSE(General(settings).exitBtn->gameObject().activeSelf()) << "exit only on Amazon";
}

TEST_F(SettingsPopupsTest, ThePauseOffersTheExitOnlyWhenTheLevelMayBeLeftAndAsksOnceItHasGone) {
    PauseMain main(app);
    for (const bool canExit : {false, true}) {
        SCOPED_TRACE(canExit ? "may leave" : "may not leave");
        GameSettingsPopup& popup = GameSettingsPopup::Create().Init(main, canExit);
        // Taken before the popup can be destroyed. After the frames below the popup reference must
        // not be used any more, while the shared task still tells how it ended.
        const Core::UI::UITaskPtr task = popup.task();  // it outlives the popup
        popup.StartTask();
        pump.Frames(10);
        // The layout is brought up to date first, so that the hit test at {20, 20}, a point beside
        // the panel, works with the popup's present state.
        Platform::Canvas::ForceUpdateCanvases();
        EXPECT_TRUE(Platform::UIEventSystem::IsPointerOverUI({20, 20})) << "up, the pause takes every tap";
        EXPECT_EQ(popup.titleTxt->text, "Level\u00a030");
        EXPECT_EQ(popup.exitBtn->gameObject().activeSelf(), canExit);
        if (canExit) {
            // The press only starts the closing. The main is asked during the frames that follow,
            // once the pause has gone, so the exit question does not open on top of it.
            popup.exitBtn->Press();
            EXPECT_EQ(main.exitAsked, 0) << "not while the pause is still up";
        } else {
            popup.continueBtn->Press();
            // While it goes, a tap beside its panel reaches what lies under it.
            Platform::Canvas::ForceUpdateCanvases();
            EXPECT_FALSE(Platform::UIEventSystem::IsPointerOverUI({20, 20}));
        }
        pump.Frames(20);
        EXPECT_TRUE(task->state() == Core::UI::UITaskState::finished);
    }
    // Counted over both passes: leaving through the continue button adds nothing, and the exit
    // button adds exactly one request.
    EXPECT_EQ(main.exitAsked, 1);
}

// The hotel view is shown; the desk counts what it was asked to open.
class SupportMain final : public View::Screen::IdleMain {
public:
    explicit SupportMain(Core::App& app) : application(app) {}
    Core::App& app() const override { return application; }
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    bool hasHotelViewScreen() const override { return true; }

    Core::App& application;
    Core::UI::UITaskManagerImpl queue;
};

// Takes the place of the support library and only counts the two kinds of windows it is told to
// open. The calls the test does not look at do nothing.
struct CountingDesk final : Core::AppModule::Helpshift::SupportLibrary {
    void Login(const std::string&, const std::optional<std::string>&) override {}
    void SetLanguage(const std::string&) override {}
    void ShowConversation(const nlohmann::json&) override { ++conversations; }
    void ShowFAQs(const nlohmann::json&) override { ++questions; }
    void RequestUnreadMessageCount() override {}
    // Plays the library reporting unread replies. It goes through onEvent, so the test hands the
    // desk to the module before the first count.
    void Count(int count) { onEvent("receivedUnreadMessageCount", {{"count", count}}); }
    int conversations = 0;
    int questions = 0;
};

TEST_F(SettingsPopupsTest, ANewSupportReplyShowsTheInfoPopupOnceAndItsButtonOpensTheConversationAfterItCloses) {
    app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
    SupportMain main(app);
    // The proxy gets the address of a local object, so it is set back to null at the end of the
    // test, before that object is destroyed.
    app.mainProxy->SetMain(&main);
    Core::AppModule::AppSignals signals;
    app.helpshiftModule = MakeSupportModule(std::make_shared<Core::AppLifetime::AppProxyImpl>(&app), signals);
    auto desk = std::make_shared<CountingDesk>();
    app.helpshiftModule->OnHotelReady(desk);
    // Leaves out popups that are closing but still in the scene, so that a count of 1 means one
    // popup the player can use.
    const auto openPopups = [] {
        std::vector<HelpshiftInfoPopup*> open;
        for (auto* popup : Open<HelpshiftInfoPopup>())
            if (!popup->IsFinishingOrFinished()) open.push_back(popup);
        return open;
    };

    desk->Count(2);
    // The pass runs over several frames and stays unfinished while its popup is open. Its task is
    // kept so the test can see when the popup has been dealt with.
    Platform::Task<void> pass = app.helpshiftModule->RunRoutineUpdate();
    pump.Frames(20);
    ASSERT_EQ(openPopups().size(), 1u);
    HelpshiftInfoPopup& popup = *openPopups().front();
    EXPECT_EQ(popup.titleText->key, "Universal.info");
    EXPECT_EQ(popup.descriptionText->key, "HelpshiftPopup.description");
    EXPECT_EQ(popup.continueBtn->buttonText->key, "Universal.continue");
    EXPECT_FALSE(popup.uiOptions()->hideUIGroup) << "the HUD stays shown";
    EXPECT_FALSE(pass.IsCompleted()) << "the pass waits for the popup";
    popup.continueBtn->Press();
    EXPECT_EQ(desk->conversations, 0) << "not while the popup is still up";
    // Runs frames until the pass is done, 300 at most, so a popup that never closes fails the test
    // instead of hanging it. The conversation must have been opened by then, which also clears the
    // update mark.
    ASSERT_TRUE(pump.RunUntil([&] { return pass.IsCompleted(); }, 300));
    EXPECT_EQ(desk->conversations, 1);
    EXPECT_FALSE(app.helpshiftModule->hasUpdates.Value());

    // No new count has arrived since, so this pass finds nothing to show and ends without waiting.
    Platform::Task<void> again = app.helpshiftModule->RunRoutineUpdate();
    pump.Frames(20);
    EXPECT_TRUE(openPopups().empty()) << "one popup per new reply";
    EXPECT_TRUE(again.IsCompleted());

    // A new reply: the veil closes the popup without opening anything.
    desk->Count(1);
    Platform::Task<void> third = app.helpshiftModule->RunRoutineUpdate();
    pump.Frames(20);
    ASSERT_EQ(openPopups().size(), 1u);
    // Closing by the veil lets the pass finish but is no answer to the reply: the conversation
    // count stays at 1 and the update mark stays set, which the settings part below relies on.
    openPopups().front()->wrapper->blackVeil->Press();
    ASSERT_TRUE(pump.RunUntil([&] { return third.IsCompleted(); }, 300));
    EXPECT_EQ(desk->conversations, 1);
    EXPECT_TRUE(app.helpshiftModule->hasUpdates.Value());

    // The settings' feedback marks the unread reply and leads to the conversation.
    SettingsPopup& settings = OpenSettings();
    EXPECT_TRUE(General(settings).feedbackAttentionIcon->activeSelf());
    // The first press finds the unread reply, opens the conversation (the second in this test) and
    // clears the mark. The next press therefore takes the other road and opens the questions.
    General(settings).feedbackBtn->Press();
    EXPECT_EQ(desk->conversations, 2);
    EXPECT_FALSE(General(settings).feedbackAttentionIcon->activeSelf());
    General(settings).feedbackBtn->Press();
    EXPECT_EQ(desk->questions, 1) << "without unread replies, the questions";
    EXPECT_TRUE(Platform::Device::OpenedUrls().empty()) << "no mail while the desk runs";
    // The settings popup is closed before the main and the support module it works with are taken
    // away.
    settings.CloseRaw();
    pump.Frames(5);
    app.mainProxy->SetMain(nullptr);
    // The module was made with a reference to the local signals, so it is released here, while
    // they still exist, and not left to the fixture.
    app.helpshiftModule.reset();
}

}  // namespace
