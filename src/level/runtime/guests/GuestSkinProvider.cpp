/*
 * Holds the fixed tables of guest looks and hands out looks from them by feature. The provider
 * checks its table on construction and shuffles the common looks into a queue, which common
 * requests use up before turning to random picks. Requests for the other features draw from their
 * own lists but share the last look with common ones, so a pick can hold back the queue's front.
 * Preloading walks the common list one look a frame, independently of what has been handed out.
 */
#include "level/runtime/guests/GuestSkinProvider.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "platform/async/Waits.h"
#include "platform/math/GlobalRandom.h"
#include "platform/scene/GameObject.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/characters/GuestObj.h"

namespace Model::Game::Guest {

using Model::Director::ItemId;

namespace {

// Order matters: preloading follows it, and the first entry of a list is the fallback when a
// filter keeps nothing. The capsule and luggage looks below are all in this list too, so
// preloading it covers them.
const std::vector<std::string> commonLooks = {
    "Characters/GuestAdventurer", "Characters/GuestAfro",        "Characters/GuestAfroFat",
    "Characters/GuestAfroPilot",  "Characters/GuestAsiaAdventurer", "Characters/GuestAsiaMafia",
    "Characters/GuestBaseball",   "Characters/GuestBlueJacket",  "Characters/GuestBusinessLady",
    "Characters/GuestDedRich",    "Characters/GuestEuroBlonde",  "Characters/GuestEuroFat",
    "Characters/GuestEuroMale",   "Characters/GuestGeekHigh",    "Characters/GuestGirlIT",
    "Characters/GuestHipster",    "Characters/GuestRichGranny",  "Characters/GuestSportGirl",
    "Characters/GuestSwindler"};

const std::vector<std::string> capsuleLooks = {
    "Characters/GuestAdventurer", "Characters/GuestAfroFat",   "Characters/GuestAsiaMafia",
    "Characters/GuestBlueJacket", "Characters/GuestBusinessLady", "Characters/GuestEuroBlonde",
    "Characters/GuestEuroFat",    "Characters/GuestEuroMale",  "Characters/GuestGirlIT",
    "Characters/GuestRichGranny"};

const std::vector<std::string> luggageLooks = {"Characters/GuestAfroPilot", "Characters/GuestAsiaAdventurer",
                                               "Characters/GuestBaseball", "Characters/GuestGeekHigh",
                                               "Characters/GuestSportGirl"};

// The keys must match luggageLooks: a look listed there without a bag here would be handed out for
// hasLuggage yet fail that feature's predicate.
const std::map<std::string, ItemId> bags = {
    {"Characters/GuestAfroPilot", ItemId::guestBagAfroPilot},
    {"Characters/GuestAsiaAdventurer", ItemId::guestBagAsiaAdventurer},
    {"Characters/GuestBaseball", ItemId::guestBagBaseball},
    {"Characters/GuestGeekHigh", ItemId::guestBagGeekHigh},
    {"Characters/GuestSportGirl", ItemId::guestBagSportGirl}};

const std::vector<std::string> hats = {"Characters/GuestAdventurer", "Characters/GuestAfroPilot",
                                       "Characters/GuestAsiaAdventurer", "Characters/GuestBaseball",
                                       "Characters/GuestDedRich", "Characters/GuestSwindler"};

bool Contains(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

int ProcessRandomBelow(int count) { return Platform::GlobalRandom::Range(0, count); }

}  // namespace

const GuestPrefsByFeature& GuestPrefs::prefsByFeature() {
    // Copies the lists on the first call, so they must be initialised by then; later calls share
    // the same table.
    static const GuestPrefsByFeature table = {{GuestSkinFeature::common, commonLooks},
                                              {GuestSkinFeature::canUseSleepCapsule, capsuleLooks},
                                              {GuestSkinFeature::hasLuggage, luggageLooks}};
    return table;
}

const std::vector<std::string>& GuestPrefs::all() { return commonLooks; }

// GuestBaseball gives a hat, no capsule and guestBagBaseball; GuestHipster, found in none of the
// three tables, gives the defaults.
GuestLook GuestPrefs::Look(const std::string& path) {
    GuestLook look;
    look.hasHat = Contains(hats, path);
    look.canUseSleepCapsule = Contains(capsuleLooks, path);
    if (const auto bag = bags.find(path); bag != bags.end()) look.luggageItemId = bag->second;
    return look;
}

const std::function<bool(const GuestLook&)>& GuestPrefs::GuestObjPredicate(GuestSkinFeature feature) {
    // Static, so the returned reference stays valid after the call.
    static const std::function<bool(const GuestLook&)> any = [](const GuestLook&) { return true; };
    static const std::function<bool(const GuestLook&)> capsule = [](const GuestLook& l) { return l.canUseSleepCapsule; };
    static const std::function<bool(const GuestLook&)> luggage = [](const GuestLook& l) { return l.luggageItemId.has_value(); };
    switch (feature) {
        case GuestSkinFeature::common: return any;
        case GuestSkinFeature::canUseSleepCapsule: return capsule;
        case GuestSkinFeature::hasLuggage: return luggage;
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    throw Core::Utils::ArgumentOutOfRangeError("feature");
}

GuestSkinProvider::GuestSkinProvider(GuestPrefsByFeature prefsByFeature, std::function<int(int)> random)
    : prefs(std::move(prefsByFeature)), randomBelow(random ? std::move(random) : ProcessRandomBelow) {
    // All three features must be present and non-empty, even if a level never asks for one:
    // GetNextPref later uses at() and front() without checks.
    for (GuestSkinFeature feature :
         {GuestSkinFeature::common, GuestSkinFeature::canUseSleepCapsule, GuestSkinFeature::hasLuggage}) {
        const auto it = prefs.find(feature);
        if (it == prefs.end()) {
            throw Core::Utils::ArgumentError(fmt::format("Guest prefs for feature {0} is null (Parameter 'prefsByFeature')",
                                                         Core::Utils::EnumToString(feature)));
        }
        if (it->second.empty()) {
            throw Core::Utils::ArgumentError(fmt::format(
                "No guest prefs for feature {0} - need at least one pref (Parameter 'prefsByFeature')",
                Core::Utils::EnumToString(feature)));
        }
    }
    // Draws without replacement, one call of the random source per look. For [A, B, C], draws of
    // 1, 1, 0 queue B, C, A. Each result is used as an index, so the source must answer from 0 to
    // count - 1.
    std::vector<std::string> copy = prefs.at(GuestSkinFeature::common);
    while (!copy.empty()) {
        const int index = randomBelow(static_cast<int>(copy.size()));
        firstCommon.push_back(copy[static_cast<size_t>(index)]);
        copy.erase(copy.begin() + index);
    }
}

std::shared_ptr<GuestSkinProvider> GuestSkinProvider::CreateWithFilter(
    const GuestPrefsByFeature& prefsByFeature, const std::optional<std::vector<std::string>>& filter,
    std::function<int(int)> randomBelow) {
    // No filter leaves the table whole, while an empty filter keeps nothing and so reduces each
    // non-empty list to its first look.
    if (!filter) return std::make_shared<GuestSkinProvider>(prefsByFeature, std::move(randomBelow));
    GuestPrefsByFeature filtered;
    for (const auto& [feature, paths] : prefsByFeature) {
        std::vector<std::string> kept;
        for (const std::string& path : paths) {
            if (Contains(*filter, path)) kept.push_back(path);
        }
        // Keeps the constructor from failing, at the price of a look outside the filter: filtering
        // the standard table by GuestHipster alone leaves GuestAdventurer for capsules and
        // GuestAfroPilot for luggage. A list that was already empty stays empty and makes the
        // constructor throw.
        if (kept.empty() && !paths.empty()) kept.push_back(paths.front());
        filtered[feature] = std::move(kept);
    }
    return std::make_shared<GuestSkinProvider>(std::move(filtered), std::move(randomBelow));
}

std::string GuestSkinProvider::GetNextPref(GuestSkinFeature feature) {
    // The front can equal the last look when a luggage or capsule request has just picked it. It
    // then stays queued, this request gets a random look instead, and the next common request can
    // take it.
    if (feature == GuestSkinFeature::common && !firstCommon.empty() && firstCommon.front() != last) {
        last = firstCommon.front();
        firstCommon.pop_front();
        return *last;
    }
    const std::vector<std::string>& list = prefs.at(feature);
    // With a single look the loop below would never end once that look was the last one.
    if (list.size() == 1) return list.front();
    std::string pick;
    do {
        // Redraws until the look differs from the last. Before any look is recorded, last is empty
        // and equals no string, so the first draw stands.
        pick = list[static_cast<size_t>(randomBelow(static_cast<int>(list.size())))];
    } while (pick == last);
    last = pick;
    return pick;
}

namespace {

// The parameters are taken by value, so the coroutine owns the paths and the callback across its
// waits.
Platform::Task<void> PreloadEach(std::vector<std::string> paths, std::function<void(const std::string&)> preload) {
    for (const std::string& path : paths) {
        preload(path);
        co_await Platform::NextFrame();
    }
}

}  // namespace

Platform::Task<void> GuestSkinProvider::PreloadResources(std::function<void(const std::string&)> preload) const {
    // The list is copied during this call, which is why the provider may be destroyed while the
    // loading runs.
    return PreloadEach(prefs.at(GuestSkinFeature::common), std::move(preload));
}

// The copy is built under a hidden holder, so it never wakes (no events, no walk) and
// goes at once; what stays is the template read and the skeleton's data loaded.
void GuestSkinProvider::PreloadLook(const std::string& path) {
    Platform::GameObject* holder = Platform::GameObject::Create("GuestPreload");
    // Must precede the instantiation, or the copy would wake under an active parent.
    holder->SetActive(false);
    try {
        Platform::GameObject& copy = World::Hotel::Characters::CharacterTemplates::Instantiate(path, &holder->transform());
        if (auto* view = copy.GetComponent<World::Hotel::Characters::GuestObj>()) view->Preload();
    } catch (...) {
        // The holder must go on failure too, or it would stay in the scene. The rethrown error
        // ends PreloadEach, skipping the remaining looks.
        Platform::GameObject::DestroyImmediate(holder);
        throw;
    }
    Platform::GameObject::DestroyImmediate(holder);
}

}  // namespace Model::Game::Guest
