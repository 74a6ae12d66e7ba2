#pragma once
// A hotel camera over a small hotel at 1280 x 720: the interior is 16 x 6 and the
// exterior 32 x 20, both centred on the origin, so
//   game zoom 4.5 (the interior's width fits), largest zoom 9, padded exterior 30 x 18,
//   front layer from 4.8, transparent layer from 6.06, padded zoom range 4.5 .. 8.5.
// The pointer input sees the world through the camera, as in the window.

#include <gtest/gtest.h>

#include "foundation/engine/Interacts.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/camera/DragZoomCamera.h"
#include "scene/camera/HotelCamera.h"

class HotelCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::SetSize(1280, 720);
        exterior = &Bounds("Exterior", 32, 20);
        interior = &Bounds("Interior", 16, 6);
        front = Platform::GameObject::Create("Front");
        transparent = Platform::GameObject::Create("Transparent");
    }
    void TearDown() override {
        Platform::PointerInput::SetScreenToWorld(nullptr);
        ::Core::Utils::Engine::Interacts::Clear();
        Platform::Screen::Reset();
        Platform::FrameLoop::Reset();
    }

    // The camera object: engine camera, input box, input and hotel camera, awoken once
    // every field is set.
    World::Core::HotelCamera& MakeCamera(float viewZoomValue = 1, bool withCamera = true) {
        auto* object = Platform::GameObject::Create("Camera");
        object->SetActive(false);
        if (withCamera) camera = object->AddComponent<Platform::Camera>();
        auto* box = object->AddComponent<Platform::BoxCollider2D>();
        box->size = {400, 400};
        input = object->AddComponent<World::Core::DragZoomCamera>();
        input->inputCollider = box;
        hotelCamera = object->AddComponent<World::Core::HotelCamera>();
        hotelCamera->dragZoomCamera = input;
        hotelCamera->exteriorBoundRect = exterior;
        hotelCamera->interiorBoundRect = interior;
        hotelCamera->frontObjects = front;
        hotelCamera->transparentObjects = transparent;
        hotelCamera->viewZoomValue = viewZoomValue;
        object->SetActive(true);
        Platform::PointerInput::SetScreenToWorld(
            [cam = camera](Platform::Vector2 screen) { return cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy(); });
        return *hotelCamera;
    }

    Platform::Vector2 position() const { return camera->position(); }
    float size() const { return camera->orthographicSize; }
    Platform::Vector2 WorldAt(Platform::Vector2 screen) const {
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    }
    void PlaceCamera(Platform::Vector2 at, float zoom) {
        camera->transform().SetPosition({at.x, at.y, 0});
        camera->orthographicSize = zoom;
    }
    void Frames(int count) { pump.Frames(count); }
    void Seconds(float seconds) { pump.Advance(seconds); }

    Platform::RectTransform* exterior = nullptr;
    Platform::RectTransform* interior = nullptr;
    Platform::GameObject* front = nullptr;
    Platform::GameObject* transparent = nullptr;
    Platform::Camera* camera = nullptr;
    World::Core::DragZoomCamera* input = nullptr;
    World::Core::HotelCamera* hotelCamera = nullptr;
    Platform::HeadlessPump pump{1.0f / 60.0f};

private:
    static Platform::RectTransform& Bounds(const char* name, float width, float height) {
        auto* object = Platform::GameObject::Create(name, nullptr, Platform::TransformKind::rect);
        auto& rect = dynamic_cast<Platform::RectTransform&>(object->transform());
        rect.SetSizeDelta({width, height});
        return rect;
    }
};
