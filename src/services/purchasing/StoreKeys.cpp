#include "services/purchasing/StoreKeys.h"

#include <nlohmann/json.hpp>

#include "foundation/core/log/Errors.h"
#include "platform/resources/Resources.h"

namespace Core::AppModule::Purchasing {
namespace {

using Core::Utils::ArgumentError;
using Core::Utils::InvalidOperationError;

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
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw ArgumentError("The store settings are not a JSON object");
    auto keys = json.find("receiptKeys");
    if (keys == json.end() || !keys->is_object()) throw ArgumentError("The store settings have no \"receiptKeys\"");
    StoreKeys settings;
    for (const auto& [store, key] : keys->items()) {
        if (!key.is_string() || key.get<std::string>().size() < minKeyLength)
            throw ArgumentError("The receipt key of the store \"" + store + "\" is not a text of 32 characters or more");
        settings.receiptKeys[store] = key.get<std::string>();
    }
    return settings;
}

const StoreKeys& StoreKeys::Current() {
    auto& loaded = Loaded();
    if (!loaded) {
        auto text = Platform::Resources::LoadText(resourcePath);
        if (!text) throw InvalidOperationError(std::string("Cannot read the store settings ") + resourcePath);
        try {
            loaded = Parse(*text);
        } catch (const ArgumentError& e) {
            throw InvalidOperationError(std::string(e.what()) + " (" + resourcePath + ")");
        }
    }
    return *loaded;
}

void StoreKeys::Set(StoreKeys keys) { Loaded() = std::move(keys); }

void StoreKeys::Reset() { Loaded().reset(); }

}  // namespace Core::AppModule::Purchasing
