/*
 * Drives the static PointerInput with hand-made presses, moves, releases and scrolls, and checks
 * which object's handlers hear them. The boxes a test sets up carry handlers that write into one
 * shared journal; reading the journal also empties it, so an expectation covers just the events
 * since the last read. PointerInput keeps its gate, its screen mapping and its held pointers
 * between calls, so the hooks a test installs are taken away again in the teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

// Lines stand in the order the events arrived, so comparing them checks the order of calls too.
struct Journal {
    std::vector<std::string> lines;
};

// Hears every pointer event on its object and writes "Name.Event".
class Tappable : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public DragHandler,
                 public ScrollHandler {
public:
    // The journal is held by reference and must outlive the component.
    explicit Tappable(Journal& journal) : journal(journal) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnDrag(const PointerEventData& e) override {
        // The delta is cut to whole numbers so that a line can be compared exactly.
        Note("drag " + std::to_string(int(e.delta.x)) + "," + std::to_string(int(e.delta.y)));
    }
    void OnScroll(const PointerEventData& e) override { Note("scroll " + std::to_string(int(e.scrollDelta.y))); }

private:
    void Note(const std::string& what) { journal.lines.push_back(name() + "." + what); }
    Journal& journal;
};

// Draws nothing; it gives an object a renderer whose sorting layer and order can decide a hit.
class Sprite : public Renderer {
public:
    void CollectDraws(std::vector<DrawItem>&) const override {}
};

class PointerInputTest : public RuntimeTest {
protected:
    void TearDown() override {
        // The hooks go first: a gate may capture a local of the test body, which is gone by now.
        PointerInput::SetGate(nullptr);
        PointerInput::SetScreenToWorld(nullptr);
        RuntimeTest::TearDown();
    }
    // A 2x2 box centred at (x, 0) with a handler; sorted by its renderer when it has one.
    BoxCollider2D& Box(const char* name, float x, int layer, int order, float z, bool renderer = false) {
        auto* object = GameObject::Create(name);
        object->transform().SetLocalPosition({x, 0, z});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->size = {2, 2};
        // The sorting values go to just one of the two components and the other keeps its
        // defaults, so a case shows which component the order was read from.
        if (renderer) {
            auto* sprite = object->AddComponent<Sprite>();
            sprite->sortingLayer = layer;
            sprite->sortingOrder = order;
        } else {
            box->sortingLayer = layer;
            box->sortingOrder = order;
        }
        object->AddComponent<Tappable>(journal);
        return *box;
    }
    // No move lies between press and release, so the pair can end in a click.
    void Tap(Vector2 at) {
        PointerInput::PointerDown(PointerInput::mouseId, at);
        PointerInput::PointerUp(PointerInput::mouseId, at);
    }
    // Leaves the journal empty, so a second call straight after gives an empty list.
    std::vector<std::string> Taken() { return std::exchange(journal.lines, {}); }
    Journal journal;
};

TEST_F(PointerInputTest, ATapGoesToWhatIsDrawnOnTop) {
    // The boxes are 2 wide and overlap in steps: Floor covers x from -1 to 1, Desk -0.5 to 1.5,
    // Guest 0 to 2, Cloud and Twin 0.5 to 2.5. Moving the point to the right puts new boxes on top
    // of the earlier ones.
    Box("Floor", 0, 0, 0, 5);
    Box("Desk", 0.5f, 0, 0, 1);                 // nearer than the floor
    Box("Guest", 1, 0, 2, 9, /*renderer*/ true);  // a higher order wins over depth
    Box("Cloud", 1.5f, 1, -5, 9);                 // a higher layer wins over order
    Box("Twin", 1.5f, 1, -5, 9);                  // ties go to the later in scene order

    struct Case {
        Vector2 at;
        std::vector<std::string> whoIsHit;
    };
    const Case cases[] = {
        {{-0.9f, 0}, {"Floor"}},
        {{-0.4f, 0}, {"Desk", "Floor"}},
        {{0.1f, 0}, {"Guest", "Desk", "Floor"}},
        {{0.6f, 0}, {"Twin", "Cloud", "Guest", "Desk", "Floor"}},
        {{5, 0}, {}},
    };
    // The whole list is compared, so the order from top to bottom counts, and a point over nothing
    // must give an empty list.
    for (const Case& c : cases) {
        std::vector<std::string> hit;
        for (auto* box : PointerInput::RaycastAll(c.at)) hit.push_back(box->gameObject().name());
        EXPECT_EQ(hit, c.whoIsHit) << c.at.x;
    }
    // Desk and Floor lie under this point too, but the events go to the top box alone.
    Tap({0.1f, 0});
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Guest.down", "Guest.up", "Guest.click"}));
}

