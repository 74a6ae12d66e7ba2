#pragma once
// The my-hotels screen: the hotels of one region as a strip of tiles, paged region by
// region, with that region's coins pane. A tap on a tile whose income is ready collects
// it (the coins fly into the pane); a tap on another opened hotel switches to it (the
// scene loads behind the screen, which closes once the hotel is current); a tap on the
// current hotel closes the screen. After a switch has begun, taps are ignored.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/HotelInfo.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class Greyscale;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Platform
namespace Core {
class App;
class Main;
}  // namespace Core
namespace Core::Components::Basic {
class Btn;
}
namespace Model::Players {
class Player;
}
namespace View::Adm {
class AdmPane;
}
namespace View::Components {
class CoinsPane;
}

namespace View::Screen::MyHotels {

class HotelSlot;

class MyHotelsScreen : public Core::UI::Pref::BasePopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/MyHotels/MyHotelsScreen"};
    static constexpr const char* slotTag = "myHotelsScreenTag";
    static constexpr float startPosX = 0;
    static constexpr float endPosX = -374;
    static constexpr float fadeDuration = 0.5f;

    enum class ContentUpdatePositionType : int32_t { scrollToEnd = 0, scrollToStart = 1, noScrolling = 2 };

    Platform::Ref<Platform::Image> bg;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::Text> titleTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn, prevBtn, nextBtn;
    // One per region, index = region id - 1.
    std::vector<Platform::Ref<View::Components::CoinsPane>> coinPanes;
    Platform::Ref<Platform::RectTransform> slotsContainer;
    Platform::Ref<Platform::HorizontalLayoutGroup> contentLayoutGroup;
    Platform::Ref<Platform::RectTransform> contentContainer;
    Platform::Ref<Platform::ScrollRect> scrollRect;

    MyHotelsScreen();
    ~MyHotelsScreen() override;

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    MyHotelsScreen& Init(Core::App& app, bool isTutorial);
    // Made from its template, initialised and enqueued on the controller's UI queue:
    // what the hotel view's hotels button opens.
    static MyHotelsScreen& Open(Core::Main& main, bool isTutorial);

    int32_t regionId() const { return region; }
    const std::vector<HotelSlot*>& slots() const { return tiles; }
    bool isNextRegionAvailable() const { return nextRegionAvailable; }
    bool isSlotBtnEnabled() const { return slotBtnEnabled; }

    void OnSlotClick(HotelSlot& slot);
    void OnPrevBtn();
    void OnNextBtn();
    void ShowSlotsAnimated(ContentUpdatePositionType type);
    void UpdateContentPosition(ContentUpdatePositionType type);
    void ScrollToEnd(float duration);

    // For a player with the developer's rights; none otherwise.
    View::Adm::AdmPane* admPane() const { return adm.get(); }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void SetInitialState() override;

private:
    void BindTutorialActions();
    void FillSlots(const std::vector<Model::GameData::HotelInfo>& hotels);
    void FillRegion(int32_t regionId);
    Platform::Task<void> CollectEarnings(HotelSlot& slot);
    Platform::Task<void> SwitchHotel(int32_t hotelId);
    View::Components::CoinsPane* coinPane(int32_t regionId) const;
    void PlayShow(Done done);
    void PlayHide(Done done);
    void DrawAdmControls();
    // The change as a developer command, then every tile shows it.
    void RunAdm(const std::function<void(Model::Players::Player&)>& change);

    Core::App* app = nullptr;
    int32_t region = 1;
    std::vector<HotelSlot*> tiles;
    Platform::Ref<Platform::Greyscale> nextBtnGrayEffect;
    bool nextRegionAvailable = false;
    bool slotBtnEnabled = true;
    bool isTutorial = false;
    Platform::SubscriptionBag subscriptions;
    std::unique_ptr<View::Adm::AdmPane> adm;
};

}  // namespace View::Screen::MyHotels
