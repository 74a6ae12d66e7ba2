// Wrapped popups: their wrapper, the default animator, the animator's time-outs, the
// notification wrapper; templates found by class.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PopupFixture.h"
#include "foundation/core/log/Errors.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/async/CompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/Log.h"
#include "ui/framework/templates/Templates.h"

using namespace Core::UI;
using Core::UI::Pref::PopupWrapper;

namespace {

// Adds to the popup fixture a way to time an event by pumping frames. Times come out in steps of
// 0.1 s, which is why the tests compare them with a tolerance of 0.15.
class PopupWrapperTest : public PopupTest {
protected:
    // Seconds from the call until the popup's event, at most `limit`; none when it
    // did not come.
    std::optional<float> SecondsUntil(Platform::Signal<>& signal, float limit) {
        // Declared before the subscription, whose handler writes to it by reference, so it is
        // destroyed after the subscription.
        bool raised = false;
        auto subscription = signal.Subscribe([&] { raised = true; });
        float elapsed = 0;
        // A pass pumps one frame and counts 0.1 s for it, so an event raised in the fourth frame
        // gives 0.4. An event raised before the call is not seen: the loop then runs to the limit
        // and the result is empty.
        while (!raised && elapsed < limit) {
            pump.Frames(1);
            elapsed += 0.1f;
        }
        // The flag decides, not the time, so an event that comes in the very last frame still
        // counts.
        if (!raised) return std::nullopt;
        return elapsed;
    }
};

// Has no base class to borrow a template from, so the lookup by class has nothing to fall back on
// and throws.
class NoTemplate {};
class DerivedPopup : public TestPopup {};

TEST_F(PopupWrapperTest, TemplatesAreFoundByClassAndCopiesLoseTheirCloneEnding) {
    EXPECT_EQ(Templates::GetPath<TestPopup>(), "Fixtures/TestPopup");
    EXPECT_EQ(Templates::GetPath<DerivedPopup>(), "Fixtures/TestPopup") << "a subclass uses its base's template";
    EXPECT_THROW(Templates::GetPath<NoTemplate>(), Core::Utils::GameError);
    // Caught by hand because EXPECT_THROW checks the type alone, and the whole message, with the
    // path in quotes, matters here.
    try {
        Templates::LoadResource("Fixtures/Missing");
        FAIL() << "a missing template";
    } catch (const Core::Utils::GameError& e) {
        EXPECT_STREQ(e.what(), "Template resource not found: \"Fixtures/Missing\"");
    }
    EXPECT_EQ(Templates::WithoutClone("Shop(Clone)"), "Shop");
    EXPECT_EQ(Templates::WithoutClone("Shop"), "Shop");
    // The ending is cut only at the end of the name; the same letters at its start stay.
    EXPECT_EQ(Templates::WithoutClone("(Clone) Shop"), "(Clone) Shop");
}

TEST_F(PopupWrapperTest, AnAwaitedTemplateIsWrappedWhenItArrivesAndItsFailureReachesTheCaller) {
    // The source keeps the load pending until the test completes it, so both sides of the arrival
    // can be looked at.
    Platform::CompletionSource<Templates::Template> loading;
    auto created = PopupWrapper::CreateAsync<TestPopup>(loading.task());
    EXPECT_FALSE(created.IsCompleted());
    // No frame is pumped after this, so the continuation that builds the popup has to run inside
    // this call.
    loading.TrySetResult(Templates::LoadResource("Fixtures/TestPopup"));
    // Fatal on failure, so GetResult is reached only with a task that has succeeded.
    ASSERT_TRUE(created.IsCompletedSuccessfully());
    TestPopup* popup = created.GetResult();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->wrapper->gameObject().name(), "TestPopup (Wrapped)");

