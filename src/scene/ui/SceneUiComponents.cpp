/*
 * Binds the names used in scene files to the in-scene component types and their members. Each Add
 * opens one kind, and the Field calls chained to it pair a file key with a member pointer. The
 * strings are the file format: renaming one breaks the files that use it, while renaming a member
 * only needs its pointer changed here. Materials go through ReadMaterial, which turns a small
 * record into a material.
 */
#include "scene/ui/SceneUiComponents.h"

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "scene/ui/clouds/NeedItemCloud.h"
#include "scene/ui/clouds/SayCloud.h"
#include "scene/ui/clouds/SimpleCloud.h"
#include "scene/ui/fx/UpgradeEntityEffect.h"
#include "scene/ui/marks/AttentionCircle.h"
#include "scene/ui/marks/CharQueueStepOverlay.h"
#include "scene/ui/marks/LuggageForRoomIcon.h"
#include "scene/ui/orders/GuestZevOrder.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "scene/ui/timers/OrderTimer.h"
#include "scene/ui/timers/SimpleTimer.h"
#include "scene/ui/timers/UberHalftoneTimer.h"

namespace View::SceneUI {

namespace {

// {"shader": NAME, "floats": {...}, "colors": {...}}
std::optional<Platform::Material> ReadMaterial(const Platform::SceneFileValue& value, Platform::SceneFileBindContext&) {
    // Null is a valid value and gives an empty optional, as opposed to a record without a shader,
    // which is an error.
    if (value.IsNull()) return std::nullopt;
    const Platform::SceneFileValue* shader = value.Find("shader");
    // Without a shader name there is nothing to build the material from, so loading stops here
    // with an exception.
    if (!shader) throw std::invalid_argument("a material needs its \"shader\"");
    Platform::Material material = Platform::Material::FromShaderName(shader->AsText());
    // Both property groups are optional. A "floats" record such as {"a": 0.5} leads to
    // SetFloat("a", 0.5f); numbers are narrowed to float.
    if (const Platform::SceneFileValue* floats = value.Find("floats"))
        for (auto& [name, v] : floats->AsRecord()) material.SetFloat(name, float(v.AsNumber()));
    if (const Platform::SceneFileValue* colors = value.Find("colors"))
        for (auto& [name, v] : colors->AsRecord()) {
            // The colour reader requires a bind context, but a colour refers to no other scene
            // object, so one that resolves no references is enough.
            Platform::Detail::NoReferences context;
            material.SetColor(name, Platform::SceneFileField<Platform::Color>::Read(v, context));
        }
    return material;
}

}  // namespace

// No kind here extends another, so each lists its fields in full. A key belongs to its own kind,
// which is why "sprite" or "orderTimer" can appear under several of them.
void RegisterSceneUiComponents(Platform::ComponentRegistry& registry) {
    using namespace Timers;
    using namespace Orders;
    using namespace Clouds;
    using Components::Fx::UpgradeEntityEffect;

    // This is the component from the Timers namespace, not the plain
    // World::Hotel::UI::SimpleTimer, which is no component and has none of these members.
    registry.Add<SimpleTimer>("SimpleTimer")
        .Field("animator", &SimpleTimer::animator)
        .Field("greenBack", &SimpleTimer::greenBack)
        .Field("greenFront", &SimpleTimer::greenFront)
        .Field("greenFrontInactive", &SimpleTimer::greenFrontInactive)
        .Field("activeObj", &SimpleTimer::activeObj)
        .Field("inactiveObj", &SimpleTimer::inactiveObj)
        .Field("sprite", &SimpleTimer::sprite);
    // The green, yellow, red and gray looks each have a back sprite and a front colour, while a
    // single frontSprite serves them all; a further look needs both a sprite and a colour.
    registry.Add<OrderTimer>("OrderTimer")
        .Field("greenBackSprite", &OrderTimer::greenBackSprite)
        .Field("yellowBackSprite", &OrderTimer::yellowBackSprite)
        .Field("redBackSprite", &OrderTimer::redBackSprite)
        .Field("grayBackSprite", &OrderTimer::grayBackSprite)
        .Field("frontSprite", &OrderTimer::frontSprite)
        .Field("greenFrontColor", &OrderTimer::greenFrontColor)
        .Field("yellowFrontColor", &OrderTimer::yellowFrontColor)
        .Field("redFrontColor", &OrderTimer::redFrontColor)
        .Field("grayFrontColor", &OrderTimer::grayFrontColor)
        .Field("sprite", &OrderTimer::sprite)
        .Field("flipXAxis", &OrderTimer::flipXAxis);
    registry.Add<UberHalftoneTimer>("UberHalftoneTimer")
        .Field("sprite", &UberHalftoneTimer::sprite)
        .Field("minProgress", &UberHalftoneTimer::minProgress)
        .Field("maxProgress", &UberHalftoneTimer::maxProgress);

    // Several keys match those of GuestZidudiOrder, but the members belong to separate classes, so
    // a change to a common key has to be made in both places.
    registry.Add<GuestZevOrder>("GuestZevOrder")
        .Field("orderContainer", &GuestZevOrder::orderContainer)
        .Field("orderTimer", &GuestZevOrder::orderTimer)
        .Field("orderItemContainer", &GuestZevOrder::orderItemContainer)
        .Field("likePos", &GuestZevOrder::likePos)
        .Field("coinsPos", &GuestZevOrder::coinsPos);
    registry.Add<GuestZidudiOrder>("GuestZidudiOrder")
        .Field("orderContainer", &GuestZidudiOrder::orderContainer)
        .Field("orderTimer", &GuestZidudiOrder::orderTimer)
        .Field("orderSprite", &GuestZidudiOrder::orderSprite)
        .Field("smileIcon", &GuestZidudiOrder::smileIcon)
        .Field("likePos", &GuestZidudiOrder::likePos)
        .Field("smilePos", &GuestZidudiOrder::smilePos)
        .Field("coinsPos", &GuestZidudiOrder::coinsPos)
        .Field("thankYouPos", &GuestZidudiOrder::thankYouPos);

    registry.Add<SayCloud>("SayCloud")
        .Field("messageTxt", &SayCloud::messageTxt)
        .Field("root", &SayCloud::root)
        .Field("content", &SayCloud::content)
        .Field("cornerContainerRect", &SayCloud::cornerContainerRect)
        .Field("cornerRect", &SayCloud::cornerRect)
        .Field("anchor", &SayCloud::anchor);
    registry.Add<NeedItemCloud>("NeedItemCloud").Field("itemContainer", &NeedItemCloud::itemContainer);
    // Has no fields to fill, yet must be registered for scene files to be able to name it.
    registry.Add<SimpleCloud>("SimpleCloud");

    registry.Add<AttentionCircle>("AttentionCircle").Field("circle", &AttentionCircle::circle);
    using View::Components::CharQueueStepOverlay;
    registry.Add<CharQueueStepOverlay>("CharQueueStepOverlay")
        .Field("root", &CharQueueStepOverlay::root)
        .Field("container", &CharQueueStepOverlay::container)
        .Field("digitTxt", &CharQueueStepOverlay::digitTxt)
        .Field("plusTxt", &CharQueueStepOverlay::plusTxt);
    // The material field passes ReadMaterial as its own reader, so its value follows the shader,
    // floats and colors form, and null leaves the member empty.
    registry.Add<LuggageForRoomIcon>("LuggageForRoomIcon")
        .Field("itemContainer", &LuggageForRoomIcon::itemContainer)
        .Field("itemMaterial", &LuggageForRoomIcon::itemMaterial, ReadMaterial)
        .Field("appearDuration", &LuggageForRoomIcon::appearDuration)
        .Field("hideDuration", &LuggageForRoomIcon::hideDuration)
        .Field("ghostOpacity", &LuggageForRoomIcon::ghostOpacity);

    registry.Add<UpgradeEntityEffect>("UpgradeEntityEffect")
        .Field("upgradeWhiteParticles", &UpgradeEntityEffect::upgradeWhiteParticles)
        .Field("upgradeStarParticles", &UpgradeEntityEffect::upgradeStarParticles)
        .Field("smokeDisappear", &UpgradeEntityEffect::smokeDisappear);
}

}  // namespace View::SceneUI
