// The build step that packs the rasterised sprites into atlas pages and writes the
// sprite sheet:
//
//   hotel-atlas MANIFEST PNG_DIR OUT_DIR
//
// MANIFEST (content/art/sheet.json) lists every sprite key with its pivot (and
// "aliases": other keys of the same picture); the files of the folder "sheets" beside
// it (content/art/sheets/*.json) list more keys and aliases the same way, one file per
// area of the art, and a key or alias listed twice is an error; PNG_DIR
// holds KEY.png for each (made from content/art/sprites/KEY.svg). Writes
// OUT_DIR/atlas-N.png, OUT_DIR/sheet.json and its prepared form sheet.json.bin. A key without its picture, or a
// picture without its key, is an error, so the sheet always lists what the art holds.
// Each hotel's own pictures ("hotels/hNN/…") get pages of their own, after the pages of
// what every hotel shows, so a hotel's frame decodes only its own and the shared pages.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/json/BoundedJson.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/SpriteSheetBinary.h"
#include "platform/resources/ContentHash.h"
#include "platform/window/ImageFile.h"

namespace {

namespace fs = std::filesystem;
using Platform::Texture;

constexpr int padding = 2;  // around each sprite, filled with its edge pixels

struct Entry {
    std::string key;
    std::string group;  // the hotel whose own picture it is; empty for the shared ones
    Texture picture;
    float pivotX = 0.5f, pivotY = 0.5f;
    int page = 0, x = 0, y = 0;  // lower-left corner on the page, y up
};

// "hotels/h03/…" belongs to the group "h03"; every other key to the shared group "".
std::string GroupOf(const std::string& key) {
    const std::string prefix = "hotels/h";
    if (key.rfind(prefix, 0) != 0) return {};
    const size_t end = key.find('/', prefix.size());
    return end == std::string::npos ? std::string() : key.substr(prefix.size() - 1, end - prefix.size() + 1);
}

// Copies the sprite's border pixels outwards, so filtering at its edge does not pick
// up the neighbour.
void Extrude(Texture& page, const Entry& e) {
    int w = e.picture.width(), h = e.picture.height();
    for (int p = 1; p <= padding; ++p) {
        for (int x = 0; x < w; ++x) {
            page.SetPixel(e.x + x, e.y - p, e.picture.GetPixel(x, 0));
            page.SetPixel(e.x + x, e.y + h - 1 + p, e.picture.GetPixel(x, h - 1));
        }
        for (int y = -padding; y < h + padding; ++y) {
            int sy = std::clamp(y, 0, h - 1);
            page.SetPixel(e.x - p, e.y + y, e.picture.GetPixel(0, sy));
            page.SetPixel(e.x + w - 1 + p, e.y + y, e.picture.GetPixel(w - 1, sy));
        }
    }
}

int Run(const fs::path& manifestFile, const fs::path& pngDir, const fs::path& outDir) {
    std::ifstream in(manifestFile);
    if (!in) throw std::runtime_error(manifestFile.string() + ": cannot read the manifest");
    auto manifest = Platform::ParseBoundedJson(std::string(std::istreambuf_iterator<char>(in), {}), Platform::JsonBounds::Content());
    const int pageSize = manifest.value("pageSize", 1024);
    const float pixelsPerUnit = manifest.value("pixelsPerUnit", 100.0f);

    nlohmann::json sprites = manifest.at("sprites");
    nlohmann::json aliases = manifest.value("aliases", nlohmann::json::object());
    const fs::path moreDir = manifestFile.parent_path() / "sheets";
    if (fs::is_directory(moreDir)) {
        std::vector<fs::path> more;
        for (auto& file : fs::directory_iterator(moreDir))
            if (file.path().extension() == ".json") more.push_back(file.path());
        std::sort(more.begin(), more.end());
        for (const auto& file : more) {
            std::ifstream moreIn(file);
            if (!moreIn) throw std::runtime_error(file.string() + ": cannot read the manifest");
            // Held by name: a range-for keeps only the outermost temporary alive.
            const nlohmann::json moreSheet = Platform::ParseBoundedJson(
                std::string(std::istreambuf_iterator<char>(moreIn), {}), Platform::JsonBounds::Content());
            for (auto& [key, info] : moreSheet.at("sprites").items()) {
                if (sprites.contains(key))
                    throw std::runtime_error("sprite \"" + key + "\" is listed twice (again in " + file.string() + ")");
                sprites[key] = info;
            }
            const nlohmann::json moreAliases = moreSheet.value("aliases", nlohmann::json::object());
            for (auto& [alias, key] : moreAliases.items()) {
                if (aliases.contains(alias))
                    throw std::runtime_error("alias \"" + alias + "\" is listed twice (again in " + file.string() + ")");
                aliases[alias] = key;
            }
        }
    }

    std::vector<Entry> entries;
    std::set<std::string> keys;
    for (auto& [key, info] : sprites.items()) {
        fs::path png = pngDir / (key + ".png");
        if (!fs::exists(png)) throw std::runtime_error("sprite \"" + key + "\" has no picture " + png.string());
        Entry entry{key, GroupOf(key), Platform::LoadImageFile(png)};
        if (info.contains("pivot")) {
            entry.pivotX = info["pivot"][0].get<float>();
            entry.pivotY = info["pivot"][1].get<float>();
        }
        if (entry.picture.width() + 2 * padding > pageSize || entry.picture.height() + 2 * padding > pageSize)
            throw std::runtime_error("sprite \"" + key + "\" is larger than an atlas page");
        keys.insert(key);
        entries.push_back(std::move(entry));
    }
    for (auto& file : fs::recursive_directory_iterator(pngDir)) {
        if (file.path().extension() != ".png") continue;
        std::string key = fs::relative(file.path(), pngDir).replace_extension().generic_string();
        if (!keys.contains(key))
            throw std::runtime_error("picture " + file.path().string() + " is not listed in " + manifestFile.string());
    }

    // Shelves, tallest sprites first, filled from the page's top row down.
    std::vector<Entry*> order;
    for (auto& e : entries) order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
        if (a->group != b->group) return a->group < b->group;
        if (a->picture.height() != b->picture.height()) return a->picture.height() > b->picture.height();
        return a->key < b->key;
    });
    int page = 0, shelfTop = pageSize, shelfHeight = 0, cursor = 0;
    const std::string* group = order.empty() ? nullptr : &order.front()->group;
    for (Entry* e : order) {
        int w = e->picture.width() + 2 * padding, h = e->picture.height() + 2 * padding;
        if (e->group != *group) {
            group = &e->group;
            if (shelfTop != pageSize || cursor != 0) {
                ++page;
                shelfTop = pageSize;
                cursor = 0;
                shelfHeight = 0;
            }
        }
        if (cursor + w > pageSize) {
            shelfTop -= shelfHeight;
            cursor = 0;
            shelfHeight = 0;
        }
        if (shelfTop - h < 0) {
            ++page;
            shelfTop = pageSize;
            cursor = 0;
            shelfHeight = 0;
        }
        e->page = page;
        e->x = cursor + padding;
        e->y = shelfTop - h + padding;
        cursor += w;
        shelfHeight = std::max(shelfHeight, h);
    }

    fs::create_directories(outDir);
    nlohmann::json sheet;
    sheet["pixelsPerUnit"] = pixelsPerUnit;
    sheet["pages"] = nlohmann::json::array();
    sheet["sprites"] = nlohmann::json::object();
    for (int p = 0; p <= page; ++p) {
        Texture pageTexture(pageSize, pageSize);
        for (auto& e : entries) {
            if (e.page != p) continue;
            Platform::Graphics::CopyTexture(e.picture, 0, 0, e.picture.width(), e.picture.height(), pageTexture, e.x,
                                            e.y);
            Extrude(pageTexture, e);
        }
        std::string name = "atlas-" + std::to_string(p) + ".png";
        Platform::SavePng(pageTexture, outDir / name);
        sheet["pages"].push_back({{"file", "Sprites/" + name}, {"width", pageSize}, {"height", pageSize}});
    }
    for (auto& e : entries)
        sheet["sprites"][e.key] = {{"page", e.page},
                                   {"rect", {e.x, e.y, e.picture.width(), e.picture.height()}},
                                   {"pivot", {e.pivotX, e.pivotY}}};
    // Other keys for the same picture (an icon the code asks for by another name).
    for (auto& [alias, key] : aliases.items()) {
        std::string target = key.get<std::string>();
        if (!keys.contains(target)) throw std::runtime_error("alias \"" + alias + "\" names no sprite \"" + target + "\"");
        if (keys.contains(alias)) throw std::runtime_error("alias \"" + alias + "\" is also a sprite");
        sheet["sprites"][alias] = sheet["sprites"][target];
    }
    const std::string text = sheet.dump(1) + "\n";
    std::ofstream out(outDir / "sheet.json");
    out << text;
    if (!out) throw std::runtime_error((outDir / "sheet.json").string() + ": cannot write the sheet");
    // Its prepared form beside it, which the game reads instead while it matches the text.
    const auto prepared = Platform::SpriteSheetBinary::Write(Platform::SpriteSheet::Parse(text, "sheet.json"),
                                                             Platform::ContentHash(text));
    std::ofstream preparedOut(outDir / "sheet.json.bin", std::ios::binary);
    preparedOut << prepared;
    if (!preparedOut) throw std::runtime_error((outDir / "sheet.json.bin").string() + ": cannot write the sheet");
    std::printf("hotel-atlas: %zu sprites on %d page(s)\n", entries.size(), page + 1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hotel-atlas MANIFEST PNG_DIR OUT_DIR\n");
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-atlas: %s\n", e.what());
        return 1;
    }
}
