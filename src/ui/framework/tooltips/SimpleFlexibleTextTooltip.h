#pragma once
// The one-text flexible tooltip of goal tiles, HUD panes and live-event screens:
//   if (auto* t = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(source, data))
//       t->Init(text, 5).ShowTooltip();

#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Ref.h"
#include "ui/framework/tooltips/WrappedFlexibleTooltip.h"

namespace Platform {
class Text;
}

namespace Core::UI::Pref::Tooltips {

class SimpleFlexibleTextTooltip : public WrappedFlexibleTooltip {
public:
    static constexpr const char* templatePath = "Components/Tooltips/SimpleFlexibleTooltip";

    Platform::Ref<Platform::Text> mainTxt;

    SimpleFlexibleTextTooltip& Init(std::string mainText, float autoHideSeconds);
    // Each value of the property replaces the text while the tooltip lives.
    SimpleFlexibleTextTooltip& Init(const Platform::ReadOnlyReactiveProperty<std::string>& text, float autoHideSeconds);
};

}  // namespace Core::UI::Pref::Tooltips
