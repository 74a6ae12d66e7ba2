#pragma once
// The showcase of the tooltips (content/resources/Components/TooltipShowcase.json): a
// component that, on its first frame, opens the text tooltip at its info button, the
// rewards tooltip under a gift tile, a
// flexible tooltip asked to hang below a goal tile at the bottom edge (so it opens
// above it) and one under a pane at the right edge (its body slides in), fully grown,
// with texts of the table in the current language:
//   hotel-dev ui render Components/TooltipShowcase --lang de --out /tmp/tooltips.png

namespace Platform {
class ComponentRegistry;
}

namespace Dev {

// "TooltipShowcase" (infoAnchor, rewardsAnchor, goalSource, edgeSource and their text keys).
void RegisterTooltipShowcase(Platform::ComponentRegistry& registry);

}  // namespace Dev
