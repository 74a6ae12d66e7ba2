/*
 * Checks that a Signal calls its handlers in order and stays sound when they change it during a
 * raise. Each Subscribe hands back a token that owns the subscription: disposing or destroying it
 * ends the calls, so the tests hold tokens in locals, vectors or a bag to set each handler's
 * lifetime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Signal.h"

using Platform::Signal;
using Platform::Subscription;
using Platform::SubscriptionBag;

TEST(Signal, CallsHandlersInSubscriptionOrderUntilTheirTokenEnds) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Subscription a = signal.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    {
        // Ends at the closing brace, so the raise of 2 reaches only a.
        Subscription b = signal.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
        signal.Invoke(1);
    }
    signal.Invoke(2);
    a.Dispose();
    signal.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_FALSE(signal.HasSubscribers());
}

TEST(Signal, DeliversToTheSubscribersPresentWhenTheRaiseBegan) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Holds the token made inside the handler; dropped there, it would end its subscription at
    // once.
    std::vector<Subscription> late;
    // Declared before first, whose handler refers to it, and filled in afterwards.
    Subscription second;
    Subscription first = signal.Subscribe([&] {
        calls.push_back("first");
        second.Dispose();  // removed during delivery: not called any more
        late.push_back(signal.Subscribe([&] { calls.push_back("late"); }));
    });
    second = signal.Subscribe([&] { calls.push_back("second"); });
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    late.clear();
    first.Dispose();
    signal.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(Signal, HandlerMayUnsubscribeItselfRaiseAgainAndDestroyTheOwner) {
    struct Owner {
        Signal<int> changed;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<int> seen;
    Subscription self;
    self = owner->changed.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) owner->changed.Invoke(2);  // nested raise reaches this handler again
        if (v == 2) self.Dispose();
    });
    Subscription destroyer = owner->changed.Subscribe([&](int v) {
        seen.push_back(10 + v);
        if (v == 1) owner.reset();
    });
    owner->changed.Invoke(1);
    // The outer raise records 1, then the nested one records 2 and 12, with self disposing its own
    // token on the way. Back in the outer raise, destroyer records 11 and deletes the signal that
    // is still calling it.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 12, 11}));
    EXPECT_EQ(owner, nullptr);
    self.Dispose();  // the signal is gone: the tokens stay harmless
    destroyer.Dispose();
}

TEST(Signal, TokensSurviveMovesOfTheSignalAndOfThemselves) {
    Signal<> original;
    int calls = 0;
    Subscription token = original.Subscribe([&] { ++calls; });
    Signal<> moved = std::move(original);
    moved.Invoke();
    Subscription kept = std::move(token);
    // A moved-from token owns nothing; kept alone can end the subscription, which followed the
    // signal to its new place.
    EXPECT_FALSE(token.IsSubscribed());
    kept.Dispose();
    moved.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, BagEndsAllItsSubscriptionsWithItsHolder) {
    Signal<> signal;
    int calls = 0;
    {
        SubscriptionBag bag;
        bag += signal.Subscribe([&] { ++calls; });
        bag += signal.Subscribe([&] { ++calls; });
        signal.Invoke();
        EXPECT_EQ(signal.SubscriberCount(), 2u);
    }
    signal.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(signal.HasSubscribers());
}

TEST(Signal, ThrowingHandlerLeavesTheSignalUsable) {
    Signal<> signal;
    int calls = 0;
    Subscription removed;
    Subscription thrower = signal.Subscribe([&] {
        removed.Dispose();
        throw std::runtime_error("boom");
    });
    removed = signal.Subscribe([&] { ++calls; });
    EXPECT_THROW(signal.Invoke(), std::runtime_error);
    // removed was disposed before the throw, so only thrower still counts, although the raise was
    // cut short.
    EXPECT_EQ(signal.SubscriberCount(), 1u);
    thrower.Dispose();
    Subscription after = signal.Subscribe([&] { ++calls; });
    signal.Invoke();
    // The one call comes from after; the handler of removed never ran.
    EXPECT_EQ(calls, 1);
}
