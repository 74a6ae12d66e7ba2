/*
 * Keeps a shared list of enabled elements, which GetElementOnScreen searches by id. Enabling adds
 * to the list and disabling removes from it, each before its event fires, so a listener that
 * searches sees the new state.
 */
#include "scene/tutorial/HighlightElementId.h"

#include <algorithm>
#include <vector>

#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "platform/camera/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace View::Components::TutorialKit {
namespace {

using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::HighlightElementDisableEvent;
using Model::GameEvents::Events::HighlightElementEnableEvent;

// Holds raw pointers without owning them; OnDisable has to remove each one before its element goes
// away.
std::vector<HighlightElementId*>& LiveElements() {
    static std::vector<HighlightElementId*> live;
    return live;
}

}  // namespace

void HighlightElementId::Awake() {
    rect = dynamic_cast<Platform::RectTransform*>(&transform());
    // A flag already set is kept, so a scene file can force the scene camera even under a canvas.
    useSceneCamera = useSceneCamera || GetComponentInParent<Platform::Canvas>() == nullptr;
}

void HighlightElementId::OnEnable() {
    LiveElements().push_back(this);
    GameEvents<HighlightElementEnableEvent>::Fire(HighlightElementEnableEvent(this));
}

void HighlightElementId::OnDisable() {
    std::erase(LiveElements(), this);
    GameEvents<HighlightElementDisableEvent>::Fire(HighlightElementDisableEvent(this));
}

HighlightElementId* HighlightElementId::GetElementOnScreen(HighlightElemId id) {
    if (id == HighlightElemId::none) return nullptr;
    for (HighlightElementId* element : LiveElements())
        if (element->id() == id && element->gameObject().activeInHierarchy()) return element;
    return nullptr;
}

HighlightElementId& HighlightElementId::Mark(Platform::GameObject& object, HighlightElemId id, Platform::Vector2 box) {
    // An existing mark is updated in place: its id and box change, but no new enable event is
    // fired.
    if (auto* own = object.GetComponent<HighlightElementId>()) {
        own->SetId(id);
        own->box = box;
        return *own;
    }
    // The object is switched off while the component is added, because OnEnable would otherwise
    // announce the mark with id 0. Restoring the saved state fires the event with id and box set,
    // and an inactive object stays inactive.
    const bool active = object.activeSelf();
    object.SetActive(false);
    auto* mark = object.AddComponent<HighlightElementId>();
    mark->SetId(id);
    mark->box = box;
    object.SetActive(active);
    return *mark;
}

void HighlightElementId::Activate() {
    if (onActivate.HasSubscribers()) onActivate.Invoke();
}

void HighlightElementId::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HighlightElementId>("HighlightElementId")
        .Field("elementId", &HighlightElementId::elementId)
        .Field("elementCamera", &HighlightElementId::elementCamera)
        .Field("useSceneCamera", &HighlightElementId::useSceneCamera)
        .Field("box", &HighlightElementId::box);
}

}  // namespace View::Components::TutorialKit
