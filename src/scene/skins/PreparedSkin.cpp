/*
 * Loads the region pictures of one skin, decodes them when they are first painted, and copies them
 * to their places on a character's page. The constructor starts the load, LoadTextures lets a
 * caller wait for it, and ApplyToTexture must come after that wait, because it refuses to paint
 * from an unfinished or failed load. Bad pictures and unknown regions are logged and skipped one
 * by one, so the rest of the skin still appears.
 */
#include "scene/skins/PreparedSkin.h"

#include <fmt/format.h>

#include <filesystem>

#include "foundation/core/log/Log.h"
#include "foundation/engine/TextureEditor.h"
#include "platform/window/ImageFile.h"
#include "scene/skins/Skins.h"

namespace World::Hotel::Skins {

PreparedSkin::PreparedSkin(Skin& skin) : skin(&skin) {
    // A skin that only clears regions has nothing to load; textureHandles then stays empty, and
    // the other methods test for that.
    if (skin.regions.empty()) return;
    std::vector<std::string> keys;
    keys.reserve(skin.regions.size());
    // With path "a/b" and region "head" the key is "a/b/head.png"; Pictures later takes "head"
    // back out of the key.
    for (const auto& region : skin.regions) keys.push_back(skin.path + "/" + region + ".png");
    textureHandles = Platform::Assets::LoadAsync(std::move(keys));
}

Platform::Task<void> PreparedSkin::LoadTextures() {
    if (!textureHandles) co_return;
    log()->info("Loading skin: " + skin->path);
    co_await textureHandles->task();
}

const std::vector<PreparedSkin::Picture>& PreparedSkin::Pictures() const {
    // Decoding happens once and is kept, since a base skin is painted again by later builds.
    // Callers must have checked that textureHandles is set and has succeeded.
    if (decoded) return *decoded;
    decoded.emplace();
    for (const auto& asset : textureHandles->Result()) {
        const std::string name = std::filesystem::path(asset.key).stem().string();
        try {
            decoded->push_back({name, Platform::DecodeImage(*asset.bytes, asset.key)});
        } catch (const Platform::ImageFileError& e) {
            log()->error(fmt::format("Sprite {0}/{1} cannot be read: {2}", skin->path, name, e.what()));
        }
    }
    return *decoded;
}

void PreparedSkin::ApplyToTexture(const SkinChar& sc, ::Core::Utils::Engine::TextureEditor& te,
                                  const std::set<std::string>* exceptRegions) const {
    const auto excepted = [&](const std::string& name) { return exceptRegions && exceptRegions->contains(name); };
    const int height = te.texHeight();
    if (textureHandles) {
        if (!textureHandles->IsDone() || !textureHandles->Succeeded()) {
            log()->error("TextureHandles isn't loaded yet for skin " + skin->path);
            // Leaves before the empty regions are cleared too, so the page is not changed at all
            // by this skin.
            return;
        }
        for (const auto& picture : Pictures()) {
            if (excepted(picture.name)) continue;
            auto region = sc.regions.find(picture.name);
            if (region == sc.regions.end()) {
                log()->error("Invalid region (bone): '" + picture.name + "' for clothing " + skin->path);
                continue;
            }
            const AtlasRegion& r = region->second;
            if (picture.texture.width() != r.width || picture.texture.height() != r.height) {
                log()->error(fmt::format("Sprite {0}/{1} has invalid size. Got {2}x{3}, must be {4}x{5}", skin->path,
                                         picture.name, picture.texture.width(), picture.texture.height(), r.width,
                                         r.height));
                continue;
            }
            // AtlasRegion counts y from the top of the page, the editor from the bottom. On a page
            // 1024 high, a region 100 high at y 24 is written at 1024 - 100 - 24 = 900.
            te.CopyTexture(picture.texture, 0, 0, r.width, r.height, r.x, height - r.height - r.y);
        }
    }
    // Runs after the pictures, so a name listed both as a region and as empty ends up cleared.
    for (const auto& name : skin->emptyRegions) {
        if (excepted(name)) continue;
        auto region = sc.regions.find(name);
        if (region == sc.regions.end()) {
            log()->error("Invalid region (bone): '" + name + "' for clothing " + skin->path + " in empty list");
            continue;
        }
        const AtlasRegion& r = region->second;
        te.FillEmpty(r.x, height - r.height - r.y, r.width, r.height);
    }
}

void PreparedSkin::ReleaseTextures() {
    if (textureHandles) Platform::Assets::Release(*textureHandles);
    decoded.reset();
}

const std::shared_ptr<::Core::Utils::Log>& PreparedSkin::log() {
    static const auto logger = ::Core::Utils::Log::create("PreparedSkin");
    return logger;
}

}  // namespace World::Hotel::Skins
