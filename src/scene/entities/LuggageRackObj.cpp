/*
 * Builds a small object tree for each bag and moves it with tweens. A new bag is put on its place
 * at once, its Drop child falls and squashes, and MoveAllBags slides every bag to the place of its
 * index. The slide moves the bag's root and the fall moves its child, so both can run together
 * without writing the same transform. The order of the bags list decides place, drawing order and
 * which bag leaves first. The paused flag lets tweens begun during a pause start frozen.
 */
#include "scene/entities/LuggageRackObj.h"

#include <algorithm>
#include <string>

#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Errors.h"
#include "foundation/engine/TweenExtensions.h"
#include "foundation/engine/TweenKeeper.h"
#include "level/runtime/guests/GuestCtl.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "scene/characters/GuestObj.h"
#include "scene/characters/HandItemSprites.h"
#include "scene/tutorial/HighlightElementId.h"

namespace World::Hotel::Entities {

namespace {

using ::Core::Utils::Engine::TweenKeeper;
using Platform::Vector3;

// The bag's picture stands on its place; the shadow stays there while it drops.
constexpr float bagPictureScale = 0.55f;
constexpr const char* shadowSprite = "stations/bag_shadow";

// The tween holds a Ref and tests it at each read and write, so one that outlives its bag changes
// nothing.
Platform::Tween MoveTo(Platform::Transform& target, Vector3 to, float seconds) {
    Platform::Ref<Platform::Transform> ref(target);
    return Platform::TweenManager::Main().To<Vector3>(
        [ref] { return ref ? ref->position() : Vector3{}; },
        [ref](Vector3 v) {
            if (ref) ref->SetPosition(v);
        },
        to, seconds);
}

// Reads the whole position and replaces y alone, so x and z keep whatever they hold at that
// moment.
Platform::Tween MoveLocalY(Platform::Transform& target, float to, float seconds) {
    Platform::Ref<Platform::Transform> ref(target);
    return Platform::TweenManager::Main().To<float>(
        [ref] { return ref ? ref->localPosition().y : 0.0f; },
        [ref](float y) {
            if (!ref) return;
            Vector3 p = ref->localPosition();
            p.y = y;
            ref->SetLocalPosition(p);
        },
        to, seconds);
}

Platform::Tween ScaleTo(Platform::Transform& target, Vector3 to, float seconds) {
    Platform::Ref<Platform::Transform> ref(target);
    return Platform::TweenManager::Main().To<Vector3>(
        [ref] { return ref ? ref->localScale() : Vector3{}; },
        [ref](Vector3 v) {
            if (ref) ref->SetLocalScale(v);
        },
        to, seconds);
}

void SetTimeScale(Platform::GameObject& object, float scale) {
    for (TweenKeeper* keeper : object.GetComponentsInChildren<TweenKeeper>(true))
        for (Platform::Tween tween : keeper->GetActiveTweens()) tween.SetTimeScale(scale);
}

// The bag's picture in its dropping child, and the shadow it lands on.
void MakeBagPicture(Platform::GameObject& bag, Model::Director::ItemId itemId, int order) {
    // Drop must be created before Shadow, because DropAnim takes the bag's first child. The names
    // count too: the picture is found by "Drop/Picture" and the shadow by "Shadow".
    auto* drop = Platform::GameObject::Create("Drop", &bag.transform());
    auto* picture = Platform::GameObject::Create("Picture", &drop->transform());
    auto* renderer = picture->AddComponent<Platform::SpriteRenderer>();
    renderer->sprite = Characters::HandItemSprites::KeyOf(itemId);
    renderer->sortingOrder = order;
    // The lift below uses the same scale: a sprite 1 unit high with pivot y 0.9 rises by 1 x 0.9 x
    // 0.55 = 0.495, which brings its lower edge to the place.
    picture->transform().SetLocalScale({bagPictureScale, bagPictureScale, 1});
    // The bag's pictures hang from their handle: lift it so that it stands on the place.
    // Only the renderer reads the lift, from the sprite's size: none while nothing is drawn.
    if (const Platform::Sprite* sprite = Platform::DrawnLooks::updated() ? renderer->FindSprite() : nullptr)
        picture->transform().SetLocalPosition({0, sprite->size().y * sprite->pivot.y * bagPictureScale, 0});
    auto* shadow = Platform::GameObject::Create("Shadow", &bag.transform());
    auto* shade = shadow->AddComponent<Platform::SpriteRenderer>();
    shade->sprite = shadowSprite;
    // Bag pictures are ordered from 2 upwards, so every shadow is drawn beneath every bag, its
    // neighbours included.
    shade->sortingOrder = 1;
    shadow->transform().SetLocalPosition({0, 0, 0.001f});
}

std::string BagName(const Model::Game::Guest::GuestCtl* guest, Model::Director::ItemId itemId) {
    if (guest && guest->obj) return "GuestBag of " + guest->obj->gameObject().name();
    return "GuestBag of " + std::string(::Core::Utils::EnumToString(itemId));
}

}  // namespace

// The slide is stopped before the bags it moves are destroyed. The paused flag is kept, so bags
// added after a reset in a paused level still start frozen.
void LuggageRackObj::ResetState() {
    SetWorking(false);
    ::Core::Utils::Engine::TweenExtensions::KillIfActive(allBagsSeq, false);
    for (auto& bag : bags)
        if (Platform::GameObject* object = bag.Get()) Platform::GameObject::Destroy(object);
    bags.clear();
}

Vector3 LuggageRackObj::BagPlace(size_t index) const {
    // This case must come first: with no places, size() - 1 would wrap round to a huge unsigned
    // number. With three places, index 5 becomes min(5, 2) = 2, the last place.
    if (bagPlaces.empty()) return (bagContainer ? *bagContainer : transform()).position();
    return bagPlaces[std::min(index, bagPlaces.size() - 1)]->position();
}

void LuggageRackObj::AddBagAnimated(const Model::Game::Guest::GuestCtl* guest, Model::Director::ItemId itemId) {
    Platform::Transform& parent = bagContainer ? *bagContainer : transform();
    auto* bag = Platform::GameObject::Create(BagName(guest, itemId), &parent);
    // Counted before the bag joins the list, so the first bag gets 2 and the second 3, the same 2
    // + index that MoveAllBags gives later.
    MakeBagPicture(*bag, itemId, 2 + int(bags.size()));
    // The luggage lessons point at the bag waiting on the rack.
    View::Components::TutorialKit::HighlightElementId::Mark(*bag, View::Components::HighlightElemId::hotelLuggageBubble);
    bags.emplace_back(bag);
    // The bag now counts in the list, so its index is size() - 1. Standing there already, it has
    // no distance to slide in MoveAllBags and just drops.
    bag->transform().SetPosition(BagPlace(bags.size() - 1));
    DropAnim(*bag);
    MoveAllBags();
}

void LuggageRackObj::RemoveBagAnimated() {
    if (bags.empty()) throw ::Core::Utils::InvalidOperationError("No bag to remove");
    if (Platform::GameObject* first = bags.front().Get()) Platform::GameObject::Destroy(first);
    // Every remaining bag moves down one index, and MoveAllBags turns that into a slide: the bag
    // at place 1 goes to place 0.
    bags.erase(bags.begin());
    MoveAllBags();
}

void LuggageRackObj::DropAnim(Platform::GameObject& bag) {
    Platform::Transform* drop = bag.transform().GetChild(0);
    if (!drop) return;
    Vector3 start = drop->localPosition();
    start.y = bagStartDropY;
    drop->SetLocalPosition(start);
    // The sequence is separate from allBagsSeq, so a bag still falling goes on falling when
    // another is added or removed and the slide is rebuilt.
    Platform::Sequence seq = TweenKeeper::Sequence(drop->gameObject());
    seq.Insert(0, MoveLocalY(*drop, 0, bagDropAnimTime).SetEase(Platform::Ease::outBack));
    // The squash runs from 0.12 to 0.21 s and the return to full shape from 0.21 to 0.30 s, ending
    // together with the 0.3 s fall. Changing bagDropAnimTime alone would pull them apart.
    seq.Insert(0.12f, ScaleTo(*drop, {1.2f, 0.8f, 1}, 0.09f));
    seq.Insert(0.21f, ScaleTo(*drop, {1, 1, 1}, 0.09f));
    // The shadow grows as the bag comes down onto it.
    if (Platform::Transform* shadow = bag.transform().Find("Shadow")) {
        shadow->SetLocalScale({0.4f, 0.4f, 1});
        seq.Insert(0, ScaleTo(*shadow, {1, 1, 1}, bagDropAnimTime));
    }
    // PauseAnimations reaches the tweens that exist when it is called, so one made during a pause
    // has to be stopped here.
    if (paused) seq.SetTimeScale(0);
}

void LuggageRackObj::MoveAllBags() {
    ::Core::Utils::Engine::TweenExtensions::KillIfActive(allBagsSeq, false);
    // The old slide is dropped and a new one begins from where the bags are now, so a change in
    // mid-slide does not make them jump.
    allBagsSeq = TweenKeeper::Sequence(gameObject());
    for (size_t i = 0; i < bags.size(); ++i) {
        Platform::GameObject* bag = bags[i].Get();
        // A bag whose object is gone is skipped but keeps its index, so the others do not close up
        // over it.
        if (!bag) continue;
        allBagsSeq.Insert(0, MoveTo(bag->transform(), BagPlace(i), allBagsMoveTime).SetEase(Platform::Ease::outBack));
        // The later bags stand in front of the earlier ones.
        if (auto* picture = bag->transform().Find("Drop/Picture"))
            if (auto* renderer = picture->gameObject().GetComponent<Platform::SpriteRenderer>())
                renderer->sortingOrder = 2 + int(i);
    }
    if (paused) allBagsSeq.SetTimeScale(0);
    SetWorking(!bags.empty());
}

void LuggageRackObj::PauseAnimations(bool pause) {
    CommonEntityObj::PauseAnimations(pause);
    // Kept for sequences started later; the next call handles those already running.
    paused = pause;
    SetTimeScale(gameObject(), pause ? 0.0f : 1.0f);
}

}  // namespace World::Hotel::Entities
