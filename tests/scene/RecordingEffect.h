/*
 * Stands in for an upgrade effect in tests: the PlayAndDestroy overloads all funnel into Record,
 * which stores the arguments and returns a task that stays pending until EndAll completes it.
 * plays and ends grow together, so one index names a play and its completion.
 */
#pragma once
// An upgrade effect that records what it was asked to play; each play ends when the
// test says.

#include <vector>

#include "platform/async/CompletionSource.h"
#include "scene/views/UpgradeEffect.h"

class RecordingEffect final : public World::Hotel::UpgradeEffect {
public:
    struct Play {
        Platform::GameObject* oldObject;
        Platform::GameObject* newObject;
        Platform::SpriteRenderer* mask;
        bool smoke = false;
    };
    std::vector<Play> plays;
    std::vector<Platform::CompletionSource<void>> ends;

    Platform::Task<void> PlayAndDestroy(Config, Platform::GameObject* oldObject, Platform::SpriteRenderer*,
                                        Platform::GameObject* newObject, Platform::SpriteRenderer* newMask,
                                        bool smoke) override {
        return Record({oldObject, newObject, newMask, smoke});
    }
    Platform::Task<void> PlayAndDestroy(Config, Platform::GameObject* newObject, Platform::SpriteRenderer* newMask,
                                        bool smoke) override {
        return Record({nullptr, newObject, newMask, smoke});
    }
    Platform::Task<void> PlayAndDestroy(Config, Platform::SpriteRenderer* newMask) override {
        // smoke is not given here, so it falls back to the false declared in Play.
        return Record({nullptr, nullptr, newMask});
    }
    // Finished entries stay in ends, so a second call goes over them again along with the new
    // ones.
    void EndAll() {
        for (auto& end : ends) end.TrySetResult();
    }

private:
    Platform::Task<void> Record(Play play) {
        plays.push_back(play);
        ends.emplace_back();
        return ends.back().task();
    }
};
