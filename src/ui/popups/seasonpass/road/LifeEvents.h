#pragma once
// Event subscriptions that last as long as their holder, whether its object is shown
// or not (a screen hidden behind a popup still hears them).

#include <functional>
#include <memory>
#include <vector>

#include "foundation/events/GameEventHandler.h"

namespace View::Popups::SeasonPass {

class LifeEvents {
public:
    template <class A>
    void On(std::function<void(const A&)> handler) {
        auto subscription = std::make_shared<Model::GameEvents::GameEventHandler::HandlerImpl<A>>(std::move(handler));
        subscription->Subscribe();
        list.push_back(std::move(subscription));
    }
    void Clear() { list.clear(); }

private:
    std::vector<std::shared_ptr<Model::GameEvents::EventHandler>> list;
};

}  // namespace View::Popups::SeasonPass
