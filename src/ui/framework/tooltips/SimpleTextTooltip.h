#pragma once
// The anchored text tooltip ("Components/Tooltips/SimpleTextBottomTooltip"): a bubble
// under its anchor that closes itself after a number of seconds.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "ui/framework/tooltips/WrappedTooltip.h"

namespace Platform {
class Text;
class Transform;
}  // namespace Platform

namespace View::Components::Tooltips {

class SimpleTextTooltip : public Core::UI::Pref::WrappedTooltip {
public:
    static constexpr const char* templatePath = "Components/Tooltips/SimpleTextBottomTooltip";

    Platform::Ref<Platform::Text> mainTxt;

    SimpleTextTooltip& Init(std::string mainText, float autoHideSeconds);

    // Shows one at the anchor unless a text tooltip is on screen already (then nothing
    // happens and no other tooltip closes). Returns the new tooltip, or null.
    static SimpleTextTooltip* ShowIfNotShownAndHideAt(const Platform::Transform& anchor, std::string mainText,
                                                      float autoHideSeconds,
                                                      std::optional<std::string_view> path = std::nullopt);
    // Always shows a new one at the anchor.
    static SimpleTextTooltip& ShowAndHideAt(const Platform::Transform& anchor, std::string mainText, float autoHideSeconds,
                                            std::optional<std::string_view> path = std::nullopt);
};

}  // namespace View::Components::Tooltips
