#pragma once
// The numbered mark over the target of pending hero steps: the numbers of the
// steps that aim there, joined by plus signs ("1+3"), and the mark drawn for them.

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

namespace View::Components {
class CharQueueStepOverlay;
}

namespace Model::Game::Queue {

class CharQueueStepOverlay {
public:
    explicit CharQueueStepOverlay(Platform::Vector3 screenPoint) : screenPoint(screenPoint) {}

    Platform::Vector3 screenPoint;
    std::vector<int> digits;
    // The mark on the screen; none once it is put away.
    Platform::Ref<View::Components::CharQueueStepOverlay> view;

    void AddDigit(int digit);
    // Every number one less; the ones that reach 0 go.
    void Dequeue();
    bool empty() const { return digits.empty(); }
    std::string text() const;
};

}  // namespace Model::Game::Queue
