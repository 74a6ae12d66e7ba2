/*
 * Builds the table from key to sprite and holds the main one for the whole process. Main fills it
 * at first use, from the prepared binary if that matches the JSON text's hash, else through Parse.
 * Pages go in before sprites, because each sprite stores the address of its page. The sprites sit
 * in a deque, whose elements stay put as it grows at the end, and a vector of pointers sorted by
 * name serves the binary searches in Find and AddSprite.
 */
#include "platform/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "platform/Log.h"
#include "platform/json/BoundedJson.h"
#include "platform/render/SpriteSheetBinary.h"
#include "platform/resources/ContentHash.h"
#include "platform/resources/Resources.h"

namespace Platform {
namespace {

// An unset optional means "not read yet", which differs from a sheet that was read and holds no
// sprites.
std::optional<SpriteSheet>& MainSheet() {
    static std::optional<SpriteSheet> sheet;
    return sheet;
}

}  // namespace

SpriteSheet SpriteSheet::Parse(std::string_view json, std::string_view sourceName) {
    SpriteSheet sheet;
    try {
        auto root = Platform::ParseBoundedJson(json, Platform::JsonBounds::Content());
        // Set before any sprite is added, since AddSprite copies the scale into each one.
        sheet.unitPixels = root.value("pixelsPerUnit", 100.0f);
        for (auto& page : root.at("pages"))
            sheet.AddPage(Texture::FromFile(page.at("file").get<std::string>(), page.at("width").get<int>(),
                                            page.at("height").get<int>()));
        for (auto& [key, value] : root.at("sprites").items()) {
            auto& r = value.at("rect");
            Vector2 pivot{0.5f, 0.5f};
            if (value.contains("pivot")) pivot = {value["pivot"][0].get<float>(), value["pivot"][1].get<float>()};
            int page = value.at("page").get<int>();
            // Checked here so that the error names the sprite; the at() in AddSprite would throw
            // std::out_of_range, which neither catch below takes.
            if (page < 0 || page >= int(sheet.pageList.size()))
                throw std::runtime_error("sprite \"" + key + "\" names page " + std::to_string(page) +
                                         ", which the sheet lacks");
            sheet.AddSprite(key, page, {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()},
                            pivot);
        }
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions do not derive from std::runtime_error, hence a clause of
        // their own.
        throw std::runtime_error(std::string(sourceName) + ": not a sprite sheet: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(sourceName) + ": " + e.what());
    }
    // Moving a sheet hands over the deques' storage, so the page and sprite addresses held inside
    // it stay valid.
    return sheet;
}

const SpriteSheet& SpriteSheet::Main() {
    auto& sheet = MainSheet();
    if (!sheet) {
        if (const auto source = Resources::Map(resourcePath)) {
            // The atlas packer's prepared form when it was made from this very text.
            if (auto bytes = Resources::LoadText(SpriteSheetBinary::PreparedPath(resourcePath)))
                sheet = SpriteSheetBinary::Read(*bytes, ContentHash(source->text()));
            // If Parse throws, the sheet stays unset and the next call tries again. A missing
            // resource stores an empty sheet instead, so its warning is not repeated on each call.
            if (!sheet) sheet = Parse(source->text(), resourcePath);
        } else {
            LogWrite(LogLevel::warning, "render", std::string("no sprite sheet at ") + std::string(resourcePath));
            sheet = SpriteSheet{};
        }
    }
    return *sheet;
}

// This and ResetMain destroy the previous main sheet's sprites, so pointers found in it must not
// be used afterwards.
void SpriteSheet::SetMain(SpriteSheet value) { MainSheet() = std::move(value); }
void SpriteSheet::ResetMain() { MainSheet().reset(); }

const Sprite* SpriteSheet::Find(std::string_view key) const {
    auto found = std::lower_bound(byName.begin(), byName.end(), key,
                                  [](const Sprite* sprite, std::string_view name) { return sprite->name < name; });
    // The search gives the first name not below the key, so equality must be tested: among "coin1"
    // and "coin3", "coin2" lands on "coin3" and yields null.
    return found != byName.end() && (*found)->name == key ? *found : nullptr;
}

const Sprite& SpriteSheet::Get(std::string_view key) const {
    if (auto* sprite = Find(key)) return *sprite;
    throw SpriteNotFoundError("the sprite sheet has no sprite \"" + std::string(key) + "\"");
}

std::vector<std::string> SpriteSheet::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(byName.size());
    for (const Sprite* sprite : byName) keys.push_back(sprite->name);
    return keys;
}

int SpriteSheet::AddPage(Texture page) {
    pageList.push_back(std::move(page));
    return int(pageList.size()) - 1;
}

void SpriteSheet::AddSprite(std::string key, int page, Rect rect, Vector2 pivot) {
    Sprite sprite{std::move(key), &pageList.at(std::size_t(page)), rect, pivot, unitPixels};
    // Prepared sheets list their sprites in name order: each goes in after the last one
    // without a search (a name out of order still finds its place).
    auto at = byName.end();
    // The last name is not below the new one here, so the search cannot end at end() and `*at` may
    // be read.
    if (!byName.empty() && !(byName.back()->name < sprite.name)) {
        at = std::lower_bound(byName.begin(), byName.end(), sprite.name,
                              [](const Sprite* held, const std::string& name) { return held->name < name; });
        // Overwriting in place keeps the address, so callers holding the old sprite's pointer see
        // the new one.
        if ((*at)->name == sprite.name) {  // the same name again: its sprite is replaced
            **at = std::move(sprite);
            return;
        }
    }
    spriteList.push_back(std::move(sprite));
    byName.insert(at, &spriteList.back());
}

}  // namespace Platform
