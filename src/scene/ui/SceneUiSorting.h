#pragma once
// The in-scene pieces draw on a sorting layer of their own, over the hotel's figures
// and under the interface; within a piece its parts keep the order of their z.

namespace View::SceneUI {

inline constexpr int sceneUiLayer = 20;

}  // namespace View::SceneUI
