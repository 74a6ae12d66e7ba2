// The system popups and the black covers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/core/Singletons.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/texts/NLS.h"
#include "platform/Log.h"
#include "platform/UiFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskErrors.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/AppUpdatePopup.h"
#include "ui/popups/BlackScreens.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/SystemPopups.h"

using namespace View::Popups;
using Platform::SceneManager;

namespace {

// Fixture of the system popups. The tests install handlers or open popups directly, press buttons
// through onClick.Invoke and look the results up in the scene. The handlers are static and some
// refer to a test's local variables, so TearDown clears them after each test, along with the
// singletons.
class SystemPopupsTest : public UiTest {
protected:
    // Runs after a failed assertion too, so no handler is left pointing at variables of a test
    // that has ended. The base class is torn down last.
    void TearDown() override {
        Core::UI::UITaskErrors::SetHandler(nullptr);
        Core::Utils::FileUtils::SetDiskFullPopupShower(nullptr);
        AppQuit::Set(nullptr);
        Core::Utils::Singletons::Reset();
        UiTest::TearDown();
    }
    // Counts the popups still in use. One that is closing can still be found in the scene, so it
    // is filtered out here.
    template <class T>
    static std::size_t Shown() {
        std::size_t n = 0;
        for (T* popup : SceneManager::FindObjectsOfType<T>())
            if (!popup->IsFinishingOrFinished()) ++n;
        return n;
    }
    static int OrderOf(Core::UI::Pref::WrappedPopup& popup) { return popup.wrapper->canvas()->renderOrder(); }
};

TEST_F(SystemPopupsTest, AnErrorInATasksWorkShowsTheErrorPopupOverEverything) {
    ErrorPopup::Install();
    Core::UI::UITaskManagerImpl queue;
    // A maker rather than one task, because two separate failures are needed.
    auto broken = [] {
        return Core::UI::SimpleUITask::FromWork([](auto) { throw std::runtime_error("the shop's table is broken"); });
    };
    // Both tasks fail while the first error popup is still open, so the second error must not put
    // another on top.
    queue.Enqueue(broken());
    queue.Enqueue(broken());
    EXPECT_EQ(queue.GetActive(), nullptr) << "the failed tasks ended";
    auto popups = SceneManager::FindObjectsOfType<ErrorPopup>();
    ASSERT_EQ(popups.size(), 1u) << "one error popup at a time";
    ErrorPopup& popup = *popups.front();
    EXPECT_EQ(OrderOf(popup), int(Platform::CanvasSortOrder::systemErrorPopup));
    EXPECT_EQ(popup.mainText->key, "ErrorPopup.text");
    pump.Frames(10);
    popup.mainBtn->onClick.Invoke();
    // The second press meets a popup that is already finishing and must change nothing.
    popup.mainBtn->onClick.Invoke();
    EXPECT_EQ(popup.state(), Core::UI::UITaskState::finishing);

    int calls = 0;
    // No frame has run since the first popup began to close, yet opening again gives a popup whose
    // button works and runs the given action.
    ErrorPopup& second = ErrorPopup::Open([&] { ++calls; });
    second.mainBtn->onClick.Invoke();
    EXPECT_EQ(calls, 1) << "the action runs once the close has begun";
}

TEST_F(SystemPopupsTest, MessagePopupsShowTheChosenButtonsAndTellWhichWasPressed) {
    struct Case {
        // A sum of flags: 1 is continue, 2 is yes and 4 is no. So 6 shows yes and no, and 7 shows
        // all three.
        int buttons;
        bool continueShown, yesShown, noShown;
    };
    for (const Case c : {Case{6, false, true, true}, Case{1, true, false, false}, Case{7, true, true, true}}) {
        SCOPED_TRACE(c.buttons);
        TextMessagePopup& popup = TextMessagePopup::Create();
        std::vector<int> pressed;
        popup.Init("Out of towels", c.buttons, [&](TextMessagePopup::ButtonType type) { pressed.push_back(type); });
        EXPECT_EQ(OrderOf(popup), int(Platform::CanvasSortOrder::tooltip));
        EXPECT_EQ(popup.message->DisplayedText(), "Out of towels");
        EXPECT_EQ(popup.continueBtn->gameObject().activeSelf(), c.continueShown);
        EXPECT_EQ(popup.yesBtn->gameObject().activeSelf(), c.yesShown);
        EXPECT_EQ(popup.noBtn->gameObject().activeSelf(), c.noShown);
        EXPECT_EQ(popup.noBtn->gameObject().GetComponentInChildren<Platform::Text>(true)->key, "Universal.no");
        popup.StartTask();
        // Invoke reaches the button even in the round where it is hidden. The first press closes
        // the popup and reports 4, and the press on yes after it is not reported.
        popup.noBtn->onClick.Invoke();
        popup.yesBtn->onClick.Invoke();  // closing already
        EXPECT_EQ(pressed, std::vector<int>{4});
        EXPECT_TRUE(popup.IsFinishingOrFinished());
    }
    // This popup numbers its buttons differently: its yes is 1, while the text popup's yes is 2.
    // The two sets of values cannot be exchanged.
    MessagePopup& yesNo = MessagePopup::Create();
    std::vector<int> answers;
    yesNo.Init("Leave the level?", MessagePopup::Yes, [&](MessagePopup::ButtonType t) { answers.push_back(t); });
    EXPECT_TRUE(yesNo.yesBtn->gameObject().activeSelf());
    EXPECT_FALSE(yesNo.noBtn->gameObject().activeSelf());
    yesNo.StartTask();
    yesNo.yesBtn->onClick.Invoke();
    EXPECT_EQ(answers, std::vector<int>{1});
}

// The popup is due when the player has just passed a chosen level: with 5 in the list it shows at
// current level 6, not at 5. A game already rated never gets it, even at 6.
TEST_F(SystemPopupsTest, RateUsShowsAfterTheChosenLevelsUntilTheGameIsRated) {
    const std::vector<int32_t> levels{5, 12};
    struct Case {
        bool rated;
        int32_t currentLevel;
        bool expected;
    };
    for (const Case c : {Case{false, 6, true}, Case{false, 13, true}, Case{false, 5, false}, Case{false, 12, false},
                         Case{true, 6, false}}) {
        SCOPED_TRACE(c.currentLevel);
        EXPECT_EQ(RateUsPopup::IsCanShow(c.rated, levels, c.currentLevel), c.expected);
    }
}

TEST_F(SystemPopupsTest, RatingRunsTheCommandAndAsksForTheReviewOnceClosed) {
    RateUsPopup& popup = RateUsPopup::Create();
    std::vector<std::string> journal;
    // The three callbacks write to one journal, so the checks below cover their order as well as
    // their number.
    popup.Init([&] { journal.push_back("rated"); }, [&] { journal.push_back("review"); },
               [&] { journal.push_back("shown"); });
    popup.StartTask();
    pump.Frames(5);
    EXPECT_EQ(popup.wrapper->blackVeil->GetComponent<Platform::Image>()->color.a, 0) << "no dimming";
    popup.rateBtn->onClick.Invoke();
    // No frame has run since the press: the rating command runs at once, while the review waits
    // for the popup to close.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "rated"}));
    pump.Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "rated", "review"}));

    RateUsPopup& again = RateUsPopup::Create();
    bool rated = false;
    // The review callback may be null, and the last one may be left out.
    again.Init([&] { rated = true; }, nullptr);
    again.StartTask();
    pump.Frames(5);
    // The veil is fully transparent but still takes taps. Closing this way does not run the rating
    // command.
    again.wrapper->blackVeil->onClick.Invoke();
    EXPECT_TRUE(again.IsFinishingOrFinished()) << "a tap beside it closes it";
    EXPECT_FALSE(rated);
}