    Platform::CompletionSource<Templates::Template> failing;
    auto failed = PopupWrapper::CreateAsync<TestPopup>(failing.task());
    // The failure travels inside the two tasks: setting it throws nothing here, and the task that
    // CreateAsync returned becomes faulted.
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("no such asset")));
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(PopupWrapperTest, APopupLivesInAWrapperNamedAfterItAndBothGoWhenItFinishes) {
    TestPopup& popup = PopupWrapper::Create<TestPopup>();
    PopupWrapper* wrapper = popup.wrapper.Get();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(popup.gameObject().name(), "TestPopup");
    EXPECT_EQ(wrapper->gameObject().name(), "TestPopup (Wrapped)");
    // The links run both ways: the popup hangs under the wrapper's container and knows its
    // wrapper, and the wrapper knows its popup.
    EXPECT_EQ(popup.transform().parent(), wrapper->popupContainer.Get());
    EXPECT_EQ(wrapper->popup.Get(), &popup);
    EXPECT_EQ(popup.canvasGroup.Get(), wrapper->selfGroup.Get()) << "the wrapper's group is the popup's";
    EXPECT_EQ(popup.state(), UITaskState::created);
    EXPECT_TRUE(popup.uiOptions()->hideUIGroup);
    // The veil is judged by its scale, 0 while hidden and 1 once shown, not by whether its object
    // is active.
    EXPECT_EQ(wrapper->blackVeil->transform().localScale().x, 0) << "no veil before the show";

    // Taken while both objects live. After the close the plain reference and pointer dangle, while
    // a Ref turns false when its object is gone.
    Platform::Ref<Platform::GameObject> popupObject(&popup.gameObject()), wrapperObject(&wrapper->gameObject());
    // Wherever these tests start a popup, Initialized comes before StartTask; until then its state
    // is still created.
    popup.Initialized();
    popup.StartTask();
    // Five frames are 0.5 s, enough for the default show, which takes about 0.4 s.
    pump.Frames(5);
    EXPECT_EQ(wrapper->blackVeil->transform().localScale().x, 1);
    EXPECT_EQ(wrapper->blackVeil->GetComponent<Platform::Image>()->color.a, Pref::WrappedPopup::blackVeilTargetColor.a);
    popup.HideAndClose();
    // Called again before a frame is pumped, so it meets a close already under way. The sound
    // count below would be 2 if it started another.
    popup.HideAndClose();
    pump.Frames(5);
    EXPECT_FALSE(popupObject);
    EXPECT_FALSE(wrapperObject);
    EXPECT_EQ(SoundsPlayed("start window_opened"), 1);
    EXPECT_EQ(SoundsPlayed("start window_closed"), 1) << "a second close does nothing";
}

TEST_F(PopupWrapperTest, ASimpleElementShowsAndGoesAtOnceWithItsWrapper) {
    TestFlyer& flyer = Pref::SimpleWrapper::Create<TestFlyer>();
    Pref::SimpleWrapper* wrapper = flyer.wrapper.Get();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->gameObject().name(), "TestFlyer (Wrapped)");
    EXPECT_EQ(flyer.gameObject().name(), "TestFlyer");
    EXPECT_EQ(wrapper->child.Get(), &flyer);
    EXPECT_EQ(flyer.canvasGroup.Get(), wrapper->selfGroup.Get());
    // Already 1 before Initialized is called, so the step it counts has run once as part of the
    // creation.
    EXPECT_EQ(flyer.commonStates, 1);
    Platform::Ref<Platform::GameObject> wrapperObject(&wrapper->gameObject());
    flyer.Initialized();
    bool shown = false;
    // Subscribed before StartTask because the element raises the event inside that call; a later
    // handler would miss it.
    auto subscription = flyer.onShown.Subscribe([&] { shown = true; });
    flyer.StartTask();
    EXPECT_TRUE(shown);
    flyer.HideAndClose();
    EXPECT_EQ(flyer.state(), UITaskState::finished) << "the default hide ends at once";
    // The state is finished as soon as HideAndClose returns, but the wrapper is checked only after
    // a frame, in which its object goes.
    pump.Frames(1);
    EXPECT_FALSE(wrapperObject);
}

TEST_F(PopupWrapperTest, APopupWithoutItsOwnControllerPlaysTheWrappersDefault) {
    struct Case {
        const char* path;
        bool ownController;
    };
    // Of the three templates only the last brings a controller of its own. The popups of earlier
    // cases are not closed between the rounds.
    for (const Case c : {Case{"Fixtures/TestPopup", false}, Case{"Fixtures/BareAnimatorPopup", false},
                         Case{"Fixtures/SilentPopup", true}}) {
        SCOPED_TRACE(c.path);
        TestPopup& popup = PopupWrapper::Create<TestPopup>(c.path);
        Platform::Animator* animator = popup.animator.Get();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->controller(), nullptr);
        // The controllers are compared by address, which works only because loading the same asset
        // again gives the same object.
        const auto defaultController = Platform::AnimatorController::Load(popup.wrapper->defaultAnimatorController);
        // Both sides are booleans: with its own controller the popup must not hold the default
        // one, without it the popup must.
        EXPECT_EQ(animator->controller() == defaultController.get(), !c.ownController);
        // Holds for the popup's own controller too, not just for the default.
        EXPECT_EQ(popup.animator->HasParameter("Open"), true);
    }
}

