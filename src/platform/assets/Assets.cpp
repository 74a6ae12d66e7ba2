/*
 * Turns keys into files below a root, reads them a frame later and shares the bytes through a
 * cache that counts holders. LoadAsync checks the keys and starts Load, which fills the handle's
 * shared state and completes its task; Release takes the counts back and cancels a load still
 * waiting. Root, failure handler and cache live in one store reached through S().
 */
#include "platform/assets/Assets.h"

#include <fstream>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/async/CompletionSource.h"
#include "platform/async/UnobservedErrors.h"
#include "platform/async/Waits.h"
#include "platform/time/FrameLoop.h"

namespace Platform {

struct AssetHandle::State {
    std::vector<std::string> keys;
    std::vector<Asset> assets;
    CompletionSource<> done;
    bool released = false;
};

namespace {

namespace fs = std::filesystem;

struct Cached {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    // Counted per asset handed out, not per handle: one load naming the same key twice adds 2, and
    // its Release takes off 2.
    int holders = 0;
};

struct Store {
    std::optional<fs::path> root;
    Assets::FailureHandler onFailure;
    std::map<std::string, Cached, std::less<>> cache;
};

Store& S() {
    static Store store;
    // Registered once, at the first use of the store; a reset drops the cache but keeps the root
    // and the failure handler.
    static int resetHook = FrameLoop::AddResetHook([] { store.cache.clear(); });
    (void)resetHook;
    return store;
}

// Result returns a reference, so an empty handle needs a vector that outlives the call.
const std::vector<Asset> none;

// Null means there is no regular file or it will not open; an empty file gives an empty vector and
// still counts as found.
std::shared_ptr<const std::vector<uint8_t>> ReadFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto bytes = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes;
}

Task<void> Load(std::shared_ptr<AssetHandle::State> state) {
    // A frame-loop reset ends the wait: the load is cancelled, so whoever awaits it
    // hears of it instead of waiting on for ever.
    bool ended = false;
    try {
        co_await NextFrame();
    } catch (const OperationCanceledError&) {
        ended = true;
    }
    if (ended) {
        // Called outside the catch block, as awaiters resume inside this call.
        state->done.TrySetCanceled();
        co_return;
    }
    // Release has already cancelled the task, so no bytes are read or held.
    if (state->released) co_return;
    for (auto& key : state->keys) {
        auto& cached = S().cache[key];
        if (!cached.bytes) cached.bytes = ReadFile(Assets::Resolve(key));
        if (!cached.bytes) {
            // The lookup above created the entry; left behind, it would make IsLoaded answer true.
            S().cache.erase(key);
            continue;
        }
        ++cached.holders;
        state->assets.push_back({key, cached.bytes});
    }
    // One asset found is enough to succeed; only when every key misses, or none was given, does
    // the load fail.
    if (state->assets.empty()) {
        const AssetNotFoundError error(fmt::format("no asset found for \"{}\"", fmt::join(state->keys, "\", \"")));
        if (S().onFailure) S().onFailure(error);
        state->done.TrySetException(std::make_exception_ptr(error));
    } else
        state->done.TrySetResult();
}

}  // namespace

bool AssetHandle::IsValid() const { return state && !state->released; }
bool AssetHandle::IsDone() const { return state && state->done.IsCompleted(); }
bool AssetHandle::Succeeded() const { return state && state->done.status() == TaskStatus::succeeded; }
Task<void> AssetHandle::task() const {
    if (!state) throw std::logic_error("an empty asset handle has no task");
    return state->done.task();
}
const std::vector<Asset>& AssetHandle::Result() const { return state ? state->assets : none; }

const fs::path& Assets::Root() {
    if (!S().root) S().root = fs::path(HOTEL_CONTENT_DIR) / "assets";
    return *S().root;
}

void Assets::SetRoot(fs::path root) { S().root = std::move(root); }
void Assets::ResetRoot() { S().root.reset(); }

fs::path Assets::Resolve(std::string_view key) {
    fs::path relative(key);
    bool climbs = false;
    for (auto& part : relative)
        if (part == "..") climbs = true;
    // Any ".." is refused, even one that would stay inside, such as a/../b.png.
    if (key.empty() || relative.is_absolute() || relative.has_root_path() || climbs)
        throw AssetKeyError(fmt::format("asset key \"{}\" is outside the asset root", key));
    fs::path path = Root() / relative;
    // A link below the root may still lead out of it.
    std::error_code ec;
    fs::path rootReal = fs::weakly_canonical(Root(), ec);
    fs::path real = fs::weakly_canonical(path, ec);
    if (!ec) {
        // Compared part by part: with the root /r/assets, /r/assets/x.png matches the whole root,
        // while /r/assets2/x.png differs at its last part and is refused.
        auto [r, p] = std::mismatch(rootReal.begin(), rootReal.end(), real.begin(), real.end());
        if (r != rootReal.end()) throw AssetKeyError(fmt::format("asset key \"{}\" is outside the asset root", key));
    }
    return path;
}

AssetHandle Assets::LoadAsync(std::string key) { return LoadAsync(std::vector<std::string>{std::move(key)}); }

AssetHandle Assets::LoadAsync(std::vector<std::string> keys) {
    for (auto& key : keys) Resolve(key);  // refuses bad keys before anything starts
    AssetHandle handle;
    handle.state = std::make_shared<AssetHandle::State>();
    handle.state->keys = std::move(keys);
    Load(handle.state).Forget(CancelReport::ignore);
    return handle;
}

void Assets::Release(AssetHandle& handle) {
    if (!handle.state || handle.state->released) return;
    // Set at once, so a load still waiting for its frame sees it and takes no holders.
    handle.state->released = true;
    for (auto& asset : handle.state->assets) {
        // A frame-loop reset may have emptied the cache since the load.
        auto it = S().cache.find(asset.key);
        if (it != S().cache.end() && --it->second.holders <= 0) S().cache.erase(it);
    }
    handle.state->assets.clear();
    // Does nothing after a finished load, whose task keeps its outcome.
    handle.state->done.TrySetCanceled();
}

bool Assets::IsLoaded(std::string_view key) { return S().cache.contains(key); }

void Assets::SetFailureHandler(FailureHandler handler) { S().onFailure = std::move(handler); }

}  // namespace Platform
