#pragma once
// The season pass's notices, its hotel-view icon, the sale tag and the bank slot:
// their kinds made known to the templates.

namespace Platform {
class ComponentRegistry;
}

namespace Core::AppModule::Happenings::SeasonPass::View {

void RegisterSeasonPassNotices(Platform::ComponentRegistry& registry);
void RegisterSeasonPassIcons(Platform::ComponentRegistry& registry);

}  // namespace Core::AppModule::Happenings::SeasonPass::View
