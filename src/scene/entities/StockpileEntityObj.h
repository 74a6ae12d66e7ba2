#pragma once
// The view of a stockpile the hero fills: the firebox beside a fireplace. One
// picture per fill level.

#include <vector>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class StockpileEntityObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::GameObject>> fillLevels;

    // Fill level i shown exactly when num == i + 1: none for 0 or a count above the levels.
    void SetItems(int num) {
        for (size_t i = 0; i < fillLevels.size(); ++i) {
            if (Platform::GameObject* level = fillLevels[i].Get()) level->SetActive(num == int(i) + 1);
        }
    }
    void ResetState() override {
        SetWorking(false);
        SetItems(0);
    }
};

}  // namespace World::Hotel::Entities
