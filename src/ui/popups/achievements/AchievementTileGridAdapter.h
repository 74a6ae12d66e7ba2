#pragma once
// The achievement book's grid: the tiles ("Popups/AchievementBook/AchievementTile")
// laid out by the content's grid layout inside a scroll view. Its tiles are reused:
// a new list binds the entry at each place to the tile already there and makes tiles
// only for places it had none. It counts as initialised from its first frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/popups/achievements/AchievementTile.h"

namespace Platform {
class RectTransform;
}

namespace View::Popups::AchievementBook {

// One place of the grid and the tile on it.
struct AchievementTileViewsHolder {
    int32_t itemIndex = 0;
    Platform::Ref<AchievementTile> achievementTile;

    void UpdateModel(AchievementTileItemModel& model);
};

class AchievementTileGridAdapter : public Platform::Component {
public:
    static constexpr const char* tileTemplate = "Popups/AchievementBook/AchievementTile";

    Platform::Ref<Platform::RectTransform> content;
    Platform::Signal<> onInitialized;

    bool isInitialized() const { return initialized; }
    // The grid's entries, in the order shown.
    const std::vector<std::shared_ptr<AchievementTileItemModel>>& Data() const { return data; }
    // Replaces the whole list and binds every place.
    void SetItems(std::vector<std::shared_ptr<AchievementTileItemModel>> items);
    // Binds every place again to the entry at its index.
    void Refresh();
    const std::vector<AchievementTileViewsHolder>& holders() const { return cells; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Start() override;

private:
    void UpdateCellViewsHolder(AchievementTileViewsHolder& holder);

    std::vector<std::shared_ptr<AchievementTileItemModel>> data;
    std::vector<AchievementTileViewsHolder> cells;
    bool initialized = false;
};

}  // namespace View::Popups::AchievementBook
