#pragma once
// The guest looks of a level: the table of look templates by the need they serve
// (GuestPrefs), and the provider that hands a look to each spawning guest, every
// common look once in a random order first, never the same look twice in a row.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/EnumNames.h"
#include "common/ItemId.h"
#include "platform/async/Task.h"

namespace Model::Game::Guest {

enum class GuestSkinFeature : int32_t { common = 0, canUseSleepCapsule = 1, hasLuggage = 2 };

inline constexpr auto guestSkinFeatureNames = Core::Utils::MakeEnumNames<GuestSkinFeature>({
    {GuestSkinFeature::common, "common"},
    {GuestSkinFeature::canUseSleepCapsule, "canUseSleepCapsule"},
    {GuestSkinFeature::hasLuggage, "hasLuggage"},
});

constexpr const auto& EnumNamesOf(GuestSkinFeature) { return guestSkinFeatureNames; }

using GuestPrefsByFeature = std::map<GuestSkinFeature, std::vector<std::string>>;

// What a look's template carries.
struct GuestLook {
    bool hasHat = false;
    bool canUseSleepCapsule = false;
    std::optional<Model::Director::ItemId> luggageItemId;
};

struct GuestPrefs {
    static const GuestPrefsByFeature& prefsByFeature();
    static const std::vector<std::string>& all();
    // The template's facts; a path outside the table has none.
    static GuestLook Look(const std::string& path);
    // The condition a look must meet to serve the feature.
    static const std::function<bool(const GuestLook&)>& GuestObjPredicate(GuestSkinFeature feature);
};

class GuestSkinProvider {
public:
    // Fails with "Guest prefs for feature {0} is null" or "No guest prefs for
    // feature {0} - need at least one pref". The random source defaults to the
    // process's own, which the level's seed does not touch.
    explicit GuestSkinProvider(GuestPrefsByFeature prefsByFeature, std::function<int(int)> randomBelow = {});
    static std::shared_ptr<GuestSkinProvider> CreateWithFilter(const GuestPrefsByFeature& prefsByFeature,
                                                               const std::optional<std::vector<std::string>>& filter,
                                                               std::function<int(int)> randomBelow = {});

    std::string GetNextPref(GuestSkinFeature feature);
    // Loads every common look ahead of the first guests, in the table's order, one a
    // frame: by default its template, with the figure's skeleton prepared. Nobody
    // waits for it; the provider need not outlive it.
    Platform::Task<void> PreloadResources(std::function<void(const std::string&)> preload = PreloadLook) const;
    static void PreloadLook(const std::string& path);

    const GuestPrefsByFeature& prefsByFeature() const { return prefs; }
    const std::deque<std::string>& firstCommonPrefs() const { return firstCommon; }
    const std::optional<std::string>& lastPref() const { return last; }

private:
    GuestPrefsByFeature prefs;
    std::deque<std::string> firstCommon;
    std::optional<std::string> last;
    std::function<int(int)> randomBelow;
};

}  // namespace Model::Game::Guest
