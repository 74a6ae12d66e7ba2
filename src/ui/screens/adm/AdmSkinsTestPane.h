#pragma once
// The developer's skins test pane of a running level: a search field over the wardrobe
// catalogue's skins, one row per skin found with a check mark while it is dressed; a
// tap on a row dresses the skin or takes it off, the reset button dresses both
// characters in their default suits, and the expand toggle opens and folds the list.
// Only the characters' looks in the scene change, never the player record.

#include <memory>
#include <string>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class RectTransform;
class Toggle;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
class TextField;
}  // namespace Core::Components::Basic
namespace World::Hotel::Skins {
struct Skin;
}

namespace View::Adm {

// One skin found: its serialized name on the button, a check mark while it is dressed.
class AdmSkinsTestRow final : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Adm/AdmSkinsTestRow"};

    Platform::Ref<Core::Components::Basic::BtnText> btn;
    Platform::Ref<Platform::GameObject> checkIcon;

    static void Register(Platform::ComponentRegistry& registry);

    Platform::Subscription clicks;
};

class AdmSkinsTestPane final : public Platform::Component {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Adm/AdmSkinsTestPane"};
    static constexpr float paneCollapsedHeight = 120;
    static constexpr float paneExpandedHeight = 800;

    Platform::Ref<Platform::RectTransform> selfPane;
    Platform::Ref<Core::Components::Basic::TextField> searchInput;
    Platform::Ref<Core::Components::Basic::BtnText> resetBtn;
    Platform::Ref<Platform::Toggle> expandBtn;
    Platform::Ref<Platform::Transform> resultsContainer;

    // The pane made from its template under the running level's object, bound.
    static AdmSkinsTestPane& CreateForLevel(Core::App& app);
    // Binds the controls and lists every skin; the catalogue and the dressed skins must exist.
    void Init(Core::App& app);

    // The rows for the search field's text, or for the text given.
    void UpdateSearchResults();
    void UpdateSearchResults(const std::string& search);
    void OnSkinSelected(const std::shared_ptr<World::Hotel::Skins::Skin>& skin);
    void OnResetBtn();
    void OnExpand(bool value);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Platform::Subscription searches, selects, resets, expands;
};

// Both panes' kinds and the row's, for their templates.
void RegisterAdmPaneComponents(Platform::ComponentRegistry& registry);

}  // namespace View::Adm
