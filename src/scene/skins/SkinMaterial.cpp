/*
 * Composites a character's base and worn skins into one texture and points the material at it.
 * BuildSkin queues the builds behind one another and lets Paint do the work: load the base skins,
 * load the worn ones, then draw group by group. Both are coroutines that may resume after the
 * object is gone, so each copies the alive flag first and tests it after waiting, before it
 * touches a member again.
 */
#include "scene/skins/SkinMaterial.h"

#include <exception>

#include "foundation/engine/TextureEditor.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "scene/skins/PreparedSkin.h"

namespace World::Hotel::Skins {

SkinMaterial::SkinMaterial(SkinChar& sc)
    : sc(&sc),
      material(std::make_unique<Platform::Material>(sc.originalMat->shader())),
      texture(std::make_unique<Platform::Texture>(sc.atlasWidth, sc.atlasHeight)) {
    texture->name = sc.name + "Skin";
    // Null keeps the renderer's own atlas page until the first build.
    material->SetMainTexture(sc.originalMat->mainTexture());
}

SkinMaterial::~SkinMaterial() { *alive = false; }

Platform::Task<void> SkinMaterial::PrepareBaseSkinTextures() {
    if (!baseSkinsLoad) {
        preparedBaseSkins.emplace();
        std::vector<Platform::Task<void>> loads;
        for (const auto& [group, skin] : sc->baseSkins) {
            auto prepared = skin->Prepare();
            (*preparedBaseSkins)[group] = prepared;
            loads.push_back(prepared->LoadTextures());
        }
        baseSkinsLoad = Platform::WhenAll(std::move(loads));
    }
    return *baseSkinsLoad;
}

Platform::Task<void> SkinMaterial::BuildSkin(std::vector<SkinPtr> skins) {
    const std::shared_ptr<bool> living = alive;
    // The number and the new lastBuild are set before the first wait, so a later call finds this
    // build to queue behind and can mark it as overtaken.
    const std::uint64_t build = ++newestBuild;
    std::optional<Platform::Task<void>> previous = lastBuild;
    Platform::CompletionSource<void> done;
    lastBuild = done.task();
    if (previous) {
        try {
            co_await *previous;
        } catch (...) {
            // The earlier build's caller sees its error; this build goes on.
        }
    }
    if (!*living) {
        done.TrySetResult();
        co_return;
    }
    try {
        // If builds 2 and 3 are requested while 1 is painting, 2 wakes with newestBuild at 3 and
        // skips Paint, and 3 does the painting.
        if (build == newestBuild) co_await Paint(std::move(skins));
    } catch (...) {
        // The next build waits on done, so it must complete on failure as well; the error itself
        // goes to this build's caller.
        done.TrySetResult();
        throw;
    }
    done.TrySetResult();
}

Platform::Task<void> SkinMaterial::Paint(std::vector<SkinPtr> skins) {
    const std::shared_ptr<bool> living = alive;
    co_await PrepareBaseSkinTextures();
    if (!*living) co_return;
    std::vector<std::shared_ptr<PreparedSkin>> worn;
    std::vector<Platform::Task<void>> loads;
    for (const auto& skin : skins) {
        worn.push_back(skin->Prepare());
        loads.push_back(worn.back()->LoadTextures());
    }
    co_await Platform::WhenAll(std::move(loads));
    if (!*living) co_return;

    std::map<SkinGroupName, std::vector<std::shared_ptr<PreparedSkin>>> byGroup;
    for (const auto& prepared : worn) byGroup[prepared->skin->groupName].push_back(prepared);

    ::Core::Utils::Engine::TextureEditor te(*texture);
    // The texture is reused between builds, so what the previous look painted has to be cleared
    // first.
    te.FillEmpty();
    const auto paintGroup = [&](SkinGroupName group) {
        const PreparedSkin* base = nullptr;
        if (auto found = preparedBaseSkins->find(group); found != preparedBaseSkins->end()) base = found->second.get();
        auto wornOfGroup = byGroup.find(group);
        if (wornOfGroup == byGroup.end()) {
            // Nothing of this group is worn, so its base skin, if there is one, is painted whole.
            if (base) base->ApplyToTexture(*sc, te, nullptr);
            return;
        }
        for (const auto& prepared : wornOfGroup->second) {
            prepared->ApplyToTexture(*sc, te, nullptr);
            // Only in the Skin group does the base show beside a worn skin. If the base paints
            // head, arm and leg and the worn skin uses arm, the base adds head and leg. In other
            // groups a worn skin replaces the base entirely.
            if (group == SkinGroupName::Skin && base) {
                const auto used = prepared->skin->GetAllUsedRegions();
                base->ApplyToTexture(*sc, te, &used);
            }
        }
    };
    paintGroup(SkinGroupName::Skin);
    // Skin is painted ahead of the loop and must be left out here, or it would be drawn a second
    // time over other groups.
    for (const auto& [group, info] : Skins::GroupInfos()) {
        if (group != SkinGroupName::Skin) paintGroup(group);
    }
    material->SetMainTexture(&te.Apply());
}

void SkinMaterial::ApplySkin(Platform::SkeletonAnimation& renderer) const { renderer.customMaterialOverride = material.get(); }

void SkinMaterial::ApplySkin(Platform::SkeletonGraphic& graphic) const { graphic.OverrideTexture(material->mainTexture()); }

// Clearing the flag makes waiting builds stop, and a build requested afterwards completes without
// painting. ApplySkin needs the material, so it has to be called before this.
void SkinMaterial::Destroy() {
    *alive = false;
    material.reset();
    texture.reset();
}

}  // namespace World::Hotel::Skins
