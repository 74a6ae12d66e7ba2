/*
 * Fills in and lays out one speech balloon, whose parts are optional references, so a template may
 * lack some of them.
 */
#include "tutorial/overlay/MessageBalloon.h"

#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace View::Components::TutorialKit {

// Can be called again for each new message, since it sets both texts and the hint's visibility
// afresh.
void MessageBalloon::SetUp(const std::string& message, bool showTapHint) {
    if (Platform::Text* text = messageTxt.Get()) text->SetText(message);
    if (Platform::Text* hint = tapHintTxt.Get()) {
        hint->SetText(Core::Nls::TextId0(tapHintKey).GetText());
        hint->gameObject().SetActive(showTapHint);
    }
    // Comes last because the balloon's size follows from the texts and from whether the hint is
    // active.
    if (Platform::RectTransform* rect = selfRect.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void MessageBalloon::ShowCorner(bool show) {
    if (Platform::GameObject* corner = cornerObj.Get()) corner->SetActive(show);
}

// The strings are the names the registry is given, so renaming a member leaves them as they are.
void MessageBalloon::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MessageBalloon>("MessageBalloon")
        .Field("selfGroup", &MessageBalloon::selfGroup)
        .Field("selfRect", &MessageBalloon::selfRect)
        .Field("messageTxt", &MessageBalloon::messageTxt)
        .Field("tapHintTxt", &MessageBalloon::tapHintTxt)
        .Field("cornerObj", &MessageBalloon::cornerObj);
}

}  // namespace View::Components::TutorialKit
