#pragma once
// A coffee maker with two cups: the first cup shows from one cup on, the second
// from two on; none when made.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "scene/views/ClickableObj.h"

namespace World::Hotel {

class CoffeeMakerObj : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> standPoint;
    Platform::Ref<ClickableObj> clickableBox;
    std::vector<Platform::Ref<Platform::GameObject>> coffeeCups;  // at least two

    void Init() { SetCoffeeCups(0); }
    void SetCoffeeCups(int cups) {
        for (size_t i = 0; i < coffeeCups.size() && i < 2; ++i) {
            if (Platform::GameObject* cup = coffeeCups[i].Get()) cup->SetActive(cups >= int(i) + 1);
        }
    }

protected:
    void Awake() override { SetCoffeeCups(0); }
};

}  // namespace World::Hotel
