#pragma once
// The bubble over a guest with the service Zidudi gives (check-in, check-out, taxi,
// parking, a show...), its patience ring and, while the guest's patience is still
// green, the smile the guest will give. A guest waiting behind others shows it
// inactive: half size, without its icon or smile; its turn grows it to full size.

#include <string>

#include "level/planning/model/guests/GuestTimer.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class SpriteRenderer;
}

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Timers {
class OrderTimer;
}

namespace View::SceneUI::Orders {

class GuestZidudiOrder : public Platform::Component {
public:
    static constexpr const char* templatePath = "SceneUI/Orders/GuestZidudiOrder";
    static constexpr Platform::Vector3 inactiveScale{0.5f, 0.5f, 0.5f};
    static constexpr float appearDuration = 0.15f;
    static constexpr float hideDuration = 0.15f;

    // --- Set in the template
    Platform::Ref<Platform::Transform> orderContainer;
    Platform::Ref<Timers::OrderTimer> orderTimer;
    Platform::Ref<Platform::SpriteRenderer> orderSprite;  // the service's icon
    Platform::Ref<Platform::GameObject> smileIcon;
    Platform::Ref<Platform::Transform> likePos;
    Platform::Ref<Platform::Transform> smilePos;
    Platform::Ref<Platform::Transform> coinsPos;
    Platform::Ref<Platform::Transform> thankYouPos;

    // --- Run time
    Platform::Ref<Model::Game::Game> game;
    Model::Director::GuestTimer timer;
    std::string iconSprite;  // the icon's key in the sprite sheet
    bool initialShowSmileIcon = false;
    bool showSmileIcon = false;
    bool active = false;
    Platform::Sequence seq;

    void Init(Model::Game::Game& level, const Model::Director::GuestTimer& guestTimer, std::string icon,
              bool showSmile, bool isActive);
    void AppearAnim();
    void ActivateAnim();
    void ResetTimer(const Model::Director::GuestTimer& guestTimer);
    void HideAndDestroyAnim();

    bool smileIconShown() const;

protected:
    void Awake() override;

private:
    void RefreshSmileIcon();
    void AppearStep();
    void StartHideSmileRoutine();
    Platform::Task<void> HideSmileAtYellow(Platform::CancellationToken token);

    Platform::CancellationSource hideSmile;
};

}  // namespace View::SceneUI::Orders
