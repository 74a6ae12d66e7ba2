/*
 * Builds the catalogue of characters, groups, skins and suits from a JSON text and the characters'
 * skeletons, and answers lookups in it. The constructor pairs each template character with its
 * JSON entry and InitSkinChar fills it: atlas regions first, then suits, then groups, because
 * skins look up their suit by name while they are built. Lookups return null or an empty optional
 * for unknown names. Skins also own their prepared pictures, which are created on demand by
 * Prepare and given back by MaybeReleaseTextures or, for the whole catalogue, by Dispose.
 */
#include "scene/skins/Skins.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "data/player/wardrobe/PlayerSkins.h"
#include "foundation/core/Singletons.h"
#include "foundation/core/log/Log.h"
#include "platform/animation/SkeletonData.h"
#include "platform/json/BoundedJson.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "scene/skins/PreparedSkin.h"

namespace World::Hotel::Skins {
namespace {

using nlohmann::json;

const std::shared_ptr<::Core::Utils::Log>& skinsLog() {
    static const auto logger = ::Core::Utils::Log::create("Skins");
    return logger;
}

// A missing or null member gives an empty list, while an item that is not a string makes get
// throw, which ends the building of the catalogue.
std::vector<std::string> StringList(const json& object, const char* member) {
    std::vector<std::string> list;
    if (!object.contains(member) || object.at(member).is_null()) return list;
    for (const auto& item : object.at(member)) list.push_back(item.get<std::string>());
    return list;
}

std::string StringMember(const json& object, const char* member) {
    if (!object.contains(member) || object.at(member).is_null()) return {};
    return object.at(member).get<std::string>();
}

// Empty, absolute, or climbing out with "..": not an asset folder.
bool IsInsideAssetRoot(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path folder(path);
    // has_root_path also catches paths that are rooted without being absolute, such as "C:folder"
    // or "/folder" on Windows.
    if (folder.is_absolute() || folder.has_root_path()) return false;
    // Compares whole path components, so "a/../b" is refused while "a/..b" passes. The test works
    // on the text alone and does not look at the disk.
    for (const auto& part : folder) {
        if (part == "..") return false;
    }
    return true;
}

SkinGroup BuildGroup(SkinChar& sc, SkinGroupName groupName, const json& groupDto) {
    SkinGroup group{groupName, {}};
    if (!groupDto.contains("skins")) {
        throw std::invalid_argument(
            fmt::format("Group {0} of char {1} has no \"skins\"", ToString(groupName), sc.name));
    }
    for (const auto& skinDto : groupDto.at("skins")) {
        auto skin = std::make_shared<Skin>();
        skin->charName = sc.charName;
        skin->groupName = groupName;
        skin->skinName = StringMember(skinDto, "name");
        skin->path = StringMember(skinDto, "path");
        skin->regions = StringList(skinDto, "regions");
        skin->emptyRegions = StringList(skinDto, "empty");
        skin->isBase = skin->skinName == Skins::baseName;
        // An empty path is accepted only for a skin without regions, which has no picture to load.
        // With regions, an empty path is refused just like one that fails IsInsideAssetRoot. A
        // refused skin is skipped and the group goes on.
        if (skin->path.empty() ? !skin->regions.empty() : !IsInsideAssetRoot(skin->path)) {
            skinsLog()->error(fmt::format("Skin {0} refused: its path \"{1}\" is outside the asset root",
                                     skin->serializedName(), skin->path));
            continue;
        }
        // A skin belongs to the suit that bears the same name, whatever its group. The pointer
        // refers to an object owned by sc.suits, so the suits must be complete before any group is
        // built.
        if (auto suit = sc.suits.find(skin->skinName); suit != sc.suits.end()) skin->partOfSuit = suit->second.get();
        group.skins.insert_or_assign(skin->skinName, skin);
        // AddSkin checks partOfSuit, so the pointer has to be set before this call.
        if (skin->partOfSuit) skin->partOfSuit->AddSkin(skin);
    }
    return group;
}

void InitSkinChar(SkinChar& sc, const json* charDto) {
    // Without skeleton data no regions are known, and painting then rejects each region name.
    if (sc.skeletonDataAsset) {
        const auto& data = *sc.skeletonDataAsset;
        sc.atlasWidth = data.atlasWidth;
        sc.atlasHeight = data.atlasHeight;
        // On a page 1024 high, a region 100 high at y 900 from the bottom is stored with y 1024 -
        // 900 - 100 = 24. PreparedSkin reverses this when it paints.
        for (const auto& region : data.regions) {
            // The skeleton counts y up from the page's bottom row; the catalogue from its top.
            sc.regions.insert_or_assign(
                region.name, AtlasRegion{region.x, data.atlasHeight - region.y - region.height, region.width,
                                         region.height});
        }
    }
    sc.originalMat = std::make_shared<Platform::Material>(Platform::Material::FromShaderName("Sprites/Default"));
    const auto charName = ::Core::Utils::TryParse<SkinCharName>(sc.name);
    // The name must match a SkinCharName, because sets and lookups use that value; an unknown one
    // stops the construction of the whole catalogue.
    if (!charName) throw std::invalid_argument("Unknown skinCharName: " + sc.name);
    sc.charName = *charName;
    if (charDto) {
        // A repeated suit name replaces the earlier suit object. That is harmless here, since no
        // skin points to a suit yet.
        for (const auto& suitName : StringList(*charDto, "suits")) {
            auto suit = std::make_unique<SkinSuit>();
            suit->charName = sc.charName;
            suit->name = suitName;
            sc.suits.insert_or_assign(suitName, std::move(suit));
        }
        if (charDto->contains("groups")) {
            for (const auto& groupDto : charDto->at("groups")) {
                const std::string groupText = StringMember(groupDto, "name");
                const auto groupName = TryParseSkinGroupNameIgnoreCase(groupText);
                // Suits is a valid enum value but not a group of skins: suits are kept in
                // sc.suits, and TryGetPreviewAddress uses the value to tell a suit's name from a
                // skin's.
                if (!groupName || *groupName == SkinGroupName::Suits) {
                    skinsLog()->error("Invalid SkinGroupName: " + groupText + " for char " + sc.name);
                    continue;
                }
                SkinGroup group = BuildGroup(sc, *groupName, groupDto);
                // When a group is listed twice the later one replaces the earlier. Erasing first
                // keeps the old group's base skin from surviving if the new group has none.
                sc.baseSkins.erase(*groupName);
                if (auto base = group.skins.find(std::string(Skins::baseName)); base != group.skins.end())
                    sc.baseSkins[*groupName] = base->second;
                sc.groups.insert_or_assign(*groupName, std::move(group));
            }
        }
    }
    // Only logged, so the character stays usable, but defaultSuit returns null for it.
    if (!sc.suits.contains(std::string(Skins::defaultSkinName))) skinsLog()->error("No default suit for " + sc.name);
}

// Puts a backslash before each character with a meaning in regular expressions, so "a.b" becomes
// "a\.b" and matches a real dot only.
std::string EscapeForRegex(std::string_view word) {
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string escaped;
    for (char c : word) {
        if (special.find(c) != std::string::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

std::string Skin::previewAddress() const { return path + "/" + std::string(Skins::previewNameWithExt); }

// Regions that a skin clears count as used too; otherwise SkinMaterial would let the base skin
// fill in what the worn skin means to leave empty.
std::set<std::string> Skin::GetAllUsedRegions() const {
    std::set<std::string> used(regions.begin(), regions.end());
    used.insert(emptyRegions.begin(), emptyRegions.end());
    return used;
}

// The first call starts the load, and later calls share the same PreparedSkin until it is
// released. PreparedSkin holds a plain pointer back to this skin, so the skin must outlive its
// use.
std::shared_ptr<PreparedSkin> Skin::Prepare() {
    if (!prepared) prepared = std::make_shared<PreparedSkin>(*this);
    return prepared;
}

void Skin::MaybeReleaseTextures() {
    // Base skins keep their pictures because SkinMaterial prepares them once and paints from them
    // in later builds. For other skins the next Prepare starts a new load.
    if (isBase || !prepared) return;
    prepared->ReleaseTextures();
    prepared.reset();
}

std::string SkinSuit::baseDir() const { return std::string(Skins::suitsBaseDir) + serializedName(); }
std::string SkinSuit::previewAddress() const { return baseDir() + "/" + std::string(Skins::previewNameWithExt); }

void SkinSuit::AddSkin(const SkinPtr& skin) {
    // Membership is decided by BuildGroup through partOfSuit; a null skin or one that points to
    // another suit is a caller's error.
    if (!skin || skin->partOfSuit != this) {
        throw std::invalid_argument("Skin " + (skin ? skin->path : std::string()) + " is not part of suit " + name +
                                    " (Parameter 'skin')");
    }
    // A later skin of the same group and name stands for the one it replaced.
    std::erase_if(skins, [&](const SkinPtr& worn) {
        return worn->groupName == skin->groupName && worn->skinName == skin->skinName;
    });
    skins.push_back(skin);
}

const SkinSuit* SkinChar::defaultSuit() const { return FindSuit(Skins::defaultSkinName); }

const SkinSuit* SkinChar::FindSuit(std::string_view suitName) const {
    auto found = suits.find(std::string(suitName));
    return found == suits.end() ? nullptr : found->second.get();
}

SkinPtr SkinChar::FindSkin(SkinGroupName group, std::string_view skinName) const {
    auto g = groups.find(group);
    if (g == groups.end()) return nullptr;
    auto s = g->second.skins.find(std::string(skinName));
    return s == g->second.skins.end() ? nullptr : s->second;
}

SkinsTemplate SkinsTemplate::Default() {
    SkinsTemplate result;
    // These names must also be valid SkinCharName names and match the "name" of the JSON
    // characters to receive their groups.
    for (const char* name : {"Zev", "Zidudi"})
        result.chars.push_back({name, Platform::SkeletonData::Load(std::string("Skeletons/") + name)});
    return result;
}

const std::set<std::string>& Skins::zevDefaultSkinSet() {
    return Model::Players::SubStates::PlayerSkins::zevDefaultSkinSet();
}
const std::set<std::string>& Skins::zidudiDefaultSkinSet() {
    return Model::Players::SubStates::PlayerSkins::zidudiDefaultSkinSet();
}

Skins::Skins(SkinsTemplate skinsTemplate, std::string_view skinsJson) {
    const json dto = ::Platform::ParseBoundedJson<json>(skinsJson, ::Platform::JsonBounds::Content());
    // The map points into dto, which lives only as long as this constructor, so nothing built here
    // may keep these pointers.
    std::map<std::string, const json*> charDtos;
    if (dto.contains("chars")) {
        for (const auto& charDto : dto.at("chars")) {
            const std::string name = StringMember(charDto, "name");
            // emplace reports false for a name already present. Entries without a name count as
            // "", so two of those collide as well.
            if (!charDtos.emplace(name, &charDto).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
        }
    }
    // The template decides which characters exist: a JSON entry without a template character is
    // ignored, and a template character without an entry is built with no suits or groups.
    for (auto& entry : skinsTemplate.chars) {
        auto sc = std::make_unique<SkinChar>();
        sc->name = entry.name;
        sc->skeletonDataAsset = entry.skeletonData;
        auto found = charDtos.find(sc->name);
        InitSkinChar(*sc, found == charDtos.end() ? nullptr : found->second);
        chars.push_back(std::move(sc));
    }
}

const std::map<SkinGroupName, SkinGroupInfo>& Skins::GroupInfos() {
    static const auto infos = [] {
        std::map<SkinGroupName, SkinGroupInfo> map;
        for (const auto& entry : skinGroupNames.entries()) {
            // The map is sorted by enum value, and SkinMaterial paints the groups after Skin in
            // that order, so reordering the enum changes which group is drawn later.
            if (entry.value != SkinGroupName::Suits) map[entry.value] = SkinGroupInfo{entry.value};
        }
        return map;
    }();
    return infos;
}

std::shared_ptr<Skins> Skins::instance() {
    return ::Core::Utils::Singletons::GetOrCreate<Skins>(
        [] {
            auto text = Platform::Resources::LoadText(resourcePath);
            if (!text) throw std::runtime_error(fmt::format("The resource \"{}\" is missing", resourcePath));
            return std::make_shared<Skins>(SkinsTemplate::Default(), *text);
        },
        [](const std::shared_ptr<Skins>& skins) { skins->Dispose(); });
}

SkinChar* Skins::GetSkinChar(SkinCharName charName) const { return GetSkinChar(ToString(charName)); }

SkinChar* Skins::GetSkinChar(std::string_view charName) const {
    for (const auto& sc : chars) {
        // The comparison is exact, including case.
        if (sc->name == charName) return sc.get();
    }
    return nullptr;
}

std::vector<SkinPtr> Skins::SearchSkins(std::string_view query) {
    // The index is built on the first search and then reused, with each skin listed under its
    // serialized name.
    if (!searchSkins) {
        searchSkins.emplace();
        for (const auto& sc : chars)
            for (const auto& [groupName, group] : sc->groups)
                for (const auto& [skinName, skin] : group.skins) searchSkins->emplace_back(skin->serializedName(), skin);
    }
    std::string pattern;
    std::size_t start = 0;
    // The words must occur in the order typed, with anything between them: "red hat" becomes
    // "red.*hat". Repeated blanks give end equal to start and add nothing. An empty or blank query
    // leaves the pattern empty, which matches every skin.
    while (start < query.size()) {
        const std::size_t blank = query.find_first_of(" \t\r\n", start);
        const std::size_t end = blank == std::string_view::npos ? query.size() : blank;
        if (end > start) {
            if (!pattern.empty()) pattern += ".*";
            pattern += EscapeForRegex(query.substr(start, end - start));
        }
        start = end + 1;
    }
    const std::regex expression(pattern, std::regex::icase | std::regex::ECMAScript);
    std::vector<SkinPtr> found;
    for (const auto& [name, skin] : *searchSkins) {
        if (std::regex_search(name, expression)) found.push_back(skin);
    }
    return found;
}

std::optional<std::string> Skins::TryGetPreviewAddress(const SerializedSkinName& name) const {
    const SkinChar* sc = GetSkinChar(name.charName);
    if (!sc) return std::nullopt;
    if (name.groupName == SkinGroupName::Suits) {
        const SkinSuit* suit = sc->FindSuit(name.skinName);
        if (!suit) return std::nullopt;
        return suit->previewAddress();
    }
    const SkinPtr skin = sc->FindSkin(name.groupName, name.skinName);
    if (!skin) return std::nullopt;
    return skin->previewAddress();
}

bool Skins::HasSuit(SkinCharName charName, std::string_view suitName) const {
    const SkinChar* sc = GetSkinChar(charName);
    return sc && sc->FindSuit(suitName);
}

// Releases base skins as well, which MaybeReleaseTextures would keep. The skins themselves stay in
// the catalogue.
void Skins::Dispose() {
    for (const auto& sc : chars)
        for (const auto& [groupName, group] : sc->groups)
            for (const auto& [skinName, skin] : group.skins) {
                if (skin->prepared) skin->prepared->ReleaseTextures();
                skin->prepared.reset();
            }
}

}  // namespace World::Hotel::Skins
