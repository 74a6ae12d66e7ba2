/*
 * Shows and removes two black covers, each tracked by a process-wide holder that Show, Hide and
 * IsShown share. The plain cover is created and destroyed at once, while the fading one animates
 * its canvas group's alpha and is destroyed when the fade-out completes.
 */
#include "ui/popups/BlackScreens.h"

#include <memory>

#include "foundation/core/Singletons.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {
namespace {

using Core::Utils::Engine::TweenKeeper;

// The process-wide holder of a cover; clearing the singletons takes the cover away.
template <class Cover>
struct CoverHolder {
    // Tests false once the cover is destroyed, so a cover lost with its scene counts as hidden and
    // Show can make a new one.
    Platform::Ref<Cover> instance;

    // Creates the holder on first use. The second function is its cleanup: it destroys a cover
    // still standing and empties the reference.
    static std::shared_ptr<CoverHolder> Get() {
        return Core::Utils::Singletons::GetOrCreate<CoverHolder>(
            [] { return std::make_shared<CoverHolder>(); },
            [](const std::shared_ptr<CoverHolder>& holder) {
                if (Cover* cover = holder->instance.Get()) Platform::GameObject::Destroy(&cover->gameObject());
                holder->instance = nullptr;
            });
    }
};

// Registers the popup types first, so that the template's component is known when the copy is
// made.
template <class Cover>
Cover& Make(const char* path) {
    RegisterSystemPopups();
    return Core::UI::Templates::Create<Cover>(path);
}

Platform::Tween Fade(Platform::CanvasGroup& group, float to, float duration) {
    Platform::Ref<Platform::CanvasGroup> ref(&group);
    Platform::Tween tween = Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->alpha : 0.f; },
        [ref](float a) {
            if (Platform::CanvasGroup* g = ref.Get()) g->alpha = a;
        },
        to, duration);
    // Filed under the group's object, where FadingBlackScreen::Hide looks for running fades. That
    // lookup uses the cover's object, so the group has to sit on the same object to be found.
    TweenKeeper::Add(group.gameObject(), tween);
    return tween;
}

}  // namespace

void BlackScreen::Register(Platform::ComponentRegistry& registry) { registry.Add<BlackScreen>("BlackScreen"); }

void BlackScreen::Show() {
    auto holder = CoverHolder<BlackScreen>::Get();
    if (holder->instance) return;
    holder->instance = &Make<BlackScreen>("Screen/BlackScreen");
}

void BlackScreen::Hide() {
    auto holder = CoverHolder<BlackScreen>::Get();
    if (BlackScreen* cover = holder->instance.Get()) Platform::GameObject::Destroy(&cover->gameObject());
    holder->instance = nullptr;
}

bool BlackScreen::IsShown() { return bool(CoverHolder<BlackScreen>::Get()->instance); }

void FadingBlackScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<FadingBlackScreen>("FadingBlackScreen").Field("selfCanvas", &FadingBlackScreen::selfCanvas);
}

void FadingBlackScreen::Show() {
    auto holder = CoverHolder<FadingBlackScreen>::Get();
    if (holder->instance) return;
    FadingBlackScreen& cover = Make<FadingBlackScreen>("Screen/FadingBlackScreen");
    // Keeps the cover through scene loads, so it stays until Hide or the holder's cleanup removes
    // it.
    Platform::GameObject::DontDestroyOnLoad(&cover.gameObject());
    holder->instance = &cover;
    if (Platform::CanvasGroup* group = cover.selfCanvas.Get()) {
        // Starts fully clear, so the fade runs from 0 to 1. Without a group the cover simply
        // appears as its template has it.
        group->alpha = 0;
        Fade(*group, 1, fadeInDuration);
    }
}

void FadingBlackScreen::Hide() {
    auto holder = CoverHolder<FadingBlackScreen>::Get();
    FadingBlackScreen* cover = holder->instance.Get();
    if (!cover) return;
    // Emptied before the fade-out, so IsShown is false at once, a second Hide does nothing, and a
    // Show during the fade makes a new cover while the old one finishes.
    holder->instance = nullptr;
    // Stops a fade-in that still runs; otherwise two tweens would write the same alpha, one
    // towards 1 and the other towards 0.
    for (auto& tween : TweenKeeper::GetFor(cover->gameObject()).GetActiveTweens()) tween.Kill(false);
    Platform::CanvasGroup* group = cover->selfCanvas.Get();
    // With nothing to fade, the cover goes at once.
    if (!group) {
        Platform::GameObject::Destroy(&cover->gameObject());
        return;
    }
    // The object is held by a Ref because it can be destroyed by other means during the 0.75
    // seconds.
    Fade(*group, 0, fadeOutDuration).OnComplete([object = Platform::Ref<Platform::GameObject>(&cover->gameObject())] {
        if (Platform::GameObject* o = object.Get()) Platform::GameObject::Destroy(o);
    });
}

bool FadingBlackScreen::IsShown() { return bool(CoverHolder<FadingBlackScreen>::Get()->instance); }

}  // namespace View::Popups
