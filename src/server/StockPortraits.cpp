/*
 * Turns a request path into a gender and number, and that pair into JPEG bytes, drawing a picture
 * only when it is not kept. Get parses first, looks the address up under the mutex, draws and
 * encodes without it, then takes it again to store the result. The map of kept pictures and the
 * queue of their addresses always change together under that mutex, so the queue's front names the
 * next picture to drop.
 */
#include "server/StockPortraits.h"

#include <stb_image_write.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "services/playerinfo/PlayerInfoManager.h"

namespace Server {
namespace {

// Longer than any address of a portrait, so a long path is turned away unread.
constexpr size_t maxPathLength = 256;
// Six digits make at most 999999, so the number built up in Parse cannot overflow an int32_t.
constexpr size_t maxDigits = 6;

bool IsFolderName(std::string_view segment) {
    if (segment.empty()) return false;
    for (const char c : segment) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

Reply NotFound() { return Reply{404, R"({"error":"not found"})"}; }

}  // namespace

StockPortraits::StockPortraits()
    : StockPortraits(Core::AppModule::PlayerInfos::PlayerInfoManager::male().imagesCount,
                     Core::AppModule::PlayerInfos::PlayerInfoManager::female().imagesCount) {}

StockPortraits::StockPortraits(int32_t malePictures, int32_t femalePictures, size_t maxKept)
    : malePictures(malePictures), femalePictures(femalePictures), maxKept(maxKept) {}

std::optional<StockPortraits::Address> StockPortraits::Parse(const std::string& path) const {
    // PREFIX/avatars/GENDER/DIGITS.jpg, where PREFIX is the content host's own
    // folders (as "/static"): plain names only, so nothing like ".." or "%2e" passes.
    if (path.size() > maxPathLength || path.empty() || path[0] != '/') return std::nullopt;
    // The pieces between slashes, empty ones included: "/static/avatars/male/7.jpg" gives
    // "static", "avatars", "male" and "7.jpg". A trailing slash gives an empty last piece, which
    // fails the ".jpg" test below. The views point into `path` and hold only as long as it does.
    std::vector<std::string_view> segments;
    const std::string_view rest = std::string_view(path).substr(1);
    for (size_t start = 0;;) {
        const size_t slash = rest.find('/', start);
        segments.push_back(rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Counted from the end, so the prefix may have several folders or none. The size is tested
    // first because the subtraction would wrap around with fewer than three pieces.
    if (segments.size() < 3 || segments[segments.size() - 3] != "avatars") return std::nullopt;
    for (size_t i = 0; i + 3 < segments.size(); ++i)
        if (!IsFolderName(segments[i])) return std::nullopt;

    const std::string_view gender = segments[segments.size() - 2];
    int32_t pictures = 0;
    PortraitGender which{};
    if (gender == "male") {
        which = PortraitGender::male;
        pictures = malePictures;
    } else if (gender == "female") {
        which = PortraitGender::female;
        pictures = femalePictures;
    } else {
        return std::nullopt;
    }

    std::string_view file = segments.back();
    if (!file.ends_with(".jpg")) return std::nullopt;
    file.remove_suffix(4);
    if (file.empty() || file.size() > maxDigits) return std::nullopt;
    int32_t number = 0;
    for (const char c : file) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    // The pool is numbered from 1, so "0.jpg" is refused, and an empty pool refuses every number.
    // "007.jpg" ends here as 7 and shares its kept picture with "7.jpg".
    if (number < 1 || number > pictures) return std::nullopt;
    return Address{which, number};
}

std::string StockPortraits::EncodeJpeg(const PortraitCanvas& canvas) {
    const std::vector<uint8_t> pixels = canvas.Rgb24();
    std::string jpeg;
    // The encoder hands over its output in pieces, so each call appends to the string passed as
    // context. The lambda captures nothing, as a C function pointer is needed.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_jpg_to_func(append, &jpeg, canvas.Width(), canvas.Height(), 3, pixels.data(), jpegQuality))
        throw std::runtime_error("the portrait could not be encoded");
    return jpeg;
}

Reply StockPortraits::Get(const std::string& path) {
    const std::optional<Address> address = Parse(path);
    if (!address) return NotFound();
    {
        // Held for the lookup only: drawing comes after this block, so a slow picture does not
        // hold up requests for others.
        const std::lock_guard lock(mutex);
        const auto found = kept.find(*address);
        if (found != kept.end()) return Reply{200, *found->second, "image/jpeg"};
    }
    std::shared_ptr<const std::string> jpeg;
    try {
        jpeg = std::make_shared<const std::string>(EncodeJpeg(PortraitPainter::Paint(PortraitPainter::LookOf(address->first, address->second))));
    } catch (const std::exception& e) {
        Platform::LogWrite(Platform::LogLevel::error, "StockPortraits", std::string("GET portrait: ") + e.what());
        return Reply{500, R"({"error":"the portrait could not be drawn"})"};
    }
    const std::lock_guard lock(mutex);
    // Another request may have drawn it meanwhile: the same picture, kept once.
    if (!kept.contains(*address)) {
        // Room is made before the insertion: with `maxKept` 2 and two pictures kept, a third drops
        // the one stored first. A hit does not move its address back in the queue. With `maxKept`
        // 0 the queue stays empty and nothing is stored.
        while (!keptOrder.empty() && keptOrder.size() >= maxKept) {
            kept.erase(keptOrder.front());
            keptOrder.pop_front();
        }
        if (maxKept > 0) {
            kept.emplace(*address, jpeg);
            keptOrder.push_back(*address);
        }
    }
    // Answered from the local pointer, so it works whether or not the picture was kept.
    return Reply{200, *jpeg, "image/jpeg"};
}

size_t StockPortraits::keptCount() const {
    const std::lock_guard lock(mutex);
    return kept.size();
}

}  // namespace Server
