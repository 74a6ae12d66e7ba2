/*
 * Takes over the settings of one lesson step and, while storing them, replaces an exit rule that
 * could not be met.
 */
#include "tutorial/overlay/TutorialOverlayOptions.h"

#include <memory>

#include "foundation/core/log/Log.h"

namespace View::Components::TutorialKit {
namespace {

const Core::Utils::Log& OptionsLog() {
    static const std::shared_ptr<Core::Utils::Log> logger = Core::Utils::Log::create<TutorialOverlayOptions>();
    return *logger;
}

}  // namespace

TutorialOverlayOptions::TutorialOverlayOptions(std::optional<OverlayMessage> message,
                                               std::vector<HighlightElemId> elements, Avatar avatar,
                                               AvatarPlace place, ExitRule exitRule,
                                               std::optional<std::string> stepSkinId, bool showHandIcon,
                                               bool useScreenShading, bool showTextBalloon)
    : message(std::move(message)),
      elements(std::move(elements)),
      avatar(avatar),
      place(place),
      exitRule(exitRule),
      stepSkinId(std::move(stepSkinId)),
      showHandIcon(showHandIcon),
      showTextBalloon(showTextBalloon),
      useScreenShading(useScreenShading) {
    // The parameters share the members' names, and the elements parameter has already been moved
    // from, so this-> is needed to test the stored list. With tapOnElement and an empty list no
    // element could ever close the step; with one element or more the rule stays as given.
    if (this->exitRule == ExitRule::tapOnElement && this->elements.empty()) {
        OptionsLog().warn("There is no elements to tap!");
        this->exitRule = ExitRule::tapOnScreen;
    }
}

}  // namespace View::Components::TutorialKit
