#pragma once
// The in-scene pieces made from their templates, played by a fixed frame step of
// 0.05 s, beside a bare running level (no hotel) whose pause the pieces follow.

#include <gtest/gtest.h>

#include "level/runtime/game/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"

class SceneUiTest : public ::testing::Test {
protected:
    static constexpr float step = 0.05f;

    void SetUp() override {
        Platform::FrameLoop::Reset();
        game = Model::Game::Game::Create();
        container = &Platform::GameObject::Create("Container")->transform();
    }
    void TearDown() override { Platform::FrameLoop::Reset(); }

    // Frames covering the seconds.
    void Run(float seconds) { pump.Frames(int(seconds / step + 0.5f)); }
    void Pause(bool value) { game->time.SetPause(value); }

    Model::Game::Game* game = nullptr;
    Platform::Transform* container = nullptr;
    Platform::HeadlessPump pump{step};
};
