#pragma once
// A subscription bound to a scene object: its callback hears the events published
// while the object is active and the component enabled, and none after the object is
// destroyed (destruction disables first).

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/events/EventHandler.h"
#include "foundation/events/GameEvent.h"
#include "foundation/events/GameEvents.h"
#include "platform/scene/GameObject.h"

namespace Model::GameEvents {

class GameEventHandler : public Platform::Component {
public:
    // A subscription to the channel of A; each Subscribe adds the callback once more and
    // each UnSubscribe removes the occurrence added last.
    template <class A>
    class HandlerImpl final : public EventHandler {
    public:
        explicit HandlerImpl(std::function<void(const A&)> handler) : handler(std::move(handler)) {}
        ~HandlerImpl() override {
            while (!ids.empty()) UnSubscribe();
        }
        // A delivery under way keeps calling the callbacks it took when it started; one
        // whose subscription (and so its object) is gone meanwhile is skipped, as what
        // it would reach is freed.
        void Subscribe() override {
            ids.push_back(GameEvents<A>::Add([alive = std::weak_ptr<const bool>(lifeToken), h = handler](const A& ev) {
                if (!alive.expired()) h(ev);
            }));
        }
        void UnSubscribe() override {
            if (ids.empty()) return;
            GameEvents<A>::Remove(ids.back());
            ids.pop_back();
        }

        std::function<void(const A&)> handler;

    private:
        std::vector<typename GameEvents<A>::HandlerId> ids;
        std::shared_ptr<const bool> lifeToken = std::make_shared<const bool>(true);
    };

    template <class A>
    static GameEventHandler* AddTo(Platform::GameObject& gameObject, std::function<void(const A&)> handler) {
        auto* component = gameObject.AddComponent<GameEventHandler>();
        component->SetHandler(std::make_shared<HandlerImpl<A>>(std::move(handler)));
        return component;
    }

    // On the running level's own object: each A heard is handled by the level.
    template <class A, class GameT = Model::Game::Game>
    static GameEventHandler* AddToGame(GameT& game) {
        static_assert(std::is_base_of_v<GameEventWithHandler, A>);
        return AddTo<A>(game.gameObject(), [&game](const A& ev) { ev.Handle(game); });
    }

    void SetHandler(std::shared_ptr<EventHandler> value);

    const std::shared_ptr<EventHandler>& handler() const { return handlerValue; }
    bool needSubscribe() const { return needSubscribeValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<EventHandler> handlerValue;
    bool needSubscribeValue = false;
    bool subscribed = false;
};

}  // namespace Model::GameEvents
