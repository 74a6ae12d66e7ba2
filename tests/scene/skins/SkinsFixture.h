/*
 * Shared ground for the wardrobe tests: a tiny skeleton, a catalogue in JSON and matching pictures
 * on disk. SetUp writes the pictures and then points the asset system at them, and TearDown undoes
 * both in reverse. Catalogue combines the skeletons with the JSON into a fresh Skins object, so
 * tests do not share one. Skeleton regions, JSON regions and picture sizes have to agree, apart
 * from the entries that are wrong on purpose.
 */
#pragma once
// A wardrobe of one 8x8 atlas page for the wardrobe tests. Regions, y counted from
// the page's top:  face (0,0 4x2)  hat (4,0 4x2)
//                  body (0,2 4x4)  shirt (4,2 4x4)
// Pictures are plain colours written as PNG files into a temporary asset root.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/RuntimeFixture.h"
#include "platform/animation/SkeletonData.h"
#include "platform/assets/Assets.h"
#include "platform/render/Texture.h"
#include "platform/window/ImageFile.h"
#include "scene/skins/Skins.h"

namespace SkinsTesting {

namespace fs = std::filesystem;
using Platform::Color32;

// Full-strength colours let a single pixel tell which skin painted it. Some are used twice, for
// instance blue for the Default hat and for Overall, so tests sometimes need a second region to
// tell looks apart.
inline constexpr Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
    yellow{255, 255, 0, 255}, clear{0, 0, 0, 0};

inline std::shared_ptr<const Platform::SkeletonData> FixtureSkeleton(std::string name) {
    auto data = std::make_shared<Platform::SkeletonData>();
    data->name = std::move(name);
    data->atlasWidth = data->atlasHeight = 8;
    // The skeleton counts y up from the bottom row.
    data->regions = {{"face", 0, 6, 4, 2}, {"hat", 4, 6, 4, 2}, {"body", 0, 2, 4, 4}, {"shirt", 4, 2, 4, 4}};
    return data;
}

// Several entries are odd on purpose: hats in lower case, the unknown group Socks, tail which the
// skeleton lacks, Plain without path or regions, and Zidudi without a Default suit. Tests count
// these entries and match their messages, so a change here reaches many expectations.
inline const char* fixtureJson = R"({"chars": [
  {"name": "Zev", "suits": ["Default", "Casual"], "groups": [
    {"name": "Skin", "skins": [
      {"name": "Base", "path": "Zev/Skin/Base", "regions": ["face", "body"]},
      {"name": "Tan", "path": "Zev/Skin/Tan", "regions": ["face"]}]},
    {"name": "hats", "skins": [
      {"name": "Default", "path": "Zev/Hats/Default", "regions": ["hat"]},
      {"name": "Casual", "path": "Zev/Hats/Casual", "regions": ["hat"]},
      {"name": "Big", "path": "Zev/Hats/Big", "regions": ["hat"]},
      {"name": "Odd", "path": "Zev/Hats/Odd", "regions": ["hat", "tail"]}]},
    {"name": "Top", "skins": [
      {"name": "Base", "path": "Zev/Top/Base", "regions": ["shirt"]},
      {"name": "Casual", "path": "Zev/Top/Casual", "regions": ["shirt"], "empty": ["face"]},
      {"name": "Overall", "path": "Zev/Top/Overall", "regions": ["shirt", "hat"]},
      {"name": "Plain"}]},
    {"name": "Socks", "skins": []}]},
  {"name": "Zidudi", "suits": ["Casual"], "groups": [
    {"name": "Hats", "skins": [{"name": "Default", "path": "Zidudi/Hats/Default", "regions": ["hat"]}]}]}
]})";

class SkinsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folders. An
        // id can be reused, so leftovers of an earlier run are deleted first.
        root = fs::temp_directory_path() / ("hotel-skins-" + std::to_string(::getpid()));
        fs::remove_all(root);
        Picture("Zev/Skin/Base/face", 4, 2, red);
        Picture("Zev/Skin/Base/body", 4, 4, red);
        Picture("Zev/Skin/Tan/face", 4, 2, green);
        Picture("Zev/Hats/Default/hat", 4, 2, blue);
        Picture("Zev/Hats/Casual/hat", 4, 2, yellow);
        // Deliberately not the 4x2 of the hat region, to provoke the size message.
        Picture("Zev/Hats/Big/hat", 3, 3, blue);
        Picture("Zev/Hats/Odd/hat", 4, 2, green);
        Picture("Zev/Hats/Odd/tail", 4, 2, green);
        Picture("Zev/Top/Base/shirt", 4, 4, white);
        Picture("Zev/Top/Casual/shirt", 4, 4, yellow);
        Picture("Zev/Top/Overall/shirt", 4, 4, blue);
        Picture("Zev/Top/Overall/hat", 4, 2, blue);
        Picture("Zidudi/Hats/Default/hat", 4, 2, green);
        Platform::Assets::SetRoot(root);
    }
    void TearDown() override {
        Platform::Assets::ResetRoot();
        fs::remove_all(root);
        RuntimeTest::TearDown();
    }

    // The key is a skin's path plus a region name, without extension. Its folders are created
    // first, so a new skin needs no further setup.
    void Picture(const std::string& key, int width, int height, Color32 color) {
        Platform::Texture texture(width, height);
        for (auto& pixel : texture.GetRawTextureData()) pixel = color;
        fs::create_directories((root / key).parent_path());
        Platform::SavePng(texture, root / (key + ".png"));
    }

    // Both templates are passed whatever the JSON holds. Exceptions from the constructor reach the
    // caller, which the tests for bad JSON rely on.
    static std::shared_ptr<World::Hotel::Skins::Skins> Catalogue(const char* json = fixtureJson) {
        World::Hotel::Skins::SkinsTemplate skinsTemplate;
        skinsTemplate.chars = {{"Zev", FixtureSkeleton("Zev")}, {"Zidudi", FixtureSkeleton("Zidudi")}};
        return std::make_shared<World::Hotel::Skins::Skins>(std::move(skinsTemplate), json);
    }

    fs::path root;
};

}  // namespace SkinsTesting
