/*
 * Draws whatever loading state is passed to Apply, the function that Install registers with
 * LoadingScreen. The first shown state creates the template's object, later ones only refresh its
 * label, percent text and bar, and a hidden state destroys it. The live view drives itself: its
 * Update asks LoadingScreen to refresh, which leads back into Apply. The current view and the list
 * of atlas pages it waits for are shared by the functions here, and pages must be requested before
 * the template is instantiated.
 */
#include "shell/LoadingScreenView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/platform/Platform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/render/WantedPages.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "shell/LoadingScreen.h"

namespace Core::AppLifetime {
namespace {

Platform::Ref<LoadingScreenView>& Shown() {
    static Platform::Ref<LoadingScreenView> shown;
    return shown;
}

// The atlas pages the template draws from.
std::vector<std::string>& Pages() {
    static std::vector<std::string> pages;
    return pages;
}

// Walks the object and its children depth first, looking only at text fields. Text for which
// PageFileOf returns an empty string is skipped, and a page already listed is not added again, so
// callers can pass several roots with the same list.
void AddPagesOf(const Platform::SceneFileObject& object, std::vector<std::string>& pages) {
    for (const Platform::SceneFileComponent& component : object.components) {
        for (const auto& [field, value] : component.fields) {
            if (value.GetKind() != Platform::SceneFileValue::Kind::text) continue;
            std::string page = Platform::PageFileOf(value.AsText());
            if (!page.empty() && std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(std::move(page));
        }
    }
    for (const Platform::SceneFileObject& child : object.children) AddPagesOf(child, pages);
}

// Its pages wanted as it is made: those of the label and the bar, hidden until the
// player is ready, are decoded aside meanwhile, and the two show once their pages are
// there (at once without a window) instead of making their first frame decode them.
void WantPages() {
    Platform::UITemplates::Preload(LoadingScreenView::templatePath);
    // AddPagesOf only appends, so pages from an earlier showing would stay in the list without
    // this.
    Pages().clear();
    for (const Platform::SceneFileObject& object : Platform::UITemplates::Load(LoadingScreenView::templatePath)->objects)
        AddPagesOf(object, Pages());
}

// An empty list yields false, so a template without pages never holds the label back.
bool PagesPending() { return std::any_of(Pages().begin(), Pages().end(), Platform::PageAheadPending); }

void Apply(const LoadingScreen::State& state) {
    LoadingScreenView* view = Shown().Get();
    if (!state.shown) {
        // Hiding when nothing is shown is harmless: there is no object to destroy and the slot is
        // merely emptied again.
        if (view) Platform::GameObject::Destroy(&view->gameObject());
        Shown() = nullptr;
        return;
    }
    if (!view) {
        auto& registry = Platform::UITemplates::registry();
        // The registry outlives each view, so the type is added only the first time. It must be
        // there before Instantiate, which builds the component the lookup below expects.
        if (!registry.Find("LoadingScreenView")) LoadingScreenView::Register(registry);
        WantPages();
        Platform::GameObject& root = Platform::UITemplates::Instantiate(LoadingScreenView::templatePath, nullptr);
        Platform::GameObject::DontDestroyOnLoad(&root);
        view = root.GetComponent<LoadingScreenView>();
        if (!view) throw std::logic_error(std::string("the template ") + LoadingScreenView::templatePath +
                                          " has no LoadingScreenView");
        Shown() = Platform::Ref<LoadingScreenView>(view);
    }
    const bool labelShown = state.labelVisible && !PagesPending();
    if (Platform::Text* label = view->labelTxt.Get()) label->gameObject().SetActive(labelShown);
    if (Platform::Text* progress = view->progressTxt.Get()) progress->SetText(std::to_string(state.percent) + "%");
    if (Platform::Slider* bar = view->progressSlider.Get()) {
        // The cast keeps the fraction: 45 percent becomes 0.45, where integer division would give
        // 0.
        bar->SetValueWithoutNotify(float(state.percent) / 100.0f);
        // The bar's visibility changes only while the label is shown. Awake has switched it off,
        // so it stays hidden until the label appears and the percent is above 0.
        if (labelShown) bar->gameObject().SetActive(state.percent > 0);
    }
}

}  // namespace

void LoadingScreenView::Install() { LoadingScreen::SetView(&Apply); }

LoadingScreenView* LoadingScreenView::Current() { return Shown().Get(); }

void LoadingScreenView::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LoadingScreenView>("LoadingScreenView")
        .Field("logoBrindlewoodImg", &LoadingScreenView::logoBrindlewoodImg)
        .Field("logoQuoravelleImg", &LoadingScreenView::logoQuoravelleImg)
        .Field("labelTxt", &LoadingScreenView::labelTxt)
        .Field("progressTxt", &LoadingScreenView::progressTxt)
        .Field("progressSlider", &LoadingScreenView::progressSlider);
}

void LoadingScreenView::Awake() {
    using Core::Managers::Platform;
    // Platform here is the class named by the using declaration, not the engine namespace used
    // elsewhere in the file. The two logo conditions exclude each other, so at most one logo is
    // active.
    if (auto* logo = logoBrindlewoodImg.Get()) logo->SetActive(!Platform::isWebgl && !Platform::isWsa);
    if (auto* logo = logoQuoravelleImg.Get()) logo->SetActive(!Platform::isWebgl && Platform::isWsa);
    if (auto* bar = progressSlider.Get()) bar->gameObject().SetActive(false);
}

void LoadingScreenView::Update() {
    // Refresh tells the view, which is this object, what to show.
    LoadingScreen::Refresh();
}

}  // namespace Core::AppLifetime
