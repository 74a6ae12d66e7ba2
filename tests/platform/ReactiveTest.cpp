/*
 * Pins down when the reactive types call their observers, with which values and in which order.
 * Observers append to a local log or count their calls, and comparing the log as a whole shows
 * missing, extra and misplaced calls alike. The harder cases change or destroy the source from
 * within one of its own notifications.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

using Platform::ReactiveCollection;
using Platform::ReactiveProperty;
using Platform::ReadOnlyReactiveProperty;
using Platform::Subscription;

TEST(ReactiveProperty, SubscriberGetsTheCurrentValueFirstThenOnlyChanges) {
    ReactiveProperty<int> count(5);
    const ReadOnlyReactiveProperty<int>& view = count.AsReadOnly();
    std::vector<int> seen;
    Subscription sub = view.Subscribe([&](const int& v) { seen.push_back(v); });
    // The first and the third write repeat the current value and stay silent. The second changes
    // it and the last is forced, so with the 5 given on subscribing the list is 5, 6, 6.
    count.SetValue(5);
    count.SetValue(6);
    count = 6;
    count.SetValueAndForceNotify(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
    EXPECT_EQ(view.Value(), 6);

    std::vector<int> changes;
    // The current value, 6, is not sent on subscribing here, so 7 is the first entry.
    Subscription later = view.SubscribeChanges([&](const int& v) { changes.push_back(v); });
    count.SetValue(7);
    EXPECT_EQ(changes, std::vector<int>{7});
}

TEST(ReactiveProperty, ObserversGetTheValueOfTheirNotificationWhenOneSetsAnother) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> seen;
    Subscription first = value.SubscribeChanges([&](const int& v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1) value.SetValue(2);
    });
    Subscription second = value.SubscribeChanges([&](const int& v) { seen.push_back("b" + std::to_string(v)); });
    value.SetValue(1);
    // The write inside "a1" runs its whole round, "a2" and "b2", before the outer round goes on.
    // The outer round still carries its own 1, so the second observer hears 1 last although the
    // property holds 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    EXPECT_EQ(value.Value(), 2);
}

TEST(Subject, PublishesOnlyToThoseSubscribedBefore) {
    Platform::Subject<std::string> subject;
    subject.OnNext("early");
    std::vector<std::string> seen;
    Subscription sub = subject.Subscribe([&](const std::string& s) { seen.push_back(s); });
    subject.OnNext("one");
    sub.Dispose();
    subject.OnNext("two");
    EXPECT_EQ(seen, std::vector<std::string>{"one"});
}

TEST(ReactiveCollection, TellsAdditionsRemovalsReplacementsResetsAndCounts) {
    ReactiveCollection<std::string> skins({"a"});
    std::vector<std::string> log;
    Subscription add = skins.ObserveAdd([&](const auto& e) { log.push_back("add " + std::to_string(e.index) + " " + e.value); });
    Subscription remove = skins.ObserveRemove([&](const auto& e) { log.push_back("remove " + std::to_string(e.index) + " " + e.value); });
    Subscription replace = skins.ObserveReplace([&](const auto& e) {
        log.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + ">" + e.newValue);
    });
    Subscription reset = skins.ObserveReset([&] { log.push_back("reset"); });
    Subscription count = skins.ObserveCountChanged([&](std::size_t n) { log.push_back("count " + std::to_string(n)); });

    skins.Add("b");
    skins.Insert(0, "c");
    // After the insertion the list is c, a, b: "a" goes from index 1 and the later Set(1) finds
    // "b" there.
    EXPECT_TRUE(skins.Remove("a"));
    EXPECT_FALSE(skins.Remove("zzz"));
    skins.Set(1, "d");
    skins.Clear();
    // Clearing an empty collection still tells a reset, but no count, as that stays 0.
    skins.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add 1 b", "count 2", "add 0 c", "count 3", "remove 1 a", "count 2",
                                             "replace 1 b>d", "reset", "count 0", "reset"}));
    EXPECT_THROW(skins.RemoveAt(0), std::out_of_range);
}

TEST(ReactiveCollection, AHandlerThatDestroysTheCollectionEndsItsNotifications) {
    auto skins = std::make_unique<ReactiveCollection<std::string>>();
    int counts = 0;
    // The collection is gone while its Add is still running. Add must not go on to the count
    // observers, and both subscriptions outlive their source.
    Subscription add = skins->ObserveAdd([&](const auto&) { skins.reset(); });
    Subscription count = skins->ObserveCountChanged([&](std::size_t) { ++counts; });
    skins->Add("a");
    EXPECT_EQ(skins, nullptr);
    EXPECT_EQ(counts, 0);
}
