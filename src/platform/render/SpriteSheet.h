#pragma once
// The game's sprites by key: atlas pages built from the SVG art and, for each key, its
// page and rectangle. The sheet is read from "Sprites/sheet.json" among the resources:
//
//   {"pixelsPerUnit": 100,
//    "pages": [{"file": "Sprites/atlas-0.png", "width": 1024, "height": 1024}],
//    "sprites": {"coin1": {"page": 0, "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5]}}}
//
// Rectangles are in pixels with y up from the page's bottom row; the page files are
// loaded by the window, not here.

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Platform {

class SpriteNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class SpriteSheet {
public:
    static constexpr std::string_view resourcePath = "Sprites/sheet.json";

    // Throws std::runtime_error naming the source for a text that is not a sheet.
    static SpriteSheet Parse(std::string_view json, std::string_view sourceName);
    // The sheet of the game's resources, read at first use; empty when the resources
    // hold none (a warning is logged).
    static const SpriteSheet& Main();
    // Replaces the main sheet (tools and tests); ResetMain reads it again on next use.
    static void SetMain(SpriteSheet sheet);
    static void ResetMain();

    SpriteSheet() = default;
    explicit SpriteSheet(float pixelsPerUnit) : unitPixels(pixelsPerUnit) {}
    SpriteSheet(SpriteSheet&&) = default;
    SpriteSheet& operator=(SpriteSheet&&) = default;

    // The sprite of the key, or null.
    const Sprite* Find(std::string_view key) const;
    // The sprite of the key; throws SpriteNotFoundError naming it.
    const Sprite& Get(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    const std::deque<Texture>& pages() const { return pageList; }
    std::vector<std::string> Keys() const;
    float pixelsPerUnit() const { return unitPixels; }

    // Adds a sprite on a page of its own size (tests and generated sheets).
    int AddPage(Texture page);
    void AddSprite(std::string key, int page, Rect rect, Vector2 pivot = {0.5f, 0.5f});

private:
    float unitPixels = 100;
    std::deque<Texture> pageList;  // stable addresses: sprites point at their page
    std::deque<Sprite> spriteList;  // stable addresses: callers keep the sprites they find
    std::vector<Sprite*> byName;    // spriteList in order of name
};

}  // namespace Platform
