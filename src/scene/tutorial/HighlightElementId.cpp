#include "scene/tutorial/HighlightElementId.h"

#include <algorithm>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace View::Components {
namespace {

std::vector<HighlightElementId*>& LiveElements() {
    static std::vector<HighlightElementId*> live;
    return live;
}

}  // namespace

void HighlightElementId::OnEnable() { LiveElements().push_back(this); }

void HighlightElementId::OnDisable() { std::erase(LiveElements(), this); }

HighlightElementId* HighlightElementId::GetElementOnScreen(HighlightElemId id) {
    if (id == HighlightElemId::none) return nullptr;
    for (HighlightElementId* element : LiveElements())
        if (element->id() == id && element->gameObject().activeInHierarchy()) return element;
    return nullptr;
}

void HighlightElementId::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HighlightElementId>("HighlightElementId").Field("elementId", &HighlightElementId::elementId);
}

}  // namespace View::Components
