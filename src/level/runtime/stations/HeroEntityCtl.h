#pragma once
// What every station controller shares: the level, the station's id and the hero
// who works it, its definition in the level model, and the defaults of the uses
// that a station kind does not answer itself. `ZevEntityCtl` and `ZidudiEntityCtl`
// differ only in their hero.

#include <cstdint>
#include <memory>

#include "foundation/core/log/Errors.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/Entity.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/stations/EntityCtl.h"
#include "platform/scene/Ref.h"
#include "scene/entities/CommonEntityObj.h"
#include "services/achievements/AchievementTriggerContext.h"

namespace Model::Game {
class Game;
class ZevCtl;
}  // namespace Model::Game

namespace Model::Game::Entities {

class HeroEntityCtl : public EntityCtl {
public:
    HeroEntityCtl(Game& game, Model::Director::EntityId entityId, EntityActor actor)
        : game(game), entityId_(entityId), actor_(actor) {}

    Game& game;

    Model::Director::EntityId entityId() const final { return entityId_; }
    EntityActor actor() const final { return actor_; }
    void Reset() override {}
    void Start() override {}
    Platform::Task<void> CustomInteract() override;
    void PostInteract() override {}
    bool CanInteractAgain() const override { return false; }
    float waitForItemGenerated() const override { return 0; }
    void PlayAttentionCircleAnim() final {
        ++attentionCircles;
        if (view) view->PlayAttentionCircleAnim();
    }
    void PlayAttentionCircleOnTimerAnim() override { PlayAttentionCircleAnim(); }
    bool SuperBloomFill() override { return false; }
    void ConfettiAction() override {}
    void ApplySecondChance() override {}

    // How often the station asked for attention (the view's circle).
    int32_t attentionCircles = 0;
    // The station's view in the hotel scene; empty for a station without one.
    Platform::Ref<World::Hotel::Entities::CommonEntityObj> view;

protected:
    // The station's definition in the level model, of its own kind; fails when the
    // model holds another kind under the id.
    template <class Kind>
    const Kind& Definition() const {
        const auto* kind = dynamic_cast<const Kind*>(DefinitionOf(entityId_).get());
        if (!kind) {
            throw Core::Utils::InvalidOperationError(
                "The level model's station " + std::string(Core::Utils::EnumToString(entityId_)) +
                " is not of the controller's kind");
        }
        return *kind;
    }
    const Model::Director::EntityPtr& DefinitionOf(Model::Director::EntityId id) const;
    float TicksToSeconds(int32_t ticks) const;
    // The view's "working" look, when the station has a view.
    void ShowWorking(bool working) const {
        if (view) view->SetWorking(working);
    }
    // The view of the station's own kind, or null.
    template <class View>
    View* ViewAs() const {
        return dynamic_cast<View*>(view.Get());
    }
    ZevCtl& zev() const;
    bool paused() const;
    bool produceDisabled() const;
    void Trigger(Core::AppModule::Tutorial::TutorialTriggerId triggerId) const;
    void Achievement(Model::AchievementsModel::AchievementTriggerId triggerId,
                     Model::AchievementsModel::AchievementTriggerContext context) const;

private:
    Model::Director::EntityId entityId_;
    EntityActor actor_;
};

class ZevEntityCtl : public HeroEntityCtl {
public:
    ZevEntityCtl(Game& game, Model::Director::EntityId entityId) : HeroEntityCtl(game, entityId, EntityActor::zev) {}
};

class ZidudiEntityCtl : public HeroEntityCtl {
public:
    ZidudiEntityCtl(Game& game, Model::Director::EntityId entityId)
        : HeroEntityCtl(game, entityId, EntityActor::zidudi) {}
};

using EntityCtlPtr = std::unique_ptr<HeroEntityCtl>;

}  // namespace Model::Game::Entities
