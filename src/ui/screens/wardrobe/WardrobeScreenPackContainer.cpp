/*
 * Shows one wardrobe pack and fades its table parts in and out. FillData keeps its own copy of the
 * pack, which pack() hands back later, and sets the pictures and the gem text from it.
 * ChangeTableVisibility changes opacity alone, so the two calls do not depend on each other's
 * order. References that are not bound are skipped.
 */
#include "ui/screens/wardrobe/WardrobeScreenPackContainer.h"

#include <string>

#include "common/SkinNames.h"
#include "data/tables/TextureIdFn.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/skins/Skins.h"

namespace View::Screen::Wardrobe {
namespace {

using World::Hotel::Skins::SerializedSkinName;
using World::Hotel::Skins::SkinCharName;
using World::Hotel::Skins::SkinGroupName;

void LoadSuitPreview(Platform::Image* image, SkinCharName charName, const std::string& suitName) {
    if (!image) return;
    // The catalogue is asked by character, group and suit name; the group is fixed to suits, so a
    // name from another group is not looked up here.
    const auto address = World::Hotel::Skins::Skins::instance()->TryGetPreviewAddress(
        SerializedSkinName{charName, SkinGroupName::Suits, suitName});
    // A new pack on an image replaces the previous load.
    if (auto* old = image->GetComponent<Core::Utils::Engine::RemoteImageBuddy>())
        Platform::GameObject::Destroy(old);
    // A suit without a known address gets no loader, and the image's sprite is left as it is.
    if (address) Core::Utils::Engine::RemoteImageBuddy::AddFor(*image, *address);
}

// The tween callbacks hold a Ref and not the raw pointer: a group destroyed during the fade reads
// as 0 and is not written again.
void Fade(Platform::CanvasGroup* group, float to, float delay) {
    if (!group) return;
    Platform::Ref<Platform::CanvasGroup> target(group);
    Platform::Sequence sequence = Core::Utils::Engine::TweenKeeper::Sequence(group->gameObject());
    sequence.Insert(delay, Platform::TweenManager::Main().To<float>(
                               [target] { return target ? target->alpha : 0.0f; },
                               [target](float value) {
                                   if (target) target->alpha = value;
                               },
                               to, WardrobeScreenPackContainer::tableFadeDuration));
}

}  // namespace

void WardrobeScreenPackContainer::FillData(const WardrobePack& pack) {
    shown = pack;
    // The suit set is optional; without it no suit load is started or replaced.
    if (pack.wardrobePackSkinSet) {
        LoadSuitPreview(zev.Get(), SkinCharName::Zev, pack.wardrobePackSkinSet->zevSuit);
        LoadSuitPreview(zidudi.Get(), SkinCharName::Zidudi, pack.wardrobePackSkinSet->zidudiSuit);
    }
    if (auto* image = booster.Get()) {
        image->gameObject().SetActive(pack.booster != nullptr);
        // The id is read through the booster pointer, so the lookup runs only for a pack that has
        // one; otherwise the image's object has just been switched off.
        if (pack.booster)
            image->sprite = TextureIdFn::SpriteKeyOf(TextureIdFn::GetItemIdTexturePath(pack.booster->boosterId));
    }
    if (auto* text = gemsCount.Get()) text->text = "x" + std::to_string(pack.gemsCount);
}

// Showing waits 0.35 s and then fades for 0.35 s, so full opacity comes after 0.7 s. Hiding starts
// at once and is done after 0.35 s.
void WardrobeScreenPackContainer::ChangeTableVisibility(bool shouldVisible) {
    const float to = shouldVisible ? 1.0f : 0.0f;
    const float delay = shouldVisible ? tableFadeDuration : 0.0f;
    Fade(gemsGroup.Get(), to, delay);
    Fade(boosterGroup.Get(), to, delay);
}

void WardrobeScreenPackContainer::Register(Platform::ComponentRegistry& registry) {
    registry.Add<WardrobeScreenPackContainer>("WardrobeScreenPackContainer")
        .Field("zev", &WardrobeScreenPackContainer::zev)
        .Field("zidudi", &WardrobeScreenPackContainer::zidudi)
        .Field("booster", &WardrobeScreenPackContainer::booster)
        .Field("gemsCount", &WardrobeScreenPackContainer::gemsCount)
        .Field("gemsGroup", &WardrobeScreenPackContainer::gemsGroup)
        .Field("boosterGroup", &WardrobeScreenPackContainer::boosterGroup);
}

}  // namespace View::Screen::Wardrobe
