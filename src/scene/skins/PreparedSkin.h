#pragma once
// The loaded region pictures of one skin: one asynchronous load of every picture,
// and the painting of them into a character's composited page.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/async/Task.h"
#include "platform/render/Texture.h"

namespace Core::Utils {
class Log;
}
namespace Core::Utils::Engine {
class TextureEditor;
}

namespace World::Hotel::Skins {

struct Skin;
struct SkinChar;

class PreparedSkin {
public:
    // Starts loading the pictures of a skin that has regions.
    explicit PreparedSkin(Skin& skin);

    Skin* skin;
    std::optional<Platform::AssetHandle> textureHandles;

    // Completes when the pictures are loaded (at once without any).
    Platform::Task<void> LoadTextures();
    // Paints the pictures into their regions and clears the empty regions, leaving out
    // the names in exceptRegions (null: none).
    void ApplyToTexture(const SkinChar& sc, ::Core::Utils::Engine::TextureEditor& te,
                        const std::set<std::string>* exceptRegions) const;
    void ReleaseTextures();

    static const std::shared_ptr<::Core::Utils::Log>& log();

private:
    struct Picture {
        std::string name;
        Platform::Texture texture;
    };
    const std::vector<Picture>& Pictures() const;
    mutable std::optional<std::vector<Picture>> decoded;
};

}  // namespace World::Hotel::Skins
