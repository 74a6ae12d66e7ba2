/*
 * Fills a one-text tooltip and offers two ways to show it: one that gives way to a tooltip already
 * shown and one that creates a new one regardless. Both run Init before ShowTooltip.
 */
#include "ui/framework/tooltips/SimpleTextTooltip.h"

#include <utility>

#include "platform/ui/Text.h"
#include "ui/framework/tooltips/TooltipWrapper.h"

namespace View::Components::Tooltips {

using Core::UI::Pref::TooltipWrapper;

SimpleTextTooltip& SimpleTextTooltip::Init(std::string mainText, float autoHideSeconds) {
    if (auto* text = mainTxt.Get()) {
        text->key.clear();
        text->SetText(std::move(mainText));
    }
    // Scheduling and Initialized run even when there is no label, so the life cycle does not
    // depend on the text.
    ScheduleAutoHide(autoHideSeconds);
    Initialized();
    return *this;
}

SimpleTextTooltip* SimpleTextTooltip::ShowIfNotShownAndHideAt(const Platform::Transform& anchor, std::string mainText,
                                                              float autoHideSeconds,
                                                              std::optional<std::string_view> path) {
    // The callback captures mainText by reference and moves out of it, so it has to run before
    // this function returns and at most once.
    return TooltipWrapper::CreateIfNotShown<SimpleTextTooltip>(
        anchor, path, [&mainText, autoHideSeconds](SimpleTextTooltip& tooltip) {
            tooltip.Init(std::move(mainText), autoHideSeconds).ShowTooltip();
        });
}

SimpleTextTooltip& SimpleTextTooltip::ShowAndHideAt(const Platform::Transform& anchor, std::string mainText,
                                                    float autoHideSeconds, std::optional<std::string_view> path) {
    auto& tooltip = TooltipWrapper::Create<SimpleTextTooltip>(anchor, path);
    tooltip.Init(std::move(mainText), autoHideSeconds).ShowTooltip();
    return tooltip;
}

}  // namespace View::Components::Tooltips
