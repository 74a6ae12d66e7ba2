/*
 * Keeps the skins in one process-wide state, keyed by serialized name. Init fills a separate state
 * and swaps it in only at the end, so a failed load leaves the earlier table in place. GetOrFail
 * needs a finished Init, while skinMap simply shows an empty map before it.
 */
#include "data/tables/HotelSkins.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "platform/Log.h"

namespace Model::GameData {
namespace {

struct SkinsState {
    std::map<std::string, SkinsInfo> skinMap;
    bool initialized = false;
};

SkinsState& State() {
    static SkinsState state;
    // Created on the first call and shared by all the functions below.
    return state;
}

}  // namespace

void HotelSkins::Init() {
    const std::vector<SkinsInfo> skins = SkinsInfo::ReadFromCsv();
    SkinsState loaded;
    for (const auto& skin : skins) {
        // emplace reports false when the name is already there, so a duplicate name fails the load
        // and does not replace the first entry.
        if (!loaded.skinMap.emplace(skin.serializedName, skin).second) {
            throw Core::Utils::ArgumentError("An item with the same key has already been added. Key: " +
                                             skin.serializedName);
        }
    }
    // One line per entry, straight to the engine log.
    for (const auto& skin : skins) {
        // Runs after the duplicate check, so a table with a repeated name logs no entries. The
        // lines follow file order, whereas the map is sorted by name.
        Platform::LogWrite(Platform::LogLevel::info, "",
                           fmt::format("key: {0} value: {1} {2} {3}", skin.serializedName, skin.serializedName,
                                       skin.type, skin.startHotelToShow));
    }
    loaded.initialized = true;
    State() = std::move(loaded);
}

bool HotelSkins::initialized() { return State().initialized; }
void HotelSkins::Reset() { State() = SkinsState{}; }
const std::map<std::string, SkinsInfo>& HotelSkins::skinMap() { return State().skinMap; }

const SkinsInfo& HotelSkins::GetOrFail(const std::string& serializedName) {
    auto& state = State();
    if (!state.initialized) throw Core::Utils::InvalidOperationError("Not initialized");
    auto at = state.skinMap.find(serializedName);
    if (at == state.skinMap.end()) throw Core::Utils::ArgumentError("Unknown skin: " + serializedName);
    // The reference points into the shared state, so it must not be kept across Reset or another
    // Init.
    return at->second;
}

}  // namespace Model::GameData
