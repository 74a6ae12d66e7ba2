#pragma once
// What one lesson step shows: who speaks, where, what, which elements are cut out of
// the shade and made tappable, and what closes it. Built once with the lesson.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/HighlightElemId.h"
#include "foundation/texts/TextId.h"

namespace View::Components::TutorialKit {

enum class Avatar : int32_t { none = 0, zev = 1, zidudi = 2 };

enum class AvatarPlace : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class ExitRule : int32_t { tapOnScreen = 0, tapOnElement = 1 };

// A literal text, or a key read in the language of the moment the overlay shows.
using OverlayMessage = std::variant<std::string, Core::Nls::TextId0>;

class TutorialOverlayOptions {
public:
    // tapOnElement without elements is stored as tapOnScreen (with a logged warning).
    explicit TutorialOverlayOptions(std::optional<OverlayMessage> message = std::nullopt,
                                    std::vector<HighlightElemId> elements = {}, Avatar avatar = Avatar::none,
                                    AvatarPlace place = AvatarPlace::MiddleCenter,
                                    ExitRule exitRule = ExitRule::tapOnScreen,
                                    std::optional<std::string> stepSkinId = std::nullopt, bool showHandIcon = false,
                                    bool useScreenShading = true, bool showTextBalloon = true);

    std::optional<OverlayMessage> message;
    std::vector<HighlightElemId> elements;
    Avatar avatar;
    AvatarPlace place;
    ExitRule exitRule;
    std::optional<std::string> stepSkinId;
    bool showHandIcon;
    bool showTextBalloon;
    bool useScreenShading;
};

}  // namespace View::Components::TutorialKit
