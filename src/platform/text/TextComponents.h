#pragma once
// Registers the text renderer for scene files:
//
//   {"type": "TextRenderer", "text": "...", "fontSize": 0.5, "color": [1, 1, 1, 1],
//    "alignment": "center", "sortingLayer": 0, "sortingOrder": 0}

namespace Platform {

class ComponentRegistry;

void RegisterTextComponents(ComponentRegistry& registry);

}  // namespace Platform
