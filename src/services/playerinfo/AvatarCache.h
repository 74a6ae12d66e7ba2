#pragma once
// Puts avatar pictures into views: built-in resources at once, downloads in the
// background with up to 4 attempts and a cache of the downloaded bytes (first in,
// first out). A view asked for a new picture shows only the one asked for last,
// whatever order the downloads finish in. A download larger than 2 MB, or a
// picture that is no PNG or JPEG of at most 1024 x 1024 pixels, is refused.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/AvatarPic.h"
#include "platform/async/Task.h"
#include "platform/http/WebRequest.h"

namespace Core::AppModule::PlayerInfos {

// Where a picture is shown: an interface image with its frame and spinner.
class AvatarView {
public:
    virtual ~AvatarView() = default;
    virtual void ShowResource(const std::string& path) = 0;
    virtual void ShowBytes(const std::vector<uint8_t>& bytes) = 0;
    virtual void Clear() = 0;
    // While loading the frame is hidden and the spinner shown.
    virtual void SetLoading(bool loading) = 0;
    virtual bool Exists() const { return true; }

private:
    friend class AvatarCache;
    uint64_t lastRequest = 0;
};

class AvatarCache {
public:
    static constexpr size_t maxDownloadBytes = 2 * 1024 * 1024;
    static constexpr int32_t maxPictureSide = 1024;
    static constexpr int attempts = 4;

    using Fetch = std::function<::Platform::Task<::Platform::WebResponse>(::Platform::WebRequestData)>;

    explicit AvatarCache(size_t downloadCacheSize, Fetch fetch = {});

    // Ends when the picture is shown or given up.
    ::Platform::Task<void> LoadAvatarTo(std::shared_ptr<AvatarView> view,
                                        std::shared_ptr<Model::GameData::Avatars::AvatarPic> avatarPic);

    std::optional<std::vector<uint8_t>> GetFromCache(const std::string& key) const;
    void SaveToCache(const std::string& key, std::vector<uint8_t> bytes);
    size_t size() const { return cache.size(); }

    // Width and height of a PNG or JPEG picture; none for anything else.
    static std::optional<std::pair<int32_t, int32_t>> PictureSize(const std::vector<uint8_t>& bytes);

private:
    ::Platform::Task<std::vector<uint8_t>> Download(std::string url, bool logRequest);

    size_t downloadCacheSize;
    Fetch fetch;
    std::map<std::string, std::vector<uint8_t>> cache;
    std::deque<std::string> cacheKeys;
    uint64_t nextRequest = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

public:
    ~AvatarCache() { *alive = false; }
};

}  // namespace Core::AppModule::PlayerInfos
