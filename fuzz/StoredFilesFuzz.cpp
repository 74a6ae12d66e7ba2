// The readers of the game's own stored files, which a crash, a full disk or a
// hand may leave in any state: the first byte picks the file, the rest is its
// content. Each must read it or refuse it with an exception, never crash or run
// into undefined behaviour (the sanitizers watch).
//   0 the analytics batch file, 1 the analytics state file, 2 the notifications
//   file, 3 the player file, 4 the test store's receipt (as the server opens it,
//   and its payload signed as a genuine one)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/PlayerFile.h"
#include "foundation/core/crypto/Sha256.h"
#include "platform/Log.h"
#include "services/analytics/StatEvent.h"
#include "services/notifications/NotificationsFile.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/StoreReceipt.h"

#include <nlohmann/json.hpp>

namespace {

template <typename F>
void Guarded(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Core::AppModule::Purchasing;
    static const bool quiet = (Platform::SetConsoleLogEnabled(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
        case 0:
            Guarded([&] { (void)Core::Managers::Analytics::ReadBatch(text); });
            break;
        case 1:
            Guarded([&] { (void)Core::Managers::Analytics::CurrentState::FromJsonText(text); });
            break;
        case 2: {
            const std::vector<uint8_t> bytes(data + 1, data + size);
            Guarded([&] { (void)Core::AppModule::Notifications::NotificationsFile::Read(bytes, [](int64_t) { return 180; }); });
            break;
        }
        case 3:
            Guarded([&] { (void)Model::Players::PlayerFile::FromJsonText(text); });
            break;
        default: {
            static const std::string key(40, 'k');
            const StoreKeys keys{{{"test", key}}};
            (void)StoreReceipt::Open(text, keys);
            const std::string signed_ = nlohmann::json{{"store", "test"},
                                                       {"payload", text},
                                                       {"signature", Core::Utils::Crypto::HmacSha256Hex(key, text)}}
                                            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            (void)StoreReceipt::Open(signed_, keys);
        }
    }
    return 0;
}
