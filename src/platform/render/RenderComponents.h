#pragma once
// Registers the sprite renderer and the camera for scene files (texts:
// RegisterTextComponents):
//
//   {"type": "SpriteRenderer", "sprite": "coin1", "color": [1, 1, 1, 1], "flipX": false,
//    "sortingLayer": 0, "sortingOrder": 0,
//    "material": {"shader": "Hotel/RadialTimer", "floats": {"_Progress": 0.6},
//                 "colors": {"_FrontColor": [0.2, 0.8, 0.4, 1]}, "sprites": {"_MainTex2": "gem"}}}
//   {"type": "Camera", "orthographicSize": 5, "backgroundColor": [...]}

namespace Platform {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Platform