TEST_F(SystemPopupsTest, AnUpdateNoticeThatBlocksTheGameCannotBeClosed) {
    // The language is global, so it is remembered here and put back at the end. German is chosen
    // because the notice has only an English text, which forces the fallback.
    const Core::Nls::Lang before = Core::Nls::NLS::currentLang();
    Core::Nls::NLS::currentLang(Core::Nls::Lang::de);
    for (bool block : {true, false}) {
        SCOPED_TRACE(block);
        AppUpdatePopup& popup = AppUpdatePopup::Create();
        UpdateNotice notice;
        notice.localizedText = std::map<std::string, std::string>{{"en", "Version 3 is out"}};
        notice.blockApp = block;
        popup.Init(notice);
        EXPECT_EQ(popup.mainTxt->DisplayedText(), "Version 3 is out") << "English when the language has none";
        EXPECT_EQ(popup.closeBtn->gameObject().activeSelf(), !block);
        popup.StartTask();
        // Pressed even when hidden: a blocking notice has to ignore the press itself, not just
        // hide its button.
        popup.closeBtn->onClick.Invoke();
        EXPECT_EQ(popup.IsFinishingOrFinished(), !block);
    }
    // The capture is created before Init so that the message logged there is caught. A notice
    // without any text shows an empty line and does not throw.
    Platform::LogCapture log;
    AppUpdatePopup& silent = AppUpdatePopup::Create();
    silent.Init(UpdateNotice{});
    EXPECT_EQ(silent.mainTxt->DisplayedText(), "");
    EXPECT_TRUE(log.Contains("No EN text in InitUpdatePopupDto.localizedText"));
    Core::Nls::NLS::currentLang(before);
}

