/*
 * Checks a gate that keeps a set of disabled contexts and tells its subscribers whether
 * interaction is on. Asked without an argument, it is open only while the set is empty; a caller
 * that names contexts to ignore gets an answer that depends on the others alone. The gate is a
 * singleton, so the fixture resets it before and after each test to keep disabled contexts from
 * leaking into the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/Singletons.h"
#include "foundation/engine/Interacts.h"

using namespace Core::Utils::Engine;

namespace {

class InteractsTest : public ::testing::Test {
protected:
    void SetUp() override { Core::Utils::Singletons::Reset(); }
    void TearDown() override { Core::Utils::Singletons::Reset(); }
};

TEST_F(InteractsTest, DisabledContextsAreASet) {
    Interacts::Disable(InteractContext::appRoutines);
    // The second call adds nothing, so the single Enable below is enough to open the gate.
    Interacts::Disable(InteractContext::appRoutines);
    EXPECT_FALSE(Interacts::IsEnabled());
    EXPECT_FALSE(Interacts::IsEnabled(InteractContext::appRoutines));
    EXPECT_TRUE(Interacts::IsEnabled(InteractContext::global));
    Interacts::Enable(InteractContext::appRoutines);
    EXPECT_TRUE(Interacts::IsEnabled());
}

TEST_F(InteractsTest, AControlIgnoringContextsStaysUsableWhileOnlyThoseAreDisabled) {
    std::vector<bool> scroll, button;
    auto scrollSub = Interacts::Subscribe([&](bool on) { scroll.push_back(on); });
    auto buttonSub = Interacts::Subscribe([&](bool on) { button.push_back(on); },
                                          std::vector<InteractContext>{InteractContext::tutorial});
    Interacts::Disable(InteractContext::tutorial);
    EXPECT_TRUE(Interacts::IsEnabledInverse({InteractContext::tutorial}));
    Interacts::Disable(InteractContext::global);
    EXPECT_FALSE(Interacts::IsEnabledInverse({InteractContext::tutorial}));
    // Both lists start with the answer given on subscribing and gain an entry per change of the
    // set, even when the answer is the same again, as the second true of button shows.
    EXPECT_EQ(scroll, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(button, (std::vector<bool>{true, true, false}));
}

TEST_F(InteractsTest, OnlyChangesAndClearsPublish) {
    int calls = 0;
    auto sub = Interacts::Subscribe([&](bool) { ++calls; });
    Interacts::Enable(InteractContext::global);  // was not disabled
    // This one call came from subscribing.
    EXPECT_EQ(calls, 1);
    Interacts::Clear();  // publishes even when empty
    EXPECT_EQ(calls, 2);
    // The result says whether the set changed: tutorial was not disabled, so enabling it gives
    // false and publishes nothing, while disabling it gives true and brings calls to 3.
    EXPECT_FALSE(Interacts::Instance().SetEnabled0(InteractContext::tutorial, true));
    EXPECT_TRUE(Interacts::Instance().SetEnabled0(InteractContext::tutorial, false));
    EXPECT_EQ(calls, 3);
    sub.Dispose();
    // An empty set publishes on Clear too, so a count that stays at 3 shows the subscription has
    // ended.
    Interacts::Clear();
    EXPECT_EQ(calls, 3);
}

TEST_F(InteractsTest, ASubscriberHearsTheCurrentAnswerAtOnce) {
    Interacts::Disable(InteractContext::global);
    std::vector<bool> heard;
    auto sub = Interacts::Subscribe([&](bool on) { heard.push_back(on); });
    Interacts::Enable(InteractContext::global);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(InteractsTest, ARestartBeginsWithAFreshGate) {
    Interacts::Disable(InteractContext::tutorial);
    Core::Utils::Singletons::Reset();
    EXPECT_TRUE(Interacts::IsEnabled());
}

}  // namespace
