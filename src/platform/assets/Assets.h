#pragma once
// Assets loaded by key from the asset root (content/assets unless set): a key is a
// relative path below the root, such as "Characters/Skins/Zev/Red/head.png". A load is
// asynchronous: it answers a handle at once and completes on the next frame with the
// assets found. Loaded bytes are shared between handles of the same key and kept until
// the last handle that loaded them is released (FrameLoop::Reset forgets them all).
//
// A key that is empty, absolute, or climbs out of the root ("..", or a link leading
// outside) is refused with AssetKeyError naming it.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"

namespace Platform {

class AssetKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class AssetNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Asset {
    std::string key;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const;
    // Completes when the load is done; fails with AssetNotFoundError when no key found
    // anything.
    Task<void> task() const;
    // The assets found (empty until done, and after release).
    const std::vector<Asset>& Result() const;

    struct State;  // the load's progress, shared with the loading routine

private:
    friend class Assets;
    std::shared_ptr<State> state;
};

class Assets {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    static void ResetRoot();

    // The file of a key; throws AssetKeyError for a key outside the root.
    static std::filesystem::path Resolve(std::string_view key);

    static AssetHandle LoadAsync(std::string key);
    // Every asset found under any of the keys; keys that find nothing are skipped.
    static AssetHandle LoadAsync(std::vector<std::string> keys);
    // Gives the handle's assets back; releasing twice does nothing.
    static void Release(AssetHandle& handle);

    // Whether some unreleased handle holds the key's bytes.
    static bool IsLoaded(std::string_view key);

    // Hears every load that found nothing, beside its own caller; none by default.
    using FailureHandler = std::function<void(const std::exception& error)>;
    static void SetFailureHandler(FailureHandler handler);
};

}  // namespace Platform
