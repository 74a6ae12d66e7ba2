#pragma once
// A pane's fly animator: the pane's text shows `number`, which follows the player's
// count less what is still flying, so a credited reward rises icon by icon.

#include <string>

#include "ui/screens/fly/FlyGroupAnimatorImpl.h"

namespace Platform {
class Text;
}

namespace Core::Components::Fx::FlyIcons {

class FlyGroupPaneAnimator : public FlyGroupAnimatorImpl {
public:
    Platform::Ref<Platform::Text> numberTxt;
    std::string slotTag;

    // Binds the text to `number` and `number` to the count; both end with this object.
    void SubscribeToSourceProperty(Platform::Text& text, const Platform::ReadOnlyReactiveProperty<int>& property);
    void SubscribeToSourcePropertyDouble(Platform::Text& text,
                                         const Platform::ReadOnlyReactiveProperty<double>& property);

    // Runs the group when this animator is shown and the group names no slot or this one's;
    // otherwise the result has completed already.
    Platform::Task<void> OnNewAnimation(const FlyGroup& group);

    static void Register(Platform::ComponentRegistry& registry);

private:
    void OnUpdateItems(int value);
    void UpdateNumberFromAnimation(int num);
};

}  // namespace Core::Components::Fx::FlyIcons
