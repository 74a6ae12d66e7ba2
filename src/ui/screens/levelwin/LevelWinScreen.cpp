#include "ui/screens/levelwin/LevelWinScreen.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/templates/Templates.h"

namespace View::Screen::LevelWin {

LevelWinScreen& LevelWinScreen::Create(bool hardLevel) {
    if (hardLevel) return Core::UI::Templates::Create<LevelWinScreen>(hardTemplatePath);
    return Core::UI::Templates::Create<LevelWinScreen>();
}

std::array<Platform::Ref<LevelObjectiveTile>, 6> LevelWinScreen::rewardTiles() const {
    return {likes, smiles, rooms, noBanish, noTrash, noExpire};
}

void LevelWinScreen::Awake() {}

Platform::Task<void> LevelWinScreen::InitAndShow(Core::App& owner) {
    app = &owner;
    co_return;
}

void LevelWinScreen::HideAndDestroy() { Platform::GameObject::Destroy(&gameObject()); }

bool LevelWinScreen::IsRunning() const { return isActiveAndEnabled(); }

void LevelWinScreen::OnDestroy() { finished.Invoke(); }

void LevelWinScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LevelWinScreen>("LevelWinScreen");
}

}  // namespace View::Screen::LevelWin
