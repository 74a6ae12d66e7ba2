#pragma once
// Loads a picture by asset key into an interface image, once per component, and gives
// the load back when its object is destroyed. A failed load is reported as an error
// of a task nobody waits for and leaves the image's sprite as it was; an object
// destroyed while loading cancels the wait and sets nothing.

#include <optional>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Image;
}

namespace Core::Utils::Engine {

class RemoteImageBuddy : public Platform::Component {
public:
    Platform::Ref<Platform::Image> image;
    std::string address;  // the asset key of a picture file
    std::optional<Platform::AssetHandle> handle;

    // Adds the component to the image's object and, when it runs, starts the load.
    static RemoteImageBuddy& AddFor(Platform::Image& image, std::string address);

    Platform::Task<void> LoadImage();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BeginLoad();
};

}  // namespace Core::Utils::Engine