TEST_F(PopupWrapperTest, AnAnimatorThatNeverSignalsEndsByItsTimeOut) {
    struct Case {
        const char* path;
        float shownBy, closedBy;  // seconds, within a frame
    };
    // The default animator signals the ends of its clips; the silent one never does,
    // so its show ends by the 3 s time-out and its close by the template's 5 s.
    for (const Case c : {Case{"Fixtures/TestPopup", 0.4f, 0.3f}, Case{"Fixtures/SilentPopup", 3.0f, 5.0f}}) {
        SCOPED_TRACE(c.path);
        TestPopup& popup = PopupWrapper::Create<TestPopup>(c.path);
        popup.Initialized();
        popup.StartTask();
        // The limit lies well above the longest expected time, 5 s, so an event that never comes
        // ends in a failed assertion and not in an endless loop.
        auto shown = SecondsUntil(popup.onShown, 10);
        ASSERT_TRUE(shown);
        // The tolerance is one and a half frames: a time-out of 3.0 s that is noticed one frame
        // late is counted as 3.1 and still passes.
        EXPECT_NEAR(*shown, c.shownBy, 0.15f);
        popup.HideAndClose();
        // No frame runs between HideAndClose and this call, so the time counted is that of the
        // whole close.
        auto closed = SecondsUntil(popup.onFinish(), 10);
        ASSERT_TRUE(closed);
        EXPECT_NEAR(*closed, c.closedBy, 0.15f);
    }
}

TEST_F(PopupWrapperTest, TheOlderAnimatedPopupWaitsItsDurationsWithTapsOffWhileOpening) {
    // Has to exist before the popup is created, since the message is logged during the creation.
    Platform::LogCapture log;
    OldPopup& bare = Templates::Create<OldPopup>("Fixtures/OldPopupWithoutAnimator");
    EXPECT_TRUE(log.Contains("AnimatedPopup: Animator is null!"));
    bare.Initialized();
    bool bareShown = false;
    // The handler is in place before StartTask, because without an animator the event comes within
    // that call and no frame is pumped.
    auto bareSubscription = bare.onShown.Subscribe([&] { bareShown = true; });
    bare.StartTask();
    EXPECT_TRUE(bareShown) << "without an animator it shows at once";

    OldPopup& popup = Templates::Create<OldPopup>("Fixtures/OldPopup");
    // Checked before a frame is pumped, so the animator must have been moved on while the popup
    // was being created.
    EXPECT_GT(popup.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0) << "its first frame applied";
    popup.Initialized();
    popup.StartTask();
    // Taps are off from StartTask until onShown; the same group is checked again after the show,
    // when they are back on.
    EXPECT_FALSE(popup.canvasGroup->interactable);
    auto shown = SecondsUntil(popup.onShown, 2);
    ASSERT_TRUE(shown);
    // The expected time is read from the popup, so changing the template's duration needs no
    // change here as long as it stays under the limit of 2 s.
    EXPECT_NEAR(*shown, popup.animatorOpenDuration, 0.15f);
    EXPECT_TRUE(popup.canvasGroup->interactable);
    popup.animatorCloseDuration = 1;  // read when the close plays
    popup.HideAndClose();
    auto closed = SecondsUntil(popup.onFinish(), 3);
    ASSERT_TRUE(closed);
    EXPECT_NEAR(*closed, 1, 0.15f);
}

TEST_F(PopupWrapperTest, ADestroyedPopupsAnimationNeverCompletes) {
    // The silent template is used because its show lasts until the 3 s time-out, so the popup is
    // certain to be destroyed in the middle of it.
    TestPopup& popup = PopupWrapper::Create<TestPopup>("Fixtures/SilentPopup");
    popup.Initialized();
    int shown = 0;
    auto subscription = popup.onShown.Subscribe([&] { ++shown; });
    popup.StartTask();
    Platform::GameObject::Destroy(&popup.wrapper->gameObject());
    // Forty frames are 4 s, past the 3 s time-out. A time-out that outlived the popup would have
    // raised onShown by now. The popup itself may not be touched after this; only the counter is
    // read.
    pump.Frames(40);
    EXPECT_EQ(shown, 0);
}

TEST_F(PopupWrapperTest, ANotificationKeepsTheHudAndPlaysTheWrappersAnimator) {
    TestNotification& notification = Pref::NotificationWrapper::Create<TestNotification>();
    EXPECT_EQ(notification.wrapper->gameObject().name(), "TestNotification (Wrapped)");
    // The opposite of a wrapped popup, whose options do hide the group.
    EXPECT_FALSE(notification.uiOptions()->hideUIGroup);
    notification.Initialized();
    notification.StartTask();
    auto shown = SecondsUntil(notification.onShown, 2);
    ASSERT_TRUE(shown);
    // The expected times are the wrapper's own constants, so they hold for a notification that
    // sets no durations itself.
    EXPECT_NEAR(*shown, Pref::WrappedNotification::showDuration, 0.15f);
    notification.HideAndClose();
    auto closed = SecondsUntil(notification.onFinish(), 2);
    ASSERT_TRUE(closed);
    EXPECT_NEAR(*closed, Pref::WrappedNotification::hideDuration, 0.15f);
}

}  // namespace
