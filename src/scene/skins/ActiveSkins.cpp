/*
 * Keeps the worn skins of each character as an ordered list and hands that list to the character's
 * SkinMaterial when a new look is wanted. UpdateMaterial passes the list by value, so a build
 * works on the skins as they stood when it was asked for, whatever is put on or taken off
 * meanwhile. ActiveSkins creates one set per SkinCharName up front, and its queries pick the set
 * by the character named in the skin or suit. Init only fills the lists from the player, so
 * UpdateMaterials has to follow before the page shows them.
 */
#include "scene/skins/ActiveSkins.h"

#include <algorithm>
#include <stdexcept>

#include "data/player/Player.h"
#include "foundation/core/log/Log.h"
#include "platform/async/WhenAll.h"
#include "scene/skins/SkinMaterial.h"

namespace World::Hotel::Skins {

ActiveSkinSet::ActiveSkinSet(SkinChar& sc) : sc(&sc), skinMaterial(std::make_unique<SkinMaterial>(sc)) {}

ActiveSkinSet::~ActiveSkinSet() = default;

ActiveSkinSet& ActiveSkinSet::Add(const SkinPtr& skin) {
    const std::set<std::string> painted(skin->regions.begin(), skin->regions.end());
    // Walks from the back so that erasing an entry does not shift those still to be visited. With
    // A painting head and B painting arm and leg, a new skin that paints leg takes B off as a
    // whole and leaves A on. Only regions are compared; emptyRegions play no part.
    for (auto worn = skins.size(); worn-- > 0;) {
        const auto& regions = skins[worn]->regions;
        if (std::any_of(regions.begin(), regions.end(), [&](const std::string& r) { return painted.contains(r); }))
            skins.erase(skins.begin() + static_cast<std::ptrdiff_t>(worn));
    }
    // A skin without regions shares none, so it is only ever worn once.
    std::erase(skins, skin);
    skins.push_back(skin);
    return *this;
}

ActiveSkinSet& ActiveSkinSet::Remove(const SkinPtr& skin) {
    std::erase(skins, skin);
    skin->MaybeReleaseTextures();
    return *this;
}

ActiveSkinSet& ActiveSkinSet::Toggle(const SkinPtr& skin) { return Has(*skin) ? Remove(skin) : Add(skin); }

ActiveSkinSet& ActiveSkinSet::RemoveAll() {
    skins.clear();
    return *this;
}

ActiveSkinSet& ActiveSkinSet::DressSuit(const SkinSuit& suit) {
    RemoveAll();
    skins.insert(skins.end(), suit.skins.begin(), suit.skins.end());
    return *this;
}

bool ActiveSkinSet::Has(const Skin& skin) const {
    // Compares addresses, so another Skin object with the same names does not count as worn.
    return std::any_of(skins.begin(), skins.end(), [&](const SkinPtr& worn) { return worn.get() == &skin; });
}

bool ActiveSkinSet::IsSuitDressed(const SkinSuit& suit) const {
    // With equal counts, finding every worn skin in the suit is enough; the order does not matter,
    // and one extra skin makes the answer false.
    if (skins.size() != suit.skins.size()) return false;
    return std::all_of(skins.begin(), skins.end(), [&](const SkinPtr& worn) {
        return std::find(suit.skins.begin(), suit.skins.end(), worn) != suit.skins.end();
    });
}

ActiveSkinSet& ActiveSkinSet::AddInitialSkins(const std::set<std::string>& serializedSkinNames) {
    // The set yields the names in sorted order, so where two of them share a region the later one
    // in that order stays on.
    for (const auto& text : serializedSkinNames) {
        const auto name = SerializedSkinName::TryParse(text);
        if (!name) {
            log()->warn("Invalid initial skin: " + text);
            continue;
        }
        if (name->charName != sc->charName) continue;
        if (SkinPtr skin = sc->FindSkin(name->groupName, name->skinName)) {
            Add(skin);
        } else {
            log()->warn("Unknown skin: " + text);
        }
    }
    return *this;
}

Platform::Task<void> ActiveSkinSet::UpdateMaterial() { return skinMaterial->BuildSkin(skins); }

void ActiveSkinSet::ApplySkin(Platform::SkeletonAnimation& renderer) const { skinMaterial->ApplySkin(renderer); }
void ActiveSkinSet::ApplySkin(Platform::SkeletonGraphic& graphic) const { skinMaterial->ApplySkin(graphic); }
void ActiveSkinSet::Destroy() { skinMaterial->Destroy(); }

const std::shared_ptr<::Core::Utils::Log>& ActiveSkinSet::log() {
    static const auto logger = ::Core::Utils::Log::create("ActiveSkinSet");
    return logger;
}

ActiveSkins::ActiveSkins(std::shared_ptr<SkinsCatalogue> skinsCatalogue) : catalogue(std::move(skinsCatalogue)) {
    for (const auto& entry : skinCharNames.entries()) {
        // The set keeps a raw pointer to this character. The catalogue member is declared before
        // sets and is therefore destroyed after them, which keeps the pointer valid.
        SkinChar* sc = catalogue->GetSkinChar(entry.value);
        if (!sc) throw std::invalid_argument("The wardrobe catalogue has no character " + std::string(entry.name));
        sets.emplace(entry.value, std::make_unique<ActiveSkinSet>(*sc));
    }
}

ActiveSkins::ActiveSkins() : ActiveSkins(SkinsCatalogue::instance()) {}

ActiveSkins::~ActiveSkins() = default;

void ActiveSkins::Init(const Model::Players::Player& player) {
    Get(SkinCharName::Zev).AddInitialSkins(player.skins.zevDressed);
    Get(SkinCharName::Zidudi).AddInitialSkins(player.skins.zidudiDressed);
}

Platform::Task<void> ActiveSkins::UpdateMaterials() {
    std::vector<Platform::Task<void>> builds;
    for (auto& [charName, set] : sets) builds.push_back(set->UpdateMaterial());
    return Platform::WhenAll(std::move(builds));
}

// The constructor filled a set for each entry of skinCharNames; at() throws for any other value.
ActiveSkinSet& ActiveSkins::Get(SkinCharName charName) { return *sets.at(charName); }

bool ActiveSkins::HasSkin(const Skin& skin) { return Get(skin.charName).Has(skin); }

bool ActiveSkins::IsSuitDressed(const SkinSuit& suit) { return Get(suit.charName).IsSuitDressed(suit); }

void ActiveSkins::Dispose() {
    for (auto& [charName, set] : sets) set->Destroy();
}

}  // namespace World::Hotel::Skins
