#pragma once
// Several subscriptions bound to one scene object: all of them on while the component
// is active and enabled, all off otherwise, each time in list order.

#include <memory>
#include <vector>

#include "foundation/events/EventHandler.h"
#include "platform/scene/Component.h"

namespace Model::GameEvents {

class EventHandlerCollection : public Platform::Component {
public:
    static EventHandlerCollection* AddTo(Platform::GameObject& gameObject);

    void Add(std::shared_ptr<EventHandler> handler);
    void Remove(const std::shared_ptr<EventHandler>& handler);

    const std::vector<std::shared_ptr<EventHandler>>& handlers() const { return list; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<EventHandler>> list;
};

}  // namespace Model::GameEvents
