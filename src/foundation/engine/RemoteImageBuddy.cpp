/*
 * Loads a picture by key, decodes it into a texture and shows it as the image's own sprite. AddFor
 * and OnEnable both go through BeginLoad, where a handle already set blocks a second load;
 * OnDestroy releases that handle.
 */
#include "foundation/engine/RemoteImageBuddy.h"

#include <memory>
#include <utility>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/window/ImageFile.h"

namespace Core::Utils::Engine {

namespace {

// A sprite of the whole texture, its pivot at the lower-left corner; it keeps the
// texture alive as long as someone shows it.
std::shared_ptr<const Platform::Sprite> WholeTextureSprite(Platform::Texture texture, const std::string& name) {
    struct Picture {
        Platform::Texture texture;
        Platform::Sprite sprite;
    };
    // The sprite points at the texture beside it, so it is filled in only once the texture has its
    // final address on the heap.
    auto picture = std::make_shared<Picture>(Picture{std::move(texture), {}});
    picture->texture.Apply();
    picture->sprite = {name, &picture->texture,
                       {0, 0, float(picture->texture.width()), float(picture->texture.height())},
                       {0, 0}};
    // The returned pointer aims at the sprite but shares ownership of the whole Picture.
    return {picture, &picture->sprite};
}

}  // namespace

RemoteImageBuddy& RemoteImageBuddy::AddFor(Platform::Image& image, std::string address) {
    auto* buddy = image.gameObject().AddComponent<RemoteImageBuddy>();
    buddy->image = &image;
    buddy->address = std::move(address);
    // An OnEnable that runs during AddComponent finds the address still empty and loads nothing,
    // so the load starts here. On an inactive object it waits for OnEnable.
    if (buddy->isActiveAndEnabled()) buddy->BeginLoad();
    return *buddy;
}

void RemoteImageBuddy::OnEnable() { BeginLoad(); }

void RemoteImageBuddy::BeginLoad() {
    if (address.empty() || handle) return;
    LoadImage().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> RemoteImageBuddy::LoadImage() {
    if (address.empty()) co_return;
    handle = Platform::Assets::LoadAsync(address);
    Platform::Ref<RemoteImageBuddy> self(this);
    // A copy in the coroutine, so that nothing is read from the component after the wait until
    // self has been tested.
    const Platform::AssetHandle loading = *handle;
    co_await loading.task();  // cancelled by the release when the object goes
    if (!self || loading.Result().empty()) co_return;
    const Platform::Asset& asset = loading.Result().front();
    auto sprite = WholeTextureSprite(Platform::DecodeImage(*asset.bytes, asset.key), asset.key);
    if (Platform::Image* target = image.Get()) target->SetOwnSprite(std::move(sprite));
}

void RemoteImageBuddy::OnDestroy() {
    if (handle && handle->IsValid()) Platform::Assets::Release(*handle);
}

}  // namespace Core::Utils::Engine
