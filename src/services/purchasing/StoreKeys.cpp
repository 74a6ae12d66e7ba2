/*
 * Reads receipt keys out of a JSON settings text and holds one process-wide set of them. Parse
 * only returns what it read; a caller passes that to Set, and Current then gives it out until
 * Reset drops it.
 */
#include "services/purchasing/StoreKeys.h"

#include <nlohmann/json.hpp>

#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"

namespace Core::AppModule::Purchasing {
namespace {

using Core::Utils::ArgumentError;

// A function-local static, so it is built at first use whatever the start-up order of other files.
std::optional<StoreKeys>& Loaded() {
    static std::optional<StoreKeys> loaded;
    return loaded;
}

}  // namespace

std::optional<std::string> StoreKeys::ReceiptKey(const std::string& store) const {
    auto found = receiptKeys.find(store);
    if (found == receiptKeys.end()) return std::nullopt;
    return found->second;
}

StoreKeys StoreKeys::Parse(const std::string& text) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(text);
    if (json.is_discarded() || !json.is_object()) throw ArgumentError("The store settings are not a JSON object");
    auto keys = json.find("receiptKeys");
    if (keys == json.end() || !keys->is_object()) throw ArgumentError("The store settings have no \"receiptKeys\"");
    StoreKeys settings;
    // One unfit key rejects the whole text, while an empty object passes and gives no keys.
    for (const auto& [store, key] : keys->items()) {
        if (!key.is_string() || key.get<std::string>().size() < minKeyLength)
            throw ArgumentError("The receipt key of the store \"" + store + "\" is not a text of 32 characters or more");
        settings.receiptKeys[store] = key.get<std::string>();
    }
    return settings;
}

std::string StoreKeys::ToJsonText() const { return nlohmann::json{{"receiptKeys", receiptKeys}}.dump(); }

const StoreKeys& StoreKeys::Current() {
    auto& loaded = Loaded();
    if (!loaded) loaded.emplace();
    return *loaded;
}

void StoreKeys::Set(StoreKeys keys) { Loaded() = std::move(keys); }

// Destroys the object that references from Current() point to, so none may be kept across this
// call.
void StoreKeys::Reset() { Loaded().reset(); }

}  // namespace Core::AppModule::Purchasing
