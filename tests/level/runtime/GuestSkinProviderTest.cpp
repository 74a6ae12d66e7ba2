/*
 * Checks how guest looks, given as resource paths, are handed out by feature and loaded ahead of
 * use. Common looks come first from a shuffled queue that shows the whole set once, then from
 * random draws that avoid the look shown last. The draw tests pass in a seeded random function, so
 * a seed fixes the order; others narrow the table with a filter or damage a copy of it to provoke
 * the constructor's errors. The preload tests run on the runtime fixture, because loading is
 * spread over frames and has to be pumped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "foundation/core/Random.h"
#include "level/runtime/guests/GuestSkinProvider.h"
#include "platform/Log.h"
#include "platform/RuntimeFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

using namespace Model::Game::Guest;

namespace {

// A seeded source for the provider's draws.
std::function<int(int)> Seeded(int32_t seed) {
    // The generator is held by a shared pointer, so copies of the returned function go on drawing
    // from one sequence instead of restarting it.
    auto random = std::make_shared<Core::Utils::Random>(seed);
    return [random](int count) { return random->Next(0, count); };
}

}  // namespace

TEST(GuestSkinProviderTest, FirstPassShowsEveryCommonLookOnceThenNeverTheLastAgain) {
    for (int32_t seed : {1, 2, 3, 77}) {
        SCOPED_TRACE(seed);
        GuestSkinProvider provider(GuestPrefs::prefsByFeature(), Seeded(seed));
        std::vector<std::string> shown;
        // Nineteen draws giving a set of nineteen means that no look came twice in the first pass.
        for (int i = 0; i < 19; ++i) shown.push_back(provider.GetNextPref(GuestSkinFeature::common));
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 19u);
        // Starting from the last look of the first pass also covers the step from the queue to the
        // random draws, where a repeat could slip in.
        std::string previous = shown.back();
        for (int i = 0; i < 200; ++i) {
            const std::string next = provider.GetNextPref(GuestSkinFeature::common);
            EXPECT_NE(next, previous);
            previous = next;
        }
    }
    // The permutation depends on the draws.
    GuestSkinProvider a(GuestPrefs::prefsByFeature(), Seeded(1));
    GuestSkinProvider b(GuestPrefs::prefsByFeature(), Seeded(2));
    // Both providers get the same table, so a different order can come only from the seeds 1 and
    // 2.
    EXPECT_NE(std::vector<std::string>(a.firstCommonPrefs().begin(), a.firstCommonPrefs().end()),
              std::vector<std::string>(b.firstCommonPrefs().begin(), b.firstCommonPrefs().end()));
}

TEST(GuestSkinProviderTest, ASpecialGuestCanPostponeTheNextQueuedLook) {
    const auto& capsuleLooks = GuestPrefs::prefsByFeature().at(GuestSkinFeature::canUseSleepCapsule);
    // A seed whose first queued common look is also a capsule look.
    int32_t seed = 1;
    // Builds a short-lived provider for the seed and returns the front of its queue. The return
    // type is deduced as a plain string, so the result is a copy that outlives the provider.
    auto firstQueued = [](int32_t s) { return GuestSkinProvider(GuestPrefs::prefsByFeature(), Seeded(s)).firstCommonPrefs().front(); };
    while (std::find(capsuleLooks.begin(), capsuleLooks.end(), firstQueued(seed)) == capsuleLooks.end()) ++seed;
    // The same seed and table rebuild the queue found by the search, so its front is known to be a
    // capsule look too.
    GuestSkinProvider provider(GuestPrefs::prefsByFeature(), Seeded(seed));
    const std::string queued = provider.firstCommonPrefs().front();
    std::string drawn;
    // Draws capsule looks until the one waiting at the front of the common queue has just been
    // shown. These draws leave the common queue as it is; the limit of 500 keeps a faulty draw
    // from looping forever.
    for (int i = 0; i < 500 && drawn != queued; ++i) drawn = provider.GetNextPref(GuestSkinFeature::canUseSleepCapsule);
    ASSERT_EQ(drawn, queued);
    // With look Q at the front and also shown last, this call returns some other look and leaves Q
    // in place. The call after it no longer follows Q, so it serves Q from the queue.
    const std::string next = provider.GetNextPref(GuestSkinFeature::common);
    EXPECT_NE(next, queued);  // a random look now, the queued one later
    EXPECT_EQ(provider.firstCommonPrefs().front(), queued);
    EXPECT_EQ(provider.GetNextPref(GuestSkinFeature::common), queued);
}

TEST(GuestSkinProviderTest, FilteredLooks) {
    const auto provider =
        GuestSkinProvider::CreateWithFilter(GuestPrefs::prefsByFeature(), std::vector<std::string>{"Characters/GuestHipster"});
    // With a single look left, the rule against repeats has to give way: the same look comes five
    // times.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(provider->GetNextPref(GuestSkinFeature::common), "Characters/GuestHipster");
    // A feature the filter leaves empty keeps its first look alone.
    EXPECT_EQ(provider->GetNextPref(GuestSkinFeature::canUseSleepCapsule), "Characters/GuestAdventurer");
    EXPECT_EQ(provider->GetNextPref(GuestSkinFeature::hasLuggage), "Characters/GuestAfroPilot");

    // Two looks remain for luggage guests, so avoiding the previous one makes them alternate, and
    // both turn up within the 20 draws.
    const auto luggage = GuestSkinProvider::CreateWithFilter(
        GuestPrefs::prefsByFeature(),
        std::vector<std::string>{"Characters/GuestBaseball", "Characters/GuestSportGirl"}, Seeded(9));
    std::string previous;
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string next = luggage->GetNextPref(GuestSkinFeature::hasLuggage);
        EXPECT_NE(next, previous);
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Characters/GuestBaseball", "Characters/GuestSportGirl"}));
}

TEST(GuestSkinProviderTest, EveryFeatureNeedsLooks) {
    // A copy, so erasing from it leaves the shared table as the other tests expect it.
    GuestPrefsByFeature missing = GuestPrefs::prefsByFeature();
    missing.erase(GuestSkinFeature::hasLuggage);
    try {
        GuestSkinProvider provider(missing);
        ADD_FAILURE() << "accepted";
    } catch (const Core::Utils::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Guest prefs for feature hasLuggage is null (Parameter 'prefsByFeature')");
    }
    GuestPrefsByFeature empty = GuestPrefs::prefsByFeature();
    // The key stays and its list becomes empty. This is reported differently from the erased key
    // above, and both messages name the feature concerned.
    empty[GuestSkinFeature::canUseSleepCapsule].clear();
    try {
        GuestSkinProvider provider(empty);
        ADD_FAILURE() << "accepted";
    } catch (const Core::Utils::ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "No guest prefs for feature canUseSleepCapsule - need at least one pref (Parameter 'prefsByFeature')");
    }
}

TEST(GuestSkinProviderTest, LooksServeTheirNeeds) {
    for (GuestSkinFeature feature :
         {GuestSkinFeature::common, GuestSkinFeature::canUseSleepCapsule, GuestSkinFeature::hasLuggage}) {
        const auto& predicate = GuestPrefs::GuestObjPredicate(feature);
        // Equal addresses show that two calls return one stored predicate and not a new one per
        // call.
        EXPECT_EQ(&predicate, &GuestPrefs::GuestObjPredicate(feature));
        for (const std::string& path : GuestPrefs::prefsByFeature().at(feature))
            EXPECT_TRUE(predicate(GuestPrefs::Look(path))) << path;
    }
    EXPECT_EQ(GuestPrefs::Look("Characters/GuestGeekHigh").luggageItemId, Model::Director::ItemId::guestBagGeekHigh);
    EXPECT_EQ(GuestPrefs::all().size(), 19u);
}

namespace {

// Adds nothing to RuntimeTest; it gives the preload tests a suite name of their own and the frame
// pump.
class GuestLooksPreloadTest : public RuntimeTest {};

}  // namespace

TEST_F(GuestLooksPreloadTest, EveryCommonLookInTheTablesOrderOneAFrameWithoutHoldingTheCaller) {
    auto provider = std::make_shared<GuestSkinProvider>(GuestPrefs::prefsByFeature());
    std::vector<std::string> loaded;
    std::vector<long long> frames;
    // The callback receives the path of each look as its turn comes. Storing the frame number
    // beside it lets the pacing be checked later.
    auto preload = provider->PreloadResources([&](const std::string& path) {
        loaded.push_back(path);
        frames.push_back(Platform::Time::frameCount());
    });
    // Gives up the test's own reference while looks are still outstanding, so the preload has to
    // go on without it.
    provider.reset();  // the level may end meanwhile
    ASSERT_EQ(loaded.size(), 1u) << "the first look at once, the others later";
    EXPECT_FALSE(preload.IsCompleted());
    // One look came during the call, and 18 frames bring the other 18 of the 19. They follow the
    // table, not the shuffled queue.
    pump.Frames(18);
    EXPECT_EQ(loaded, GuestPrefs::prefsByFeature().at(GuestSkinFeature::common));
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1) << loaded[i];
    EXPECT_FALSE(preload.IsCompleted()) << "a frame passes after the last look too";
    pump.Frames(1);
    EXPECT_TRUE(preload.IsCompletedSuccessfully());
}

TEST_F(GuestLooksPreloadTest, TheShippedLooksLoadAndLeaveNothingInTheScene) {
    const auto filtered = GuestSkinProvider::CreateWithFilter(
        GuestPrefs::prefsByFeature(), std::vector<std::string>{"Characters/GuestAfroPilot", "Characters/GuestHipster"});
    // Created before the preload starts, so that messages from the first look, loaded during the
    // call itself, are captured as well.
    Platform::LogCapture log;
    auto preload = filtered->PreloadResources();
    // Two looks take two frames: the first loads in the call, the second in the first frame, and
    // the task completes in the second.
    pump.Frames(2);
    ASSERT_TRUE(preload.IsCompletedSuccessfully());
    EXPECT_TRUE(Platform::SceneManager::activeScene().RootObjects().empty());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines(Platform::LogLevel::warning).empty()) << log.Lines(Platform::LogLevel::warning).front();
    EXPECT_TRUE(log.Lines(Platform::LogLevel::error).empty()) << log.Lines(Platform::LogLevel::error).front();
}
