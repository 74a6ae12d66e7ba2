#pragma once
// A character's composited page: a texture of the atlas page's size and a material
// that draws with it. BuildSkin paints the worn skins (or each group's base skin)
// into the regions they replace. Builds of one character run one at a time, and a
// build that a newer one has overtaken before it started painting paints nothing, so
// the look shown after the last build is that of the skins it was given. A build
// still loading when the look is destroyed (or Destroy is called) paints nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/SkinNames.h"
#include "platform/async/Task.h"
#include "scene/skins/Skins.h"

namespace Platform {
class Material;
class Texture;
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace Platform

namespace World::Hotel::Skins {

class PreparedSkin;

class SkinMaterial {
public:
    explicit SkinMaterial(SkinChar& sc);
    ~SkinMaterial();
    SkinMaterial(const SkinMaterial&) = delete;
    SkinMaterial& operator=(const SkinMaterial&) = delete;

    SkinChar* sc;
    std::unique_ptr<Platform::Material> material;
    std::unique_ptr<Platform::Texture> texture;
    std::optional<std::map<SkinGroupName, std::shared_ptr<PreparedSkin>>> preparedBaseSkins;

    // Loads the base skins once; later calls wait for that same load.
    Platform::Task<void> PrepareBaseSkinTextures();
    // Composites the worn skins, in the order they were put on.
    Platform::Task<void> BuildSkin(std::vector<SkinPtr> skins);

    // The renderer draws with the material from now on, so later builds show.
    void ApplySkin(Platform::SkeletonAnimation& renderer) const;
    // The graphic draws the material's texture as it is now.
    void ApplySkin(Platform::SkeletonGraphic& graphic) const;
    void Destroy();

private:
    Platform::Task<void> Paint(std::vector<SkinPtr> skins);

    std::optional<Platform::Task<void>> baseSkinsLoad;
    std::optional<Platform::Task<void>> lastBuild;
    std::uint64_t newestBuild = 0;
    // False once the look is gone; the builds that wait keep a copy.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace World::Hotel::Skins
