#pragma once
// The chapter bar of the hotel view: the progress through the chapter's levels, a
// gift at every step (a chapter of fewer steps than slots uses the rightmost ones),
// the chapter number, and the hotel with its check mark once the chapter lies past the
// level that opens the next hotel. It draws the player progress routine's pending
// transition and, after a win, animates to its next step.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/ChapterTransition.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class LayoutElement;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class ChapterGiftIcon;

class ChapterProgressPane : public Platform::Component {
public:
    Platform::Ref<Platform::Slider> progressSlider;
    std::vector<Platform::Ref<ChapterGiftIcon>> giftIcons;
    std::vector<Platform::Ref<Platform::GameObject>> giftPlaceholders;
    Platform::Ref<Platform::GameObject> hotelCheckIcon;
    std::vector<Platform::Ref<Platform::LayoutElement>> elements;
    Platform::Ref<Platform::RectTransform> tooltipAnchor;
    Platform::Ref<Core::Components::Basic::Btn> hotelBtn;
    Platform::Ref<Platform::Text> chapterNumTxt;

    void Init(Core::App& app);
    Platform::Task<void> PlayNextLevelAnimation();
    Platform::Task<void> PlayNextLevelPostAnimation();

    int32_t iconsOffset() const { return offset; }
    int32_t giftCount() const { return count; }
    // The transition drawn: the routine's, or the pane's own where no routine runs.
    const Model::GameData::ChapterTransition& transition() const;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void SetChapter(const Model::GameData::Chapter& chapter, int32_t openedGifts);
    void SetGiftCount(int32_t steps);
    void ShowChapterNumber(int32_t chapterId);
    void ShowHotelTooltip();

    Core::App* app = nullptr;
    std::optional<Model::GameData::ChapterTransition> ownTransition;
    int32_t offset = 0;
    int32_t count = 0;
};

}  // namespace View::Components
