// The connection-error popup and the loads that insist through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "foundation/engine/Addrs.h"
#include "platform/Log.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/UiFixture.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/ConnectionErrorPopup.h"

using namespace Platform;
using Core::Utils::Addrs;
using View::Popups::ConnectionErrorPopup;

namespace {

// Points the assets at a directory that starts empty, so a load fails until the test writes the
// file. The process id in its name keeps test processes running side by side out of each other's
// files.
class ConnectionErrorPopupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = std::filesystem::temp_directory_path() / ("popup-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        Assets::SetRoot(root);
    }
    void TearDown() override {
        // Install sets a static hook, which has to be taken out again so that a later test does
        // not get this popup. The asset root is reset before its directory is deleted.
        Addrs::SetConnectionErrorPopupShower(nullptr);
        Assets::ResetRoot();
        std::filesystem::remove_all(root);
        UiTest::TearDown();
    }
    // The screen point at the centre of an object's rectangle.
    static Vector2 CentreOf(const Transform& t) {
        // The cast is not checked, so the function may be given transforms of UI objects only.
        return OnScreen(static_cast<const RectTransform&>(t)).center();
    }
    // Goes through the event system at a point on the screen, so the topmost object there gets the
    // click. That is what lets the test show that the popup covers the screen beneath; calling the
    // button directly would not.
    static void Click(Vector2 at) {
        UIEventSystem::PointerDown(0, at);
        UIEventSystem::PointerUp(0, at);
    }
    std::filesystem::path root;
};

