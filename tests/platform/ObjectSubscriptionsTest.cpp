/*
 * Checks that subscriptions bound to a game object end when it is destroyed, whether or not it was
 * active.
 */
#include <gtest/gtest.h>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/time/FrameLoop.h"

using Platform::GameObject;
using Platform::ObjectSubscriptions;

TEST(ObjectSubscriptions, EndWithTheObjectTheyAreBoundTo) {
    Platform::FrameLoop::Reset();
    Platform::ReactiveProperty<bool> visible(true);
    int calls = 0;
    GameObject* screen = GameObject::Create("Screen");
    ObjectSubscriptions::Bind(*screen, visible.Subscribe([&](const bool&) { ++calls; }));
    ObjectSubscriptions::Bind(*screen, visible.SubscribeChanges([&](const bool&) { ++calls; }));
    // Binding twice to one object must reuse a single component, which then holds both
    // subscriptions.
    EXPECT_EQ(screen->GetComponents<ObjectSubscriptions>().size(), 1u);
    // Subscribe has already called back once with the current value, while SubscribeChanges waits
    // for a change. This change reaches both, so calls goes from 1 to 3.
    visible.SetValue(false);
    EXPECT_EQ(calls, 3);
    GameObject::DestroyImmediate(screen);
    visible.SetValue(true);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(visible.HasObservers());

    // An object destroyed before it was ever active ends them too.
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    ObjectSubscriptions::Bind(*hidden, visible.SubscribeChanges([&](const bool&) { ++calls; }));
    GameObject::DestroyImmediate(hidden);
    EXPECT_FALSE(visible.HasObservers());
    Platform::FrameLoop::Reset();
}
