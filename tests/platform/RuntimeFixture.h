#pragma once
// Every runtime test starts and ends with an empty scene, no pending waits and fresh
// frame time, and a pump of 0.1 s frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/time/Time.h"

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::FrameLoop::Reset(); }
    void TearDown() override {
        Platform::FrameLoop::Reset();
        Platform::SceneManager::ClearRegistry();
    }

    Platform::HeadlessPump pump{0.1f};
};

// A component that writes its life calls into a shared journal as "name.Call".
class Recorder : public Platform::Component {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string label = {})
        : journal(journal), label(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { journal.push_back((label.empty() ? name() : label) + "." + call); }
    std::vector<std::string>& journal;
    std::string label;
};
