/*
 * Sets both outlines from one colour on each call, so changing colour needs no reset; an
 * unassigned outline is passed over.
 */
#include "ui/framework/layouts/IconWithOutline.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace View::Components::Helpers {

void IconWithOutline::SetOutline(OutlineColor color) {
    if (auto* green = outlineGreen.Get()) green->gameObject().SetActive(color == OutlineColor::green);
    if (auto* red = outlineRed.Get()) red->gameObject().SetActive(color == OutlineColor::red);
}

}  // namespace View::Components::Helpers
