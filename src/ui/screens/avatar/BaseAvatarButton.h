#pragma once
// One selectable avatar tile: a built-in picture, a special avatar of the avatars
// table, or the player's social-network picture. It knows whether it is the player's
// current avatar; the look of that (and of a new avatar) is the tile type's.

#include <cstdint>
#include <memory>
#include <optional>

#include "data/tables/AvatarMeta.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Image;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::AppModule::PlayerInfos {
class AvatarCache;
}
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class AvatarImageView;

class BaseAvatarButton : public Platform::Component {
public:
    Platform::Ref<Platform::Image> avatar;
    Platform::Ref<Core::Components::Basic::Btn> btn;
    Platform::Ref<Platform::Text> btnText;

    Platform::Signal<> onClick;

    virtual void Init(Core::App& app, Core::AppModule::PlayerInfos::AvatarCache& cache, bool isNewAvatar,
                      std::optional<int32_t> avatarEmbedded,
                      std::optional<Model::GameData::Avatars::AvatarMeta> avatarMeta, bool isSocialAvatar);
    // Shows whether the player wears this tile's avatar.
    void UpdateActive();

    bool isSocialAvatar() const { return socialAvatar; }
    const std::optional<int32_t>& avatarEmbedded() const { return embedded; }
    const std::optional<Model::GameData::Avatars::AvatarMeta>& avatarMeta() const { return meta; }
    bool isActive() const { return active; }

    // The fields every tile type extends.
    static void Register(Platform::ComponentRegistry& registry);

protected:
    virtual void ShowNewAvatarPane(bool /*isNewAvatar*/) {}
    virtual void UpdateActive0(bool active) = 0;

    Core::App* app = nullptr;

private:
    bool socialAvatar = false;
    bool active = false;
    bool clickBound = false;
    std::optional<int32_t> embedded;
    std::optional<Model::GameData::Avatars::AvatarMeta> meta;
    std::shared_ptr<AvatarImageView> view;
};

}  // namespace View::Components
