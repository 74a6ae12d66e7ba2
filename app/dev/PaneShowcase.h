#pragma once
// The showcase of the HUD's value panes (content/resources/Components/Panes/PaneShowcase.json):
// a component that, on its first frame, fills the panes from a sample player (coins of
// both regions, gems, 3 of 5 lives) and flies a group of coins and one of gems from the
// middle of the screen into their panes, so a few frames in the icons are on their way:
//   hotel-dev ui render Components/Panes/PaneShowcase --frames 30 --lang ru --out /tmp/panes.png

namespace Platform {
class ComponentRegistry;
}

namespace Dev {

// "PaneShowcase" (coinsPane, coins2Pane, gemsPane, livesPane, source).
void RegisterPaneShowcase(Platform::ComponentRegistry& registry);

}  // namespace Dev
