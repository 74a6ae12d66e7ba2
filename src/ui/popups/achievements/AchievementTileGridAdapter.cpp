/*
 * Keeps a pool of tiles and gives each the model at its own index. The grid must have started
 * before the book fills it; SetItems then changes the list, and Refresh redraws the same one.
 */
#include "ui/popups/achievements/AchievementTileGridAdapter.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/UITemplates.h"

namespace View::Popups::AchievementBook {

void AchievementTileViewsHolder::UpdateModel(AchievementTileItemModel& model) {
    if (AchievementTile* tile = achievementTile.Get()) tile->ChangeAchievement(model);
}

void AchievementTileGridAdapter::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AchievementTileGridAdapter>("AchievementTileGridAdapter")
        .Field("content", &AchievementTileGridAdapter::content);
}

void AchievementTileGridAdapter::Start() {
    // Set before the signal, because the book's handler checks isInitialized and would otherwise
    // return without filling the grid.
    initialized = true;
    onInitialized();
}

// Cells are added but not removed: going from 12 items to 8 leaves four inactive cells for later
// reuse. Without a content object, tiles go under the grid's own transform.
void AchievementTileGridAdapter::SetItems(std::vector<std::shared_ptr<AchievementTileItemModel>> items) {
    data = std::move(items);
    Platform::Transform* parent = content ? static_cast<Platform::Transform*>(content.Get()) : &transform();
    while (cells.size() < data.size()) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate(tileTemplate, parent);
        AchievementTileViewsHolder holder;
        holder.itemIndex = static_cast<int32_t>(cells.size());
        holder.achievementTile = Platform::Ref<AchievementTile>(made.GetComponent<AchievementTile>());
        cells.push_back(holder);
    }
    // Done before Refresh, as a tile skips its animation while inactive.
    for (size_t i = 0; i < cells.size(); ++i)
        if (AchievementTile* tile = cells[i].achievementTile.Get()) tile->gameObject().SetActive(i < data.size());
    Refresh();
}

void AchievementTileGridAdapter::Refresh() {
    for (auto& holder : cells)
        if (holder.itemIndex < static_cast<int32_t>(data.size())) UpdateCellViewsHolder(holder);
}

void AchievementTileGridAdapter::UpdateCellViewsHolder(AchievementTileViewsHolder& holder) {
    holder.UpdateModel(*data[static_cast<size_t>(holder.itemIndex)]);
}

}  // namespace View::Popups::AchievementBook