TEST_F(ConnectionErrorPopupTest, ItCoversEverythingAndItsRetryClosesItThenRetries) {
    // A screen beneath with a button over all of it: the popup must take the click.
    GameObject& screen = MakeCanvas("Screen");
    // Kept across the scene load below, so that there is still something beneath the popup to
    // catch a click that falls through.
    GameObject::DontDestroyOnLoad(&screen);
    screen.GetComponent<Canvas>()->sortingOrder = int(CanvasSortOrder::loadingScreen);
    screen.AddComponent<Image>();
    int below = 0;
    auto belowClicks = screen.AddComponent<Button>()->onClick.Subscribe([&] { ++below; });

    int retries = 0;
    ConnectionErrorPopup& popup = ConnectionErrorPopup::Show([&] { ++retries; });
    Ref<GameObject> popupObject(&popup.gameObject());
    ASSERT_TRUE(popup.wrapper);
    EXPECT_EQ(popup.wrapper->gameObject().name(), "ConnectionErrorPopup (Wrapped)");
    EXPECT_EQ(popup.wrapper->canvas()->renderOrder(), int(CanvasSortOrder::systemErrorPopup));
    Transform* message = popup.transform().Find("Panel/Message");
    Transform* retry = popup.transform().Find("Panel/Retry");
    ASSERT_NE(message, nullptr);
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(message->gameObject().GetComponent<Text>()->key, "Universal.connectionError.text");
    EXPECT_EQ(retry->Find("Label")->gameObject().GetComponent<Text>()->key, "Universal.retry");
    EXPECT_EQ(popup.retryBtn.Get(), retry->gameObject().GetComponent<Core::Components::Basic::BtnText>());
    // The popup gets half a second to finish appearing before it is clicked.
    pump.Advance(0.5f);  // shown

    // A scene load does not take it away.
    SceneManager::RegisterScene("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    pump.Frames(1);
    ASSERT_TRUE(popupObject);
    Ref<GameObject> screenObject(&screen);
    ASSERT_TRUE(screenObject);

    // Layout is brought up to date first, because the click points are computed from the
    // rectangles.
    Canvas::ForceUpdateCanvases();
    Click(CentreOf(*message));  // beside the button: nothing, and nothing beneath either
    EXPECT_EQ(retries, 0);
    Click(CentreOf(*popupObject->transform().Find("Panel/Retry")));
    EXPECT_EQ(retries, 1);
    // The popup counts as closed at once, while its object stays until it has finished hiding. A
    // second click in that time must neither retry again nor reach the screen beneath.
    EXPECT_TRUE(popup.IsClosed());
    Click(CentreOf(*popupObject->transform().Find("Panel/Retry")));  // still there while it hides
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(below, 0);
    pump.Advance(0.5f);
    pump.Frames(1);
    EXPECT_FALSE(popupObject);
    EXPECT_TRUE(SceneManager::FindObjectsOfType<Core::UI::Pref::PopupWrapper>().empty()) << "the wrapper goes too";
}

// Two attempts fail and the third succeeds. A popup comes up for each failure, and the success
// callback runs once.
TEST_F(ConnectionErrorPopupTest, AFailedLoadAsksUntilALoadSucceeds) {
    ConnectionErrorPopup::Install();
    int starts = 0, successes = 0;
    std::string loaded;
    Addrs::MustLoad(
        [&] {
            // Called anew for each attempt, so every retry starts a fresh load and starts counts
            // the attempts.
            ++starts;
            return Assets::LoadAsync("Skins/Event/head.png");
        },
        [&](AssetHandle handle) {
            ++successes;
            loaded.assign(handle.Result().front().bytes->begin(), handle.Result().front().bytes->end());
        });
    pump.Frames(1);
    auto popups = SceneManager::FindObjectsOfType<ConnectionErrorPopup>();
    ASSERT_EQ(popups.size(), 1u);
    // Submits the button without a pointer, as the place of the click does not matter here.
    popups[0]->retryBtn->OnSubmit();  // still missing: asked again
    pump.Advance(0.5f);  // the first one hides and goes
    EXPECT_EQ(starts, 2);
    popups = SceneManager::FindObjectsOfType<ConnectionErrorPopup>();
    // Again a single popup: the first has gone and this one belongs to the second failure.
    ASSERT_EQ(popups.size(), 1u);

    // Written between two attempts, so the next retry is the first that can find the file.
    std::filesystem::create_directories(root / "Skins/Event");
    std::ofstream(root / "Skins/Event/head.png") << "picture";
    popups[0]->retryBtn->OnSubmit();
    pump.Advance(0.5f);
    pump.Frames(1);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(loaded, "picture");
    EXPECT_TRUE(SceneManager::FindObjectsOfType<ConnectionErrorPopup>().empty());
}

TEST_F(ConnectionErrorPopupTest, TheWaitingFormEndsWithTheHandleOrIsCancelled) {
    ConnectionErrorPopup::Install();
    std::ofstream(root / "ok.bin") << "ok";
    // This form takes no success callback and returns a task that completes with the handle.
    auto found = Addrs::MustLoad([] { return Assets::LoadAsync("ok.bin"); });
    pump.Frames(1);
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_TRUE(found.GetResult().Succeeded());

    // Released before it completes: no popup, no result, cancelled.
    AssetHandle taken;
    // The loader also stores its handle outside, so the test can release the very handle being
    // waited for. It relies on MustLoad calling the loader straight away: taken is released on the
    // next line.
    auto released = Addrs::MustLoad([&] { return taken = Assets::LoadAsync("ok.bin"); });
    Assets::Release(taken);
    pump.Frames(1);
    EXPECT_TRUE(SceneManager::FindObjectsOfType<ConnectionErrorPopup>().empty());
    EXPECT_EQ(released.status(), TaskStatus::canceled);

    // A failure with no popup to ask is logged, and the wait is cancelled, not left hanging.
    Addrs::SetConnectionErrorPopupShower(nullptr);
    // The capture begins before the load that fails, so the message cannot be missed.
    LogCapture log;
    auto unasked = Addrs::MustLoad([] { return Assets::LoadAsync("missing.bin"); });
    pump.Frames(1);
    EXPECT_EQ(unasked.status(), TaskStatus::canceled);
    EXPECT_TRUE(log.Contains("ConnectionErrorPopup is not available"));
}

}  // namespace
