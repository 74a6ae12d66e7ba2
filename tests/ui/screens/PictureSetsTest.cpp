// The picture sets of the upgrade popups and the hotel tiles: exactly the upgrade's
// tier shown, and one icon of a set (none for an index outside it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UiFixture.h"
#include "ui/screens/fly/HotelUpgradeImages.h"
#include "ui/screens/fly/IconsSet.h"

using namespace View::Components;
using Model::Director::Upgrades::UpgradeId;
using Platform::GameObject;

namespace {

// Builds small object trees by hand, attaches the component under test and compares which children
// are active after each call. Each test reuses one component for all its cases, so every call must
// also undo what the previous one showed. The expected values are therefore the full set of
// visible pictures, not just the one asked for.
class PictureSetsTest : public UiTest {
protected:
    GameObject& Add(GameObject& parent, const std::string& name) {
        return *GameObject::Create(name, &parent.transform(), Platform::TransformKind::rect);
    }
    // "upgrade:tier" of every shown tier of every shown upgrade.
    static std::vector<std::string> Shown(const GameObject& container) {
        // The list follows the order of the children and reads their own active flags. The tiers
        // of a hidden upgrade are left out even if they are active themselves, since they can't be
        // seen.
        std::vector<std::string> shown;
        for (Platform::Transform* upgrade : container.transform().children()) {
            if (!upgrade->gameObject().activeSelf()) continue;
            for (Platform::Transform* tier : upgrade->children())
                if (tier->gameObject().activeSelf())
                    shown.push_back(upgrade->gameObject().name() + ":" + tier->gameObject().name());
        }
        return shown;
    }
};

TEST_F(PictureSetsTest, AnUpgradesPictureShowsExactlyItsTier) {
    GameObject& root = MakeCanvas();
    GameObject& container = Add(root, "Upgrades");
    const UpgradeId first = UpgradeId(0), second = UpgradeId(1);
    // The tree uses names as keys: an upgrade object is named by ToString of its id and its
    // children by their tier number. A change to either naming has to be made here too.
    for (UpgradeId id : {first, second}) {
        GameObject& upgrade = Add(container, Model::Director::Upgrades::ToString(id));
        for (const char* tier : {"0", "1", "2", "3"}) Add(upgrade, tier);
    }
    Add(container, "Frame");  // not an upgrade: hidden too
    auto* images = root.AddComponent<HotelUpgradeImages>();
    images->upgradesContainer = &container.transform();

    struct Case {
        UpgradeId upgrade;
        int tier;
        std::vector<std::string> shown;
    };
    const std::string a = Model::Director::Upgrades::ToString(first), b = Model::Director::Upgrades::ToString(second);
    // Moving from first to second must hide first again, or its tier 2 would still be listed. Tier
    // 9 has no child, so nothing may remain visible and no other tier stands in for it.
    for (const Case& c :
         std::vector<Case>{{first, 2, {a + ":2"}}, {second, 0, {b + ":0"}}, {first, 3, {a + ":3"}}, {second, 9, {}}}) {
        images->SetImage(c.upgrade, c.tier);
        EXPECT_EQ(Shown(container), c.shown) << Model::Director::Upgrades::ToString(c.upgrade) << " " << c.tier;
        EXPECT_FALSE(container.transform().Find("Frame")->gameObject().activeSelf());
    }
}

TEST_F(PictureSetsTest, AnIconSetShowsTheIconAtTheIndexAndNoneOutsideIt) {
    GameObject& root = MakeCanvas();
    auto* set = root.AddComponent<IconsSet>();
    std::vector<GameObject*> made;
    for (const char* name : {"Hotel1", "Hotel2", "Hotel3"}) made.push_back(&Add(root, name));
    // The gap shifts the later icons by one: index 2 is made[1], Hotel2, and index 3 is made[2],
    // Hotel3.
    set->icons = {made[0], nullptr, made[1], made[2]};  // an empty entry is skipped
    struct Case {
        int index;
        std::vector<bool> shown;
    };
    // Valid indices run from 0 to 3, so -1 and 4 lie just outside on either side, and 1 hits the
    // empty entry. The -1 case follows one that showed Hotel3, so it also proves that a bad index
    // hides the previous icon.
    for (const Case& c : std::vector<Case>{{0, {true, false, false}},
                                           {2, {false, true, false}},
                                           {3, {false, false, true}},
                                           {-1, {false, false, false}},
                                           {4, {false, false, false}},
                                           {1, {false, false, false}}}) {
        set->SetIconIdx(c.index);
        std::vector<bool> shown;
        // Reads the created objects and not set->icons, which holds a null entry.
        for (GameObject* icon : made) shown.push_back(icon->activeSelf());
        EXPECT_EQ(shown, c.shown) << c.index;
    }
}

}  // namespace
