// The client's reply readers: a reply of each kind is read as the sync reads it,
// its envelopes opened, and the body written to the log as the HTTP client would.
// A reply that cannot be read must fail with an exception, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/player/PlayerFile.h"
#include "foundation/core/crypto/SignedDataUtils.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/LogRedaction.h"
#include "progress/sync/SyncRecords.h"

namespace {

using namespace Core::Managers::Network;
using Core::Utils::Crypto::SignedDataUtils;

template <typename F>
void Guarded(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)LogRedaction::Body(text);
    (void)LogRedaction::Url(text);
    Guarded([&] {
        const auto resp = ParseJson<GetResp>(text);
        Guarded([&] { (void)OpenPayload(resp.payload); });
        Guarded([&] { (void)SignedDataUtils::GetIfDefinedAndValid(resp.player); });
        Guarded([&] { (void)SignedDataUtils::GetIfDefinedAndValid(resp.developerTools); });
    });
    Guarded([&] {
        const auto resp = ParseJson<ApplyResp>(text);
        Guarded([&] { (void)SignedDataUtils::GetIfDefinedAndValid(resp.player); });
    });
    Guarded([&] { (void)OpenPayload(ParseJson<UpdateResp>(text).payload); });
    Guarded([&] { (void)ParseJson<CheckProgressResp>(text); });
    Guarded([&] { (void)ResponsePayloadDto::FromJsonText(text); });
    Guarded([&] { (void)Model::Players::PlayerFile::FromJsonText(text); });
    return 0;
}
