#pragma once
// One subscription that a scene component switches on and off with its own enabling.

namespace Model::GameEvents {

class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
};

}  // namespace Model::GameEvents
