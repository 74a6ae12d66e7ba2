#include "ui/popups/level/StartLevelPopup.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"

namespace View::Popups {

void StartLevelPopup::Init(Core::App& owner, std::shared_ptr<const Model::Level::LevelMeta> meta, int32_t number,
                           Cause why, bool afterLose) {
    app = &owner;
    levelMeta = std::move(meta);
    level = number;
    cause = why;
    openAfterLose = afterLose;
}

void StartLevelPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<StartLevelPopup>("StartLevelPopup").Extends<Core::UI::Pref::WrappedPopup>();
}

}  // namespace View::Popups