TEST_F(SystemPopupsTest, AFailedSaveShowsTheDiskFullPopupOnceAndItsButtonQuits) {
    DiskIsFullPopup::Install();
    int quits = 0;
    // Replaces the real quit with a counter, so that pressing the button does not end the test
    // run.
    AppQuit::Set([&] { ++quits; });
    // The process id in the name keeps test runs at the same time from sharing the file.
    const auto blocker = std::filesystem::temp_directory_path() / ("disk-full-" + std::to_string(::getpid()));
    // With a plain file in the folder's place, nothing can be written below it, so the save fails
    // without a full disk. The temporary stream closes at the end of the statement, leaving the
    // file ready.
    std::ofstream(blocker) << "a file where a folder should be";
    const std::string path = (blocker / "player.json").string();
    // The exception still reaches the caller on both saves, although the popup is shown just once.
    EXPECT_ANY_THROW(Core::Utils::FileUtils::WriteAllText(path, "{}"));
    EXPECT_ANY_THROW(Core::Utils::FileUtils::WriteAllText(path, "{}"));
    // Removed before the assertions, so that a failing one does not leave the file behind.
    std::filesystem::remove(blocker);
    EXPECT_EQ(Shown<DiskIsFullPopup>(), 1u);
    DiskIsFullPopup* popup = DiskIsFullPopup::Current();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(OrderOf(*popup), int(Platform::CanvasSortOrder::systemErrorPopup));
    EXPECT_EQ(popup->mainText->key, "DiskIsFull.text");
    popup->exitBtn->onClick.Invoke();
    EXPECT_EQ(quits, 1);
}

TEST_F(SystemPopupsTest, CoversAreSingleAndTheFadingOneFadesBothWays) {
    BlackScreen::Show();
    BlackScreen::Show();
    EXPECT_EQ(SceneManager::FindObjectsOfType<BlackScreen>().size(), 1u);
    BlackScreen::Hide();
    // The cover leaves the scene only after a frame has run.
    pump.Frames(1);
    EXPECT_TRUE(SceneManager::FindObjectsOfType<BlackScreen>().empty());
    // Hiding again with no cover left must do nothing.
    BlackScreen::Hide();

    FadingBlackScreen::Hide();  // nothing to hide
    FadingBlackScreen::Show();
    auto covers = SceneManager::FindObjectsOfType<FadingBlackScreen>();
    ASSERT_EQ(covers.size(), 1u);
    Platform::CanvasGroup* group = covers.front()->selfCanvas.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    pump.Frames(4);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    FadingBlackScreen::Hide();
    // The cover stops counting as shown as soon as it is told to hide, while its object stays in
    // the scene to fade.
    EXPECT_FALSE(FadingBlackScreen::IsShown());
    // Four frames were enough to fade in, but leave the fade out halfway. It is over by the tenth
    // frame; the object is then gone and group must not be used any more.
    pump.Frames(4);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    pump.Frames(6);
    EXPECT_TRUE(SceneManager::FindObjectsOfType<FadingBlackScreen>().empty());

    BlackScreen::Show();
    Core::Utils::Singletons::Reset();
    pump.Frames(1);
    EXPECT_TRUE(SceneManager::FindObjectsOfType<BlackScreen>().empty()) << "clearing the singletons hides it";
}

}  // namespace
