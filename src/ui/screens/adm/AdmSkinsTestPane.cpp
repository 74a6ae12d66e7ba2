/*
 * Lists the skins that match a search text as clickable rows, and puts skins on the characters
 * through the application's active skins. The rows hold no state that is updated in place: a new
 * search, a click, a reset or an expansion ends in UpdateSearchResults, which throws the rows away
 * and makes them again with fresh check marks. Init must come first, since the other methods use
 * the catalogue and the active skins without checking them.
 */
#include "ui/screens/adm/AdmSkinsTestPane.h"

#include "common/App.h"
#include "common/Main.h"
#include "foundation/core/log/Errors.h"
#include "foundation/engine/SceneObjectExtensions.h"
#include "level/runtime/game/Game.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UITemplates.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/templates/Templates.h"
#include "ui/framework/text/TextField.h"
#include "ui/screens/adm/AdmItemTestPane.h"

namespace View::Adm {

using World::Hotel::Skins::Skins;

void AdmSkinsTestRow::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AdmSkinsTestRow>("AdmSkinsTestRow")
        .Field("btn", &AdmSkinsTestRow::btn)
        .Field("checkIcon", &AdmSkinsTestRow::checkIcon);
}

void AdmSkinsTestPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AdmSkinsTestPane>("AdmSkinsTestPane")
        .Field("selfPane", &AdmSkinsTestPane::selfPane)
        .Field("searchInput", &AdmSkinsTestPane::searchInput)
        .Field("resetBtn", &AdmSkinsTestPane::resetBtn)
        .Field("expandBtn", &AdmSkinsTestPane::expandBtn)
        .Field("resultsContainer", &AdmSkinsTestPane::resultsContainer);
}

// Covers the item test pane as well as the skins pane and its row, so the screens' registration
// needs just this one call for them.
void RegisterAdmPaneComponents(Platform::ComponentRegistry& registry) {
    AdmItemTestPane::Register(registry);
    AdmSkinsTestPane::Register(registry);
    AdmSkinsTestRow::Register(registry);
}

AdmSkinsTestPane& AdmSkinsTestPane::CreateForLevel(Core::App& app) {
    Core::Main* main = app.main();
    Model::Game::Game* level = main ? main->game() : nullptr;
    if (!level) throw Core::Utils::InvalidOperationError("The skins test pane needs a running level");
    auto& pane = Core::UI::Templates::Create<AdmSkinsTestPane>([level](const Platform::SceneFile& file) -> Platform::GameObject& {
        return Platform::UITemplates::Instantiate(file, &level->transform());
    });
    pane.Init(app);
    return pane;
}

void AdmSkinsTestPane::Init(Core::App& app_) {
    app = &app_;
    if (!Skins::instance() || !app->activeSkins)
        throw Core::Utils::InvalidOperationError("The skins test pane needs the wardrobe's skins");
    if (auto* input = searchInput.Get()) {
        searches = input->onValueChanged.Subscribe([this] { UpdateSearchResults(); });
        selects = input->onSelect.Subscribe([this] {
            // Focusing the search field opens the results through the toggle, so the toggle's
            // state and the pane's size stay in step.
            if (auto* expand = expandBtn.Get()) expand->SetIsOn(true);
        });
    }
    if (auto* reset = resetBtn.Get()) resets = reset->onClick.Subscribe([this] { OnResetBtn(); });
    // Switched on before it is bound: the pane keeps its template's height until the
    // toggle next changes.
    if (auto* expand = expandBtn.Get()) {
        expand->SetIsOn(true);
        expands = expand->onValueChanged.Subscribe([this](bool value) { OnExpand(value); });
    }
    // The toggle was switched on before its handler was bound, so OnExpand hasn't filled the list;
    // this call does.
    UpdateSearchResults();
}

void AdmSkinsTestPane::UpdateSearchResults() {
    auto* input = searchInput.Get();
    UpdateSearchResults(input ? input->text() : std::string());
}

void AdmSkinsTestPane::UpdateSearchResults(const std::string& search) {
    Platform::Transform* container = resultsContainer.Get();
    if (!container) return;
    Core::Utils::Engine::TransformExtensions::RemoveAllChildren(*container);
    // Loaded once before the loop and shared by the rows made in it.
    const auto row = Core::UI::Templates::LoadResource(AdmSkinsTestRow::useTemplate.path);
    for (const auto& skin : Skins::instance()->SearchSkins(search)) {
        auto& made = Core::UI::Templates::Create<AdmSkinsTestRow>(*row, [container](const Platform::SceneFile& file) -> Platform::GameObject& {
            return Platform::UITemplates::Instantiate(file, container);
        });
        if (auto* button = made.btn.Get()) {
            button->SetText(skin->serializedName());
            // The handler captures the skin by copy, since the search result it came from is gone
            // by the time of a click. The subscription is stored in the row it belongs to.
            made.clicks = button->onClick.Subscribe([this, skin] { OnSkinSelected(skin); });
        }
        if (auto* check = made.checkIcon.Get()) check->SetActive(app->activeSkins->HasSkin(*skin));
    }
}

// The skin refers to the copy held by the clicked row's handler, and the rebuild removes that row,
// so all use of the skin has to come before UpdateSearchResults.
void AdmSkinsTestPane::OnSkinSelected(const std::shared_ptr<World::Hotel::Skins::Skin>& skin) {
    // The material update isn't awaited, so the rows are rebuilt without waiting for it to finish.
    // Their check marks ask the active skins, not the material.
    app->activeSkins->Get(skin->charName).Toggle(skin).UpdateMaterial().Forget();
    UpdateSearchResults();
}

void AdmSkinsTestPane::OnResetBtn() {
    const auto catalogue = Skins::instance();
    for (const auto& character : catalogue->skinChars()) {
        const auto* suit = character->defaultSuit();
        // A character without a default suit keeps what it wears.
        if (!suit) continue;
        app->activeSkins->Get(character->charName).DressSuit(*suit).UpdateMaterial().Forget();
    }
    UpdateSearchResults();
}

// Collapsing hides the rows but doesn't remove them, and typing still rebuilds them while they are
// hidden. Expanding rebuilds them again, which picks up skins changed elsewhere in the meantime.
void AdmSkinsTestPane::OnExpand(bool value) {
    if (auto* pane = selfPane.Get())
        pane->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::vertical,
                                        value ? paneExpandedHeight : paneCollapsedHeight);
    if (auto* container = resultsContainer.Get()) container->gameObject().SetActive(value);
    if (value) UpdateSearchResults();
}

}  // namespace View::Adm
