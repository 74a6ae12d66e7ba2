#pragma once
// What Zev and Zidudi wear right now: per character the worn skins, in the order they
// were put on, and the composited look. The changing operations return the set so
// calls chain; none of them rebuilds the look (UpdateMaterial does).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/SkinNames.h"
#include "platform/async/Task.h"
#include "scene/skins/Skins.h"

namespace Core::Utils {
class Log;
}
namespace Model::Players {
class Player;
}
namespace Platform {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace Platform

namespace World::Hotel::Skins {

class SkinMaterial;
using SkinsCatalogue = Skins;

class ActiveSkinSet {
public:
    explicit ActiveSkinSet(SkinChar& sc);
    ~ActiveSkinSet();

    SkinChar* sc;
    std::unique_ptr<SkinMaterial> skinMaterial;
    const std::vector<SkinPtr>& Skins() const { return skins; }

    // Takes off every worn skin that paints one of the new skin's regions, then puts
    // it on last.
    ActiveSkinSet& Add(const SkinPtr& skin);
    // Takes it off and gives back the pictures of a skin that is no base skin.
    ActiveSkinSet& Remove(const SkinPtr& skin);
    ActiveSkinSet& Toggle(const SkinPtr& skin);
    ActiveSkinSet& RemoveAll();
    // Everything off, then every skin of the suit on, without the region check.
    ActiveSkinSet& DressSuit(const SkinSuit& suit);
    bool Has(const Skin& skin) const;
    bool IsSuitDressed(const SkinSuit& suit) const;
    // Serialized names; bad or unknown ones are logged and skipped, the other
    // character's left out.
    ActiveSkinSet& AddInitialSkins(const std::set<std::string>& serializedSkinNames);

    Platform::Task<void> UpdateMaterial();
    void ApplySkin(Platform::SkeletonAnimation& renderer) const;
    void ApplySkin(Platform::SkeletonGraphic& graphic) const;
    void Destroy();

    static const std::shared_ptr<::Core::Utils::Log>& log();

private:
    std::vector<SkinPtr> skins;
};

class ActiveSkins {
public:
    // One set per character of the catalogue (all of them are needed).
    explicit ActiveSkins(std::shared_ptr<SkinsCatalogue> catalogue);
    ActiveSkins();
    ~ActiveSkins();

    void Init(const Model::Players::Player& player);
    // Rebuilds every look at once; completes when all have.
    Platform::Task<void> UpdateMaterials();
    ActiveSkinSet& Get(SkinCharName charName);
    bool HasSkin(const Skin& skin);
    bool IsSuitDressed(const SkinSuit& suit);
    void Dispose();

private:
    std::shared_ptr<SkinsCatalogue> catalogue;
    std::map<SkinCharName, std::unique_ptr<ActiveSkinSet>> sets;
};

}  // namespace World::Hotel::Skins
