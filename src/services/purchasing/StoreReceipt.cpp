/*
 * Turns the facts of a purchase into signed text and gives them back only when the signature
 * holds. Sign writes the facts as a JSON string, computes the HMAC over that string and wraps both
 * in an outer object. Open goes the other way: the outer store name picks the key, the HMAC is
 * checked, and only then is the payload parsed. Both work on the payload's exact text, so key
 * order and spacing never have to be reproduced.
 */
#include "services/purchasing/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "foundation/core/crypto/ConstantTimeEqual.h"
#include "foundation/core/crypto/Sha256.h"
#include "platform/json/BoundedJson.h"
#include "services/purchasing/StoreKeys.h"

namespace Core::AppModule::Purchasing::StoreReceipt {
namespace {

// Missing, non-string and empty values all give nullopt, so Open needs one test per field.
std::optional<std::string> Text(const nlohmann::json& json, const char* name) {
    auto found = json.find(name);
    if (found == json.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

std::string Sign(const ReceiptFacts& facts, const std::string& key) {
    // Dumped once: the same string is signed and embedded, since a second serialisation that
    // differed by one byte would break the signature.
    const std::string payload = nlohmann::ordered_json{{"store", facts.store},
                                                       {"productId", facts.productId},
                                                       {"orderId", facts.orderId},
                                                       {"transactionId", facts.transactionId},
                                                       {"purchasedAt", facts.purchasedAt}}
                                    .dump();
    return nlohmann::ordered_json{{"store", facts.store},
                                  {"payload", payload},
                                  {"signature", Core::Utils::Crypto::HmacSha256Hex(key, payload)}}
        .dump();
}

std::optional<ReceiptFacts> Open(const std::string& receipt, const StoreKeys& keys) {
    const auto outer = ::Platform::ParseBoundedJsonOrDiscarded(receipt);
    if (outer.is_discarded() || !outer.is_object()) return std::nullopt;
    const auto store = Text(outer, "store");
    const auto payload = Text(outer, "payload");
    const auto signature = Text(outer, "signature");
    if (!store || !payload || !signature) return std::nullopt;
    // The outer store name is not covered by the signature; here it only selects the key.
    const auto key = keys.ReceiptKey(*store);
    namespace Crypto = Core::Utils::Crypto;
    if (!key || !Crypto::ConstantTimeEqual(Crypto::HmacSha256Hex(*key, *payload), *signature)) return std::nullopt;
    const auto inner = ::Platform::ParseBoundedJsonOrDiscarded(*payload);
    if (inner.is_discarded() || !inner.is_object()) return std::nullopt;
    ReceiptFacts facts;
    const auto innerStore = Text(inner, "store");
    const auto productId = Text(inner, "productId");
    const auto orderId = Text(inner, "orderId");
    const auto transactionId = Text(inner, "transactionId");
    // The inner store name is signed, so it ties the receipt to the key's store: if two stores
    // shared a key, a receipt with its outer name changed would pass the HMAC but stop here.
    if (!innerStore || *innerStore != *store || !productId || !orderId || !transactionId) return std::nullopt;
    facts.store = *store;
    facts.productId = *productId;
    facts.orderId = *orderId;
    facts.transactionId = *transactionId;
    // The time is optional: when it is missing or not an integer, purchasedAt stays 0 and the
    // receipt still opens.
    if (auto at = inner.find("purchasedAt"); at != inner.end() && at->is_number_integer()) facts.purchasedAt = at->get<int64_t>();
    return facts;
}

}  // namespace Core::AppModule::Purchasing::StoreReceipt
