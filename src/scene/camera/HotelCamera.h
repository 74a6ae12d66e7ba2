#pragma once
// The orthographic camera of a hotel scene. In view mode (the hotel between levels) the
// player drags and zooms over the whole hotel, the exterior, through the camera input,
// and the view springs back inside a padded frame and a padded zoom range once the
// fingers let go. In game mode (a level) it frames the interior and input is off.
// Zooming out past two thresholds fades in a front layer and a transparent layer of
// scenery and shows the front effects.

#include <memory>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "scene/camera/DragZoomCamera.h"

namespace Platform {
class Camera;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Platform

namespace World::Core {

class HotelCamera : public Platform::Component {
public:
    static constexpr float zoomTweenDuration = 0.5f;
    static constexpr float layerFadeDuration = 1;
    static constexpr float frontThresholdOffset = 0.3f;
    static constexpr float transparentThresholdFraction = 0.3f;
    static constexpr float positionPadding = 0.05f;  // of the exterior's height
    static constexpr float zoomPadding = 0.1f;       // of the zoom range
    static constexpr float springSpeed = 5;
    static constexpr float springSnapDistance = 0.001f;
    static constexpr float cinematicTimeScale = 0.2f;

    // Where a camera stands and how far it sees.
    struct CamPos {
        Platform::Vector3 pos;
        float ortho = 0;

        void Apply(Platform::Camera& camera) const;
        // Tweens the size and moves the camera to pos, both over the zoom tween's time
        // from the start; registered with the camera's object.
        Platform::Sequence ApplyAnim(Platform::Camera& camera) const;
    };

    // A layer of scenery that fades in and out as a whole.
    class FadingObjects {
    public:
        FadingObjects() = default;
        // Without a parent the layer is empty and never changes. With one, the parent
        // is activated and every sprite under it (inactive ones too) is set to opaque
        // white, so the layer starts shown.
        explicit FadingObjects(Platform::GameObject* parent);

        // Fades the sprites and skeletons to opaque or clear over the fade time;
        // particle systems stop at once when hiding and start a fade time into
        // showing. Nothing when already so, or when there are no sprites and no
        // particle systems.
        void SetShown(bool shown);

        bool show() const { return shown_; }
        const std::vector<Platform::Ref<Platform::SpriteRenderer>>& sprites() const { return sprites_; }
        const std::vector<Platform::Ref<Platform::ParticleSystem>>& particleSystems() const { return particles_; }
        const std::vector<Platform::Ref<Platform::SkeletonAnimation>>& skeletonAnimations() const { return skeletons_; }

    private:
        Platform::Ref<Platform::GameObject> parent;
        bool shown_ = false;
        std::vector<Platform::Ref<Platform::SpriteRenderer>> sprites_;
        std::vector<Platform::Ref<Platform::ParticleSystem>> particles_;
        std::vector<Platform::Ref<Platform::SkeletonAnimation>> skeletons_;
        Platform::Sequence showSeq;
    };

    Platform::Ref<DragZoomCamera> dragZoomCamera;
    // The whole hotel and the playing area; their world corners give the bounds.
    Platform::Ref<Platform::RectTransform> exteriorBoundRect;
    Platform::Ref<Platform::RectTransform> interiorBoundRect;
    Platform::Ref<Platform::GameObject> frontObjects;
    Platform::Ref<Platform::GameObject> transparentObjects;
    Platform::Ref<Platform::GameObject> frontFxObjects;
    float minOrtho = 4;
    // Where between the game zoom (0) and the widest padded zoom (1) view mode starts.
    float viewZoomValue = 1;

    // The engine camera on the same object, which other views project through.
    Platform::Camera& cam() const;

    // Switches at once: input on exactly in view mode, the mode's position applied and
    // then pulled into the padded limits.
    void SetGameMode(bool gameMode);
    // Input off, then a tween to the mode's position (slowed and eased in cinematic
    // mode); input gating is off while it runs and view mode turns input on at its end.
    // The task completes with the tween.
    Platform::Task<void> SetGameModeAnim(bool gameMode, bool cinematicMode);
    // Leaves game mode where the camera stands; throws "GameMode is false" outside it.
    void ResetGameMode();
    void SetInteractive(bool interactive);
    bool gameMode() const { return gameMode_; }

    // The position a mode frames now (view mode first moves the camera to the centre
    // of the padded exterior).
    CamPos GameModePos() const;
    CamPos ViewModePos();
    // The camera's position moved by the delta and kept inside the rectangle at that
    // zoom; a rectangle narrower (lower) than the view keeps its centre.
    Platform::Vector3 ClampedPos(Platform::Rect bounds, float zoom, Platform::Vector2 delta) const;

    std::pair<int, int> screen() const { return screen_; }
    Platform::Rect exteriorBounds() const { return exterior; }
    Platform::Rect exteriorUserBounds() const { return exteriorUser; }
    Platform::Rect interiorBounds() const { return interior; }
    float gameOrtho() const { return gameOrtho_; }
    float maxOrtho() const { return maxOrtho_; }
    float showFrontOrtho() const { return showFrontOrtho_; }
    float showTransparentOrtho() const { return showTransparentOrtho_; }
    std::pair<float, float> userOrtho() const { return userOrtho_; }
    const FadingObjects& frontFading() const { return frontFading_; }
    const FadingObjects& transparentFading() const { return transparentFading_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Resize();
    // The largest zoom at which the view stays inside the rectangle.
    float LargestZoom(Platform::Rect bounds) const;
    void MoveBy(Platform::Vector2 delta);
    void ZoomBy(float delta);
    void Spring(float deltaTime, bool instant);
    float aspect() const;

    Platform::Camera* camera = nullptr;
    std::pair<int, int> screen_{0, 0};
    Platform::Rect exterior, exteriorUser, interior;
    float gameOrtho_ = 0;
    float maxOrtho_ = 0;
    float showFrontOrtho_ = 0;
    float showTransparentOrtho_ = 0;
    std::pair<float, float> userOrtho_{0, 0};
    bool gameMode_ = false;
    FadingObjects frontFading_;
    FadingObjects transparentFading_;
};

}  // namespace World::Core
