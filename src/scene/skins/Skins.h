#pragma once
// The wardrobe's catalogue: for each dressable character (from the catalogue's
// template: a name and its skeleton with the atlas page) the groups of wearable
// pieces, the skins each group offers with the atlas regions they paint or clear, the
// group's base skin and the suits. Read from the JSON text resource "skins":
//
//   {"chars": [{"name": "Zev", "suits": ["Default", "Casual"],
//     "groups": [{"name": "Hats", "skins": [{"name": "Default",
//        "path": "Assets/App/Characters/Skins/Zev/Hats/Default",
//        "regions": ["hat"], "empty": ["hair_top"]}]}]}]}
//
// A skin's pictures are the asset keys path + "/" + region + ".png"; its preview
// path + "/_preview.png". A path must stay inside the asset root: an empty or
// absolute path, or one with "..", is refused and the skin left out, with an error
// naming it.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/SkinNames.h"
#include "data/player/wardrobe/WardrobePack.h"

namespace Platform {
struct SkeletonData;
class Material;
}  // namespace Platform

namespace World::Hotel::Skins {

class PreparedSkin;
struct SkinSuit;

struct Skin {
    SkinCharName charName{};
    SkinGroupName groupName{};
    std::string skinName;
    std::string path;
    std::vector<std::string> regions;       // painted, one picture each
    std::vector<std::string> emptyRegions;  // cleared to transparent
    SkinSuit* partOfSuit = nullptr;         // the suit named like the skin
    bool isBase = false;
    std::shared_ptr<PreparedSkin> prepared;  // loaded pictures, kept between looks

    std::string serializedName() const { return SerializedSkinName::Format(charName, groupName, skinName); }
    std::string previewAddress() const;
    std::set<std::string> GetAllUsedRegions() const;

    // The cached prepared skin, or a new one whose pictures start loading.
    std::shared_ptr<PreparedSkin> Prepare();
    // A skin that is no base skin gives its pictures back; the next Prepare loads them.
    void MaybeReleaseTextures();
};

using SkinPtr = std::shared_ptr<Skin>;

struct SkinSuit {
    SkinCharName charName{};
    std::string name;
    std::vector<SkinPtr> skins;  // in catalogue order

    std::string serializedName() const { return SerializedSkinName::Format(charName, SkinGroupName::Suits, name); }
    std::string baseDir() const;
    std::string previewAddress() const;
    // Only a skin whose partOfSuit is this suit; std::invalid_argument otherwise.
    void AddSkin(const SkinPtr& skin);
};

struct SkinGroup {
    SkinGroupName name{};
    std::map<std::string, SkinPtr> skins;
};

struct SkinGroupInfo {
    SkinGroupName name{};
};

// A rectangle of the atlas page in pixels, y counted from the top of the page.
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const AtlasRegion&) const = default;
};

struct SkinChar {
    std::string name;
    std::shared_ptr<const Platform::SkeletonData> skeletonDataAsset;

    SkinCharName charName{};
    std::shared_ptr<Platform::Material> originalMat;
    int atlasWidth = 0, atlasHeight = 0;
    std::map<std::string, AtlasRegion> regions;
    std::map<SkinGroupName, SkinGroup> groups;
    std::map<SkinGroupName, SkinPtr> baseSkins;
    std::map<std::string, std::unique_ptr<SkinSuit>> suits;

    const SkinSuit* defaultSuit() const;
    const SkinSuit* FindSuit(std::string_view suitName) const;
    SkinPtr FindSkin(SkinGroupName group, std::string_view skinName) const;
};

struct SkinsTemplate {
    struct Char {
        std::string name;
        std::shared_ptr<const Platform::SkeletonData> skeletonData;
    };
    std::vector<Char> chars;

    // Zev and Zidudi with their skeletons "Skeletons/Zev" and "Skeletons/Zidudi".
    static SkinsTemplate Default();
};

class Skins : public View::Screen::Wardrobe::WardrobeSuits {
public:
    static constexpr std::string_view resourcePath = "skins";
    static constexpr std::string_view baseName = "Base";
    static constexpr std::string_view defaultSkinName = "Default";
    static constexpr std::string_view previewNameWithExt = "_preview.png";
    static constexpr std::string_view firstTutorialSuitName = "Casual";
    static constexpr std::string_view suitsBaseDir = "Assets/App/Characters/Skins/";

    // The dressed skins of a new player.
    static const std::set<std::string>& zevDefaultSkinSet();
    static const std::set<std::string>& zidudiDefaultSkinSet();

    // Throws for unreadable JSON, a character named twice, or a template character
    // that names no SkinCharName ("Unknown skinCharName: ...").
    Skins(SkinsTemplate skinsTemplate, std::string_view skinsJson);

    // The catalogue of the run, from the default template and the resource "skins".
    static std::shared_ptr<Skins> instance();

    // Every group but Suits, in the order a look is painted.
    static const std::map<SkinGroupName, SkinGroupInfo>& GroupInfos();
    const std::map<SkinGroupName, SkinGroupInfo>& groupInfos() const { return GroupInfos(); }
    const std::vector<std::unique_ptr<SkinChar>>& skinChars() const { return chars; }
    SkinChar* GetSkinChar(SkinCharName charName) const;
    SkinChar* GetSkinChar(std::string_view charName) const;

    // The skins whose serialized name matches the query's words in order, ignoring case.
    std::vector<SkinPtr> SearchSkins(std::string_view query);
    // A suit's or a skin's preview picture key; none when the catalogue lacks it.
    std::optional<std::string> TryGetPreviewAddress(const SerializedSkinName& name) const;

    bool HasSuit(SkinCharName charName, std::string_view suitName) const override;

    void Dispose();

private:
    std::vector<std::unique_ptr<SkinChar>> chars;
    std::optional<std::vector<std::pair<std::string, SkinPtr>>> searchSkins;
};

}  // namespace World::Hotel::Skins
