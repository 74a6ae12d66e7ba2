#pragma once
// The content server's stock portraits of generated competitors: GET
// .../avatars/male/N.jpg and .../avatars/female/N.jpg, N (digits, leading zeros
// allowed) within the gender's pool of pictures, answer a JPEG of 128 x 128 pixels
// that the server draws itself (PortraitPainter). Any other such path is not found,
// and no part of a path ever names a file. A picture is kept once drawn, the oldest
// dropped past `maxKept`; Get may be called from any thread.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "server/GameServer.h"
#include "server/PortraitPainter.h"

namespace Server {

class StockPortraits {
public:
    static constexpr size_t defaultMaxKept = 512;
    static constexpr int jpegQuality = 90;

    // The pools as the game's generated competitors use them.
    StockPortraits();
    StockPortraits(int32_t malePictures, int32_t femalePictures, size_t maxKept = defaultMaxKept);

    bool Serves(const std::string& path) const { return Parse(path).has_value(); }
    // 200 with the JPEG, or 404.
    Reply Get(const std::string& path);

    size_t keptCount() const;

    static std::string EncodeJpeg(const PortraitCanvas& canvas);

private:
    using Address = std::pair<PortraitGender, int32_t>;
    std::optional<Address> Parse(const std::string& path) const;

    int32_t malePictures, femalePictures;
    size_t maxKept;
    mutable std::mutex mutex;
    std::map<Address, std::shared_ptr<const std::string>> kept;
    std::deque<Address> keptOrder;
};

}  // namespace Server
