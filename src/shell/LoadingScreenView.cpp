#include "shell/LoadingScreenView.h"

#include <stdexcept>
#include <string>

#include "foundation/core/platform/Platform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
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

void Apply(const LoadingScreen::State& state) {
    LoadingScreenView* view = Shown().Get();
    if (!state.shown) {
        if (view) Platform::GameObject::Destroy(&view->gameObject());
        Shown() = nullptr;
        return;
    }
    if (!view) {
        auto& registry = Platform::UITemplates::registry();
        if (!registry.Find("LoadingScreenView")) LoadingScreenView::Register(registry);
        Platform::GameObject& root = Platform::UITemplates::Instantiate(LoadingScreenView::templatePath, nullptr);
        Platform::GameObject::DontDestroyOnLoad(&root);
        view = root.GetComponent<LoadingScreenView>();
        if (!view) throw std::logic_error(std::string("the template ") + LoadingScreenView::templatePath +
                                          " has no LoadingScreenView");
        Shown() = Platform::Ref<LoadingScreenView>(view);
    }
    if (Platform::Text* label = view->labelTxt.Get()) label->gameObject().SetActive(state.labelVisible);
    if (Platform::Text* progress = view->progressTxt.Get()) progress->SetText(std::to_string(state.percent) + "%");
    if (Platform::Slider* bar = view->progressSlider.Get()) {
        bar->SetValueWithoutNotify(float(state.percent) / 100.0f);
        if (state.labelVisible) bar->gameObject().SetActive(state.percent > 0);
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
    if (auto* logo = logoBrindlewoodImg.Get()) logo->SetActive(!Platform::isWebgl && !Platform::isWsa);
    if (auto* logo = logoQuoravelleImg.Get()) logo->SetActive(!Platform::isWebgl && Platform::isWsa);
    if (auto* bar = progressSlider.Get()) bar->gameObject().SetActive(false);
}

void LoadingScreenView::Update() {
    // Refresh tells the view, which is this object, what to show.
    LoadingScreen::Refresh();
}

}  // namespace Core::AppLifetime
