/*
 * Loads a picture into a view by its kind: a resource by its path, a file from its bytes, a web
 * picture through the cache or a download. LoadAvatarTo drives it all: it numbers each request,
 * marks the view with the number, and shows a web picture only if the view still carries that
 * number. Pictures from files and downloads pass CheckPicture first, and only downloads that pass
 * are cached. Since a load can outlast the cache object, it looks at the shared alive flag after
 * its awaits before it uses the object's members again.
 */
#include "services/playerinfo/AvatarCache.h"

#include <stdexcept>

#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Log.h"
#include "platform/render/PictureDecoder.h"

namespace Core::AppModule::PlayerInfos {
namespace {

using Model::GameData::Avatars::AvatarPicFile;
using Model::GameData::Avatars::AvatarPicResource;
using Model::GameData::Avatars::AvatarPicUrl;

const Core::Utils::Log& avatarCacheLog() {
    static const Core::Utils::Log logger("AvatarCache");
    return logger;
}

// A failure the network caused (no reply, an error status).
struct NetworkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A reply that is no acceptable picture.
struct RefusedPicture : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both limits are inclusive: 1024 x 1024 passes, 1025 x 10 is refused.
void CheckPicture(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > AvatarCache::maxDownloadBytes) throw RefusedPicture("the picture is too large a download");
    const auto size = AvatarCache::PictureSize(bytes);
    if (!size) throw RefusedPicture("not a PNG or JPEG picture");
    if (size->first <= 0 || size->second <= 0 || size->first > AvatarCache::maxPictureSide ||
        size->second > AvatarCache::maxPictureSide)
        throw RefusedPicture("the picture is too large");
}

}  // namespace

AvatarCache::AvatarCache(size_t downloadCacheSize, Fetch fetch)
    : downloadCacheSize(downloadCacheSize), fetch(std::move(fetch)) {
    if (!this->fetch) this->fetch = [](::Platform::WebRequestData r) { return ::Platform::WebRequest::Send(std::move(r)); };
}

std::optional<std::pair<int32_t, int32_t>> AvatarCache::PictureSize(const std::vector<uint8_t>& bytes) {
    return ::Platform::PictureDecoder::SizeOf(bytes);
}

std::optional<std::vector<uint8_t>> AvatarCache::GetFromCache(const std::string& key) const {
    const auto found = cache.find(key);
    if (found == cache.end()) return std::nullopt;
    return found->second;
}

// The key queue and the map hold the same keys. A key already present gets new bytes but keeps its
// place in the queue, so saving it again doesn't delay its eviction. The test for an empty queue
// lets a size of 0 work: everything older is dropped and the newest picture still kept.
void AvatarCache::SaveToCache(const std::string& key, std::vector<uint8_t> bytes) {
    if (!cache.contains(key)) {
        while (!cacheKeys.empty() && cacheKeys.size() >= downloadCacheSize) {
            cache.erase(cacheKeys.front());
            cacheKeys.pop_front();
        }
        cacheKeys.push_back(key);
    }
    cache[key] = std::move(bytes);
}

::Platform::Task<std::vector<uint8_t>> AvatarCache::Download(std::string url, bool logRequest) {
    (void)logRequest;  // the address is never logged: it may carry a user id
    ::Platform::WebRequestData request;
    request.url = std::move(url);
    // Nothing after this await touches the object, so the reply may arrive once the cache is gone;
    // LoadAvatarTo checks for that next.
    const ::Platform::WebResponse response = co_await fetch(std::move(request));
    if (response.outcome == ::Platform::WebOutcome::connectionError || response.status == 0 || response.status >= 400)
        throw NetworkError(response.status ? "http " + std::to_string(response.status) : std::string("no reply"));
    co_return response.body.empty() ? std::vector<uint8_t>{}
                                    : std::vector<uint8_t>(response.body.begin(), response.body.end());
}

::Platform::Task<void> AvatarCache::LoadAvatarTo(std::shared_ptr<AvatarView> view,
                                                 std::shared_ptr<Model::GameData::Avatars::AvatarPic> avatarPic) {
    if (!view) co_return;
    if (!avatarPic) {
        avatarCacheLog().warn("no avatarPic");
        co_return;
    }
    // Taken before the kinds part, so that a resource or file shown now also outdates a running
    // download. If request 7 is still downloading when request 8 shows a resource, 7 finds
    // lastRequest at 8 and leaves the view alone.
    const uint64_t request = ++nextRequest;
    view->lastRequest = request;
    if (const auto* resource = dynamic_cast<const AvatarPicResource*>(avatarPic.get())) {
        view->ShowResource(resource->path);
        view->SetLoading(false);
        co_return;
    }
    if (const auto* file = dynamic_cast<const AvatarPicFile*>(avatarPic.get())) {
        const auto bytes = Core::Utils::FileUtils::ReadAllBytes(file->path);
        CheckPicture(bytes);
        view->ShowBytes(bytes);
        view->SetLoading(false);
        co_return;
    }
    const auto* web = dynamic_cast<const AvatarPicUrl*>(avatarPic.get());
    if (!web) {
        // Through a reference to the base, typeid names the object's actual type.
        const Model::GameData::Avatars::AvatarPic& picture = *avatarPic;
        throw std::logic_error("Unknown AvatarPic type: " + std::string(typeid(picture).name()));
    }

    view->Clear();
    view->SetLoading(true);
    // The load's own share of the flag, still readable after the cache is destroyed.
    const auto keepAlive = alive;
    const auto urlTask = web->url;
    const bool logRequest = web->logRequest;
    std::exception_ptr last;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        try {
            const std::string url = co_await urlTask;
            // Also catches a cache destroyed during an earlier attempt that ended in an error.
            if (!*keepAlive) co_return;
            std::vector<uint8_t> bytes;
            if (auto cached = GetFromCache(url)) {
                bytes = std::move(*cached);
            } else {
                bytes = co_await Download(url, logRequest);
                if (!*keepAlive) co_return;
                CheckPicture(bytes);
                // Saved before the view is checked: a picture that comes too late for its view
                // still serves the next request for the same address.
                SaveToCache(url, bytes);
            }
            // A later request for this view owns it now.
            if (!view->Exists() || view->lastRequest != request) co_return;
            view->ShowBytes(bytes);
            view->SetLoading(false);
            co_return;
        } catch (const RefusedPicture& e) {
            avatarCacheLog().warn(std::string("avatar picture refused: ") + e.what());
            // A refusal ends the load at once; only other failures use up the remaining attempts.
            co_return;
        } catch (const ::Platform::OperationCanceledError&) {
            // Cancelling must end the task, and this handler has to stand before the catch-all,
            // which would count it as a failed attempt and go on.
            throw;
        } catch (...) {
            last = std::current_exception();
        }
    }
    // The loop runs out only after a caught failure, so there is an exception to rethrow.
    // Rethrowing sorts it by type: a network failure is logged, and other kinds end quietly.
    try {
        std::rethrow_exception(last);
    } catch (const NetworkError& e) {
        avatarCacheLog().info("Unable to load avatar", e);
    } catch (...) {
    }
}

}  // namespace Core::AppModule::PlayerInfos
