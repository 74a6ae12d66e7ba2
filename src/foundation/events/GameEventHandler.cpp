#include "foundation/events/GameEventHandler.h"

namespace Model::GameEvents {

void GameEventHandler::SetHandler(std::shared_ptr<EventHandler> value) {
    // A subscription replaced while subscribed hands its place to the new one, so the
    // old callback cannot outlive the component.
    if (subscribed && handlerValue) {
        handlerValue->UnSubscribe();
        subscribed = false;
    }
    handlerValue = std::move(value);
    if (needSubscribeValue || isActiveAndEnabled()) {
        needSubscribeValue = false;
        if (handlerValue) {
            handlerValue->Subscribe();
            subscribed = true;
        }
    }
}

void GameEventHandler::OnEnable() {
    if (handlerValue) {
        handlerValue->Subscribe();
        subscribed = true;
    } else {
        needSubscribeValue = true;
    }
}

void GameEventHandler::OnDisable() {
    needSubscribeValue = false;
    if (handlerValue && subscribed) handlerValue->UnSubscribe();
    subscribed = false;
}

}  // namespace Model::GameEvents
