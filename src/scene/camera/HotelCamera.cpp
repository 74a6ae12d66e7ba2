/*
 * Keeps the hotel view inside two nested sets of limits: hard ones that moves and zooms cannot
 * pass, and tighter ones that a spring pulls back to once no drag is under way. Resize derives the
 * limits and zoom thresholds from the two bound rectangles and the screen shape, so it must run
 * before any position is computed. Game mode frames the interior with input off, view mode frames
 * the exterior with input on, and either is applied at once or by a tween. Each frame the current
 * zoom also decides which front layers are shown.
 */
#include "scene/camera/HotelCamera.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Requirements.h"
#include "foundation/engine/Interacts.h"
#include "foundation/engine/TweenExtensions.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace World::Core {

using ::Core::Utils::Engine::InteractContext;
using ::Core::Utils::Engine::Interacts;
using ::Core::Utils::Engine::TweenKeeper;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;

namespace {

Rect BoundsOf(const Platform::RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are taken as the lower left and upper right, so the rectangle is expected to
    // be unrotated.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Rect Contract(Rect r, float amount) { return {r.x + amount, r.y + amount, r.width - 2 * amount, r.height - 2 * amount}; }

// A clamp that answers the upper limit when the limits cross, instead of failing.
float ClampTo(float value, float lo, float hi) { return std::min(std::max(value, lo), hi); }

// The spring's share of the way to go in one frame.
float SpringFraction(float deltaTime) { return 1 - 1 / (HotelCamera::springSpeed * deltaTime + 1); }

}  // namespace

// --- CamPos

void HotelCamera::CamPos::Apply(Platform::Camera& camera) const {
    camera.orthographicSize = ortho;
    camera.transform().SetPosition(pos);
}

Platform::Sequence HotelCamera::CamPos::ApplyAnim(Platform::Camera& camera) const {
    // The tween functions hold a checked reference, so a camera destroyed during the tween is
    // skipped.
    Platform::Ref<Platform::Camera> target(&camera);
    auto& tweens = Platform::TweenManager::Main();
    Platform::Sequence sequence = TweenKeeper::Sequence(camera.gameObject());
    // Both tweens start at 0 and last equally long, so zoom and position arrive together.
    sequence.Insert(0, tweens.To<float>([target] { return target ? target->orthographicSize : 0.0f; },
                                        [target](float size) {
                                            if (target) target->orthographicSize = size;
                                        },
                                        ortho, zoomTweenDuration));
    sequence.Insert(0, tweens.To<Vector3>([target] { return target ? target->transform().position() : Vector3{}; },
                                          [target](Vector3 position) {
                                              if (target) target->transform().SetPosition(position);
                                          },
                                          pos, zoomTweenDuration));
    return sequence;
}

// --- FadingObjects

HotelCamera::FadingObjects::FadingObjects(Platform::GameObject* layer) : parent(layer) {
    // A missing layer leaves parent null, and SetShown then does nothing.
    if (!layer) return;
    layer->SetActive(true);
    for (auto* sprite : layer->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
        // Inactive children are included too, and all sprites are made opaque so that they agree
        // with shown_ below.
        sprite->color = Platform::Color::white();
        sprites_.emplace_back(sprite);
    }
    for (auto* particles : layer->GetComponentsInChildren<Platform::ParticleSystem>(true)) particles_.emplace_back(particles);
    for (auto* skeleton : layer->GetComponentsInChildren<Platform::SkeletonAnimation>(true)) skeletons_.emplace_back(skeleton);
    // What the layer shows now: opaque sprites.
    shown_ = true;
}

void HotelCamera::FadingObjects::SetShown(bool shown) {
    // Update calls this every frame, so an unchanged state has to return here or the fade would
    // start again each time.
    if (shown == shown_ || (sprites_.empty() && particles_.empty()) || !parent) return;
    shown_ = shown;
    // Two fades running at once would fight over the same alpha. The new one reads the alpha as it
    // stands, so a fade reversed half-way turns back from there.
    showSeq.Kill();
    auto& tweens = Platform::TweenManager::Main();
    showSeq = TweenKeeper::Sequence(*parent);
    const float alpha = shown ? 1.0f : 0.0f;
    for (const auto& sprite : sprites_) {
        showSeq.Insert(0, tweens.To<float>([sprite] { return sprite ? sprite->color.a : 0.0f; },
                                           [sprite](float a) {
                                               if (sprite) sprite->color.a = a;
                                           },
                                           alpha, layerFadeDuration));
    }
    for (const auto& skeleton : skeletons_) {
        showSeq.Insert(0, tweens.To<float>([skeleton] { return skeleton ? skeleton->skeleton().color.a : 0.0f; },
                                           [skeleton](float a) {
                                               if (skeleton) skeleton->skeleton().color.a = a;
                                           },
                                           alpha, layerFadeDuration));
    }
    if (shown) {
        // Particles start only after the fade-in is done. The list is copied into the callback,
        // which therefore does not depend on this object staying in place.
        showSeq.InsertCallback(layerFadeDuration, [particles = particles_] {
            for (const auto& system : particles)
                if (system) system->Play();
        });
    } else {
        // On hiding, particles stop at once instead of waiting for the fade; killing the old
        // sequence above has also dropped a Play still pending.
        for (const auto& system : particles_)
            if (system) system->Stop(true, true);
    }
}

// --- HotelCamera

Platform::Camera& HotelCamera::cam() const {
    return *::Core::Utils::Requirements::RequireNotNull(camera, "camera is null");
}

float HotelCamera::aspect() const { return cam().aspect(); }

void HotelCamera::Awake() {
    camera = ::Core::Utils::Requirements::RequireNotNull(GetComponent<Platform::Camera>(), "camera is null");
    DragZoomCamera& input = *::Core::Utils::Requirements::RequireNotNull(dragZoomCamera, "dragZoomCamera is null");
    // Input stays off until a mode is set; the callbacks are still connected here, ahead of any
    // event.
    input.SetInteractive(false);
    input.onMoveCamera = [this](Vector2 delta) { MoveBy(delta); };
    input.onOrthoCamera = [this](float delta) { ZoomBy(delta); };
    frontFading_ = FadingObjects(frontObjects.Get());
    transparentFading_ = FadingObjects(transparentObjects.Get());
    // ViewModePos uses the limits that Resize works out, so the order matters.
    Resize();
    ViewModePos().Apply(cam());
}

void HotelCamera::Resize() {
    screen_ = {Platform::Screen::width(), Platform::Screen::height()};
    exterior = BoundsOf(*::Core::Utils::Requirements::RequireNotNull(exteriorBoundRect, "exteriorBoundRect is null"));
    interior = BoundsOf(*::Core::Utils::Requirements::RequireNotNull(interiorBoundRect, "interiorBoundRect is null"));
    // The margin comes from the height but is taken off all four sides.
    exteriorUser = Contract(exterior, positionPadding * exterior.height);
    // The smallest size that shows the whole interior: 20 by 8 at aspect 2 needs max(4, 5) = 5.
    gameOrtho_ = std::max(interior.height / 2, interior.width / 2 / aspect());
    maxOrtho_ = LargestZoom(exterior);
    // Capped at the largest zoom, so the front layer's threshold can still be reached.
    showFrontOrtho_ = std::min(maxOrtho_, gameOrtho_ + frontThresholdOffset);
    showTransparentOrtho_ = showFrontOrtho_ + (maxOrtho_ - showFrontOrtho_) * transparentThresholdFraction;
    const float range = maxOrtho_ - minOrtho;
    // The range the spring allows, inside the hard one. If the limits were 3 and 11 and the
    // padding 0.1, it would be 3.8 to 10.2.
    userOrtho_ = {minOrtho + zoomPadding * range, maxOrtho_ - zoomPadding * range};
    // A double-tap zoom thus stops about where the front layer starts to hide.
    if (dragZoomCamera) dragZoomCamera->doubleClickTargetOrtho = showFrontOrtho_;
}

// The largest size whose view still fits in the bounds: 40 by 18 at aspect 2 gives min(10, 9) = 9.
float HotelCamera::LargestZoom(Rect bounds) const { return std::min(bounds.width / 2 / aspect(), bounds.height / 2); }

Vector3 HotelCamera::ClampedPos(Rect r, float zoom, Vector2 delta) const {
    const Vector3 current = cam().transform().position();
    const float halfWidth = aspect() * zoom;
    Vector3 result = current;
    // The view's edges, not its centre, must stay inside: with x from 0 to 40 and a half width of
    // 10, the centre is held to 10..30, so 35 becomes 30. When the view is wider than the
    // rectangle it is centred instead. The height works the same way.
    result.x = r.width >= 2 * halfWidth ? ClampTo(current.x + delta.x, r.xMin() + halfWidth, r.xMax() - halfWidth)
                                        : r.center().x;
    result.y = r.height >= 2 * zoom ? ClampTo(current.y + delta.y, r.yMin() + zoom, r.yMax() - zoom) : r.center().y;
    return result;
}

HotelCamera::CamPos HotelCamera::GameModePos() const {
    const float g = gameOrtho_;
    // Centres on the interior, then shifts so the view stays within the exterior. With the
    // interior's centre at 2, the exterior's bottom at 0 and a size of 5, y becomes 5. The lower
    // limit is applied last, so it wins if the two cross.
    float y = std::min(interior.center().y, exterior.yMax() - g);
    y = std::max(y, exterior.yMin() + g);
    return {{interior.center().x, y, cam().transform().position().z}, g};
}

HotelCamera::CamPos HotelCamera::ViewModePos() {
    // A value of 0 gives the game zoom and 1 the largest that fits the padded exterior; values
    // outside that range are clamped.
    const float zoom = gameOrtho_ + (LargestZoom(exteriorUser) - gameOrtho_) * std::clamp(viewZoomValue, 0.0f, 1.0f);
    const Vector2 centre = exteriorUser.center();
    // ClampedPos starts from the camera's present position, so the camera is centred first.
    // Calling this method therefore moves the camera, not just computes a target.
    cam().transform().SetPosition({centre.x, centre.y, 0});
    return {ClampedPos(exteriorUser, zoom, {}), zoom};
}

void HotelCamera::SetGameMode(bool gameMode) {
    gameMode_ = gameMode;
    if (dragZoomCamera) dragZoomCamera->SetInteractive(!gameMode);
    (gameMode ? GameModePos() : ViewModePos()).Apply(cam());
    // The instant form applies the spring's limits in this same call, without waiting for frames.
    Spring(0, true);
}

Platform::Task<void> HotelCamera::SetGameModeAnim(bool gameMode, bool cinematicMode) {
    gameMode_ = gameMode;
    // Input is off during the tween in both directions; only a completed change to view mode turns
    // it on again.
    if (dragZoomCamera) dragZoomCamera->SetInteractive(false);
    const CamPos target = gameMode ? GameModePos() : ViewModePos();
    Platform::Sequence sequence = target.ApplyAnim(cam());
    if (cinematicMode) {
        sequence.SetTimeScale(cinematicTimeScale);
        sequence.SetEase(Platform::Ease::inOutSine);
    }
    // The gate is opened again however the tween ends, so a camera destroyed mid-way
    // does not leave the player's input shut.
    auto gated = std::make_shared<bool>(false);
    // The shared flag records whether the gate was really shut, so a tween killed before it
    // started does not open a gate it never closed.
    sequence.OnStart([gated] {
        *gated = true;
        Interacts::Disable(InteractContext::cameraGameModeAnim);
    });
    Platform::Ref<DragZoomCamera> input = dragZoomCamera;
    // Captures the input by checked reference and not the camera object, which may be gone by
    // then.
    sequence.OnComplete([input, gameMode] {
        if (!gameMode && input) input->SetInteractive(true);
    });
    sequence.OnKill([gated] {
        if (*gated) Interacts::Enable(InteractContext::cameraGameModeAnim);
        *gated = false;
    });
    return ::Core::Utils::Engine::TweenExtensions::ToTaskOnComplete(sequence);
}

void HotelCamera::ResetGameMode() {
    // Leaving a mode that is not active is a caller's error. On success the camera stays where it
    // is, and only the mode and the input change.
    if (!gameMode_) throw ::Core::Utils::InvalidOperationError("GameMode is false");
    gameMode_ = false;
    if (dragZoomCamera) dragZoomCamera->SetInteractive(true);
}

void HotelCamera::SetInteractive(bool interactive) {
    // Changes the input alone; the current mode is kept.
    if (dragZoomCamera) dragZoomCamera->SetInteractive(interactive);
}

// Uses the outer bounds, so a drag can go past the padded ones and is drawn back after release.
void HotelCamera::MoveBy(Vector2 delta) { cam().transform().SetPosition(ClampedPos(exterior, cam().orthographicSize, delta)); }

void HotelCamera::ZoomBy(float delta) {
    cam().orthographicSize = ClampTo(cam().orthographicSize + delta, minOrtho, maxOrtho_);
    // A larger view may now stick out past the bounds, so a move by zero clamps the position
    // again.
    MoveBy({});
}

void HotelCamera::Spring(float deltaTime, bool instant) {
    Platform::Camera& camera = cam();
    const Vector3 position = camera.transform().position();
    const Vector3 targetPosition = ClampedPos(exteriorUser, camera.orthographicSize, {});
    if (instant || Vector3::Distance(position, targetPosition) <= springSnapDistance) {
        camera.transform().SetPosition(targetPosition);
    } else {
        // A slide still running would push against the pull and hold the camera outside.
        if (dragZoomCamera) dragZoomCamera->StopSlide();
        // The fraction stays below 1 for any frame length: when speed times time is 1 it covers
        // half the way, so a slow frame cannot overshoot.
        camera.transform().SetPosition(Vector3::Lerp(position, targetPosition, SpringFraction(deltaTime)));
    }
    const float size = camera.orthographicSize;
    // Inside the allowed range the target equals the size, and nothing changes.
    const float targetSize = ClampTo(size, userOrtho_.first, userOrtho_.second);
    if (instant || std::abs(size - targetSize) <= springSnapDistance)
        camera.orthographicSize = targetSize;
    else
        camera.orthographicSize = size + (targetSize - size) * SpringFraction(deltaTime);
}

void HotelCamera::Update() {
    const float size = cam().orthographicSize;
    // These effects switch at the same threshold as the front layer but without a fade.
    if (frontFxObjects) frontFxObjects->SetActive(size >= showFrontOrtho_);
    frontFading_.SetShown(size >= showFrontOrtho_);
    transparentFading_.SetShown(size >= showTransparentOrtho_);
    // A new screen size changes the aspect and with it the limits, so they are worked out again
    // and the current mode's framing is applied at once.
    if (screen_ != std::pair{Platform::Screen::width(), Platform::Screen::height()}) {
        Resize();
        (gameMode_ ? GameModePos() : ViewModePos()).Apply(cam());
    }
    // Springing during a drag would pull the view away from the finger, so it waits for the
    // release.
    if (!dragZoomCamera || !dragZoomCamera->dragMode().Value()) Spring(Platform::Time::deltaTime(), false);
}

}  // namespace World::Core