TEST_F(PointerInputTest, ASwitchedOffColliderLetsTheTapThrough) {
    Box("Floor", 0, 0, 0, 5);
    BoxCollider2D& desk = Box("Desk", 0, 0, 0, 1);
    // Only the collider is switched off here; the object and its handler stay active.
    desk.SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Floor.down", "Floor.up", "Floor.click"}));
    desk.SetEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Desk.down", "Desk.up", "Desk.click"}));
    // The other way round: the collider is enabled, but its object is not active.
    desk.gameObject().SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Floor.down", "Floor.up", "Floor.click"}));
}

TEST_F(PointerInputTest, AClosedGateStopsPressesScrollsAndClicksButLetsAGestureEnd) {
    Box("Hotel", 0, 0, 0, 0);
    bool open = false;
    // The gate reads the variable by reference, so the test opens and shuts it without installing
    // it again.
    PointerInput::SetGate([&] { return open; });
    Tap({0, 0});
    PointerInput::Scroll({0, 0}, {0, 1});
    EXPECT_TRUE(Taken().empty());

    open = true;
    PointerInput::PointerDown(PointerInput::mouseId, {0, 0});
    open = false;  // a sequence of the game starts mid-gesture
    // The pressed object still hears its release, so it is not left waiting in a pressed state;
    // the click alone is held back.
    PointerInput::PointerUp(PointerInput::mouseId, {0, 0});
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Hotel.down", "Hotel.up"}));
}

TEST_F(PointerInputTest, DragsStartBeyondTheThresholdAndAClickNeedsTheSameObject) {
    PointerInput::SetScreenToWorld([](Vector2 screen) { return screen * 0.01f; });  // 100 px a unit
    Box("Left", 0, 0, 0, 0);
    Box("Right", 3, 0, 0, 0);
    PointerInput::PointerDown(7, {0, 0});
    PointerInput::PointerMove(7, {5, 0});    // under the threshold
    PointerInput::PointerMove(7, {20, 0});   // a drag
    PointerInput::PointerMove(7, {300, 10});
    EXPECT_EQ(PointerInput::touchCount(), 1);
    EXPECT_EQ(PointerInput::touches()[0].position, (Vector2{300, 10}));
    PointerInput::PointerUp(7, {300, 10});   // released over Right
    // The first drag reports 20, the whole way from the press and not 15 from the small move; the
    // next reports 300 - 20 = 280 and 10. Deltas stay in pixels although hits are found in world
    // units. Left keeps the gesture to its end, and as the release is over Right nobody gets a
    // click.
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Left.down", "Left.drag 20,0", "Left.drag 280,10", "Left.up"}));
    EXPECT_EQ(PointerInput::touchCount(), 0);

    // 300 px is x = 3 in the world, the centre of Right; a scroll goes to what is under it and
    // needs no press.
    PointerInput::Scroll({300, 0}, {0, -2});
    EXPECT_EQ(Taken(), (std::vector<std::string>{"Right.scroll -2"}));
}

TEST_F(PointerInputTest, TouchesAreCountedWithoutTheMouse) {
    PointerInput::PointerDown(PointerInput::mouseId, {1, 1});
    PointerInput::PointerDown(1, {10, 10});
    PointerInput::PointerDown(2, {20, 20});
    // Three pointers are held, but the mouse is asked for through mousePressed() and stays out of
    // the count.
    EXPECT_EQ(PointerInput::touchCount(), 2);
    EXPECT_TRUE(PointerInput::mousePressed());
    PointerInput::PointerUp(1, {10, 10});
    ASSERT_EQ(PointerInput::touchCount(), 1);
    EXPECT_EQ(PointerInput::touches()[0].fingerId, 2);
    // Finger 2 and the mouse are still held here, so the reset has to let go of both.
    FrameLoop::Reset();
    EXPECT_EQ(PointerInput::touchCount(), 0);
    EXPECT_FALSE(PointerInput::mousePressed());
}

}  // namespace
