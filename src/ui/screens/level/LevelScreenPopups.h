#pragma once
// The popups the in-level screen opens that live in the popups module above it: the
// popups module installs their makers when it registers its kinds. Each maker answers
// the popup's task in `created`, not yet started.

#include <functional>
#include <memory>

#include "ui/framework/tasks/UITask.h"

namespace Core {
class App;
class Main;
}  // namespace Core
namespace Model::Level {
struct LevelMeta;
}

namespace View::Screen {

struct LevelScreenPopups {
    // The briefing strip; onShown once it has opened.
    std::function<Core::UI::UITaskPtr(Core::App& app, std::shared_ptr<const Model::Level::LevelMeta> levelMeta,
                                      std::function<void()> onShown)>
        briefingStrip;
    // The pause popup, offering to leave the level when canExit.
    std::function<Core::UI::UITaskPtr(Core::Main& main, bool canExit)> gameSettings;

    static LevelScreenPopups& Get();
};

}  // namespace View::Screen
