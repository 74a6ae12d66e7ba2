/*
 * Turns the active upgrades into the one or two tiers that apply to an item. A policy stores only
 * upgrade ids and caps, and reads the tiers from the ActiveUpgrades passed to GetTiers, so one
 * immutable policy can serve different sets. The four implementations differ in whether they have
 * a second upgrade and whether they limit the tiers.
 */
#pragma once
// Which upgrade (or two) decides an item's price and picture, optionally capped
// at a tier.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "common/UpgradeId.h"
#include "level/planning/upgrades/ActiveUpgrades.h"

namespace Model::Director::Upgrades {

// The tier of the main upgrade and, when there is one, of the second.
using ItemTiers = std::pair<int32_t, std::optional<int32_t>>;

// In the implementations here upgradeId2 is empty exactly when the second part of GetTiers is
// empty, so callers may test either. A new policy should keep the two in agreement. Tiers are read
// whether or not the upgrade is enabled.
class ItemUpgradePolicy {
public:
    virtual ~ItemUpgradePolicy() = default;

    virtual UpgradeId upgradeId() const = 0;
    virtual std::optional<UpgradeId> upgradeId2() const = 0;
    // Fails as ActiveUpgrades::Get does when the set lacks an upgrade.
    virtual ItemTiers GetTiers(const ActiveUpgrades& activeUpgrades) const = 0;
};

using ItemUpgradePolicyPtr = std::shared_ptr<const ItemUpgradePolicy>;

// Passes the upgrade's tier through unchanged: tier 3 gives 3 and no second tier.
class ItemUpgradeOneToOne final : public ItemUpgradePolicy {
public:
    explicit ItemUpgradeOneToOne(UpgradeId upgradeId) : upgradeId_(upgradeId) {}

    UpgradeId upgradeId() const override { return upgradeId_; }
    std::optional<UpgradeId> upgradeId2() const override { return std::nullopt; }
    ItemTiers GetTiers(const ActiveUpgrades& activeUpgrades) const override {
        return {activeUpgrades.Get(upgradeId_).tier, std::nullopt};
    }

private:
    UpgradeId upgradeId_;
};

// For an item that stops gaining from its upgrade above a certain tier.
class ItemUpgradeCapped final : public ItemUpgradePolicy {
public:
    ItemUpgradeCapped(UpgradeId upgradeId, int32_t cap) : upgradeId_(upgradeId), cap_(cap) {}

    UpgradeId upgradeId() const override { return upgradeId_; }
    std::optional<UpgradeId> upgradeId2() const override { return std::nullopt; }
    int32_t cap() const { return cap_; }
    ItemTiers GetTiers(const ActiveUpgrades& activeUpgrades) const override {
        // The cap is only an upper limit: with cap 1, tier 4 gives 1 and tier 0 stays 0.
        return {std::min(cap_, activeUpgrades.Get(upgradeId_).tier), std::nullopt};
    }

private:
    UpgradeId upgradeId_;
    int32_t cap_;
};

// For an item that depends on two upgrades at once; neither tier limits the other.
class ItemUpgradeComposite final : public ItemUpgradePolicy {
public:
    ItemUpgradeComposite(UpgradeId upgradeId, UpgradeId upgradeId2) : upgradeId_(upgradeId), upgradeId2_(upgradeId2) {}

    UpgradeId upgradeId() const override { return upgradeId_; }
    std::optional<UpgradeId> upgradeId2() const override { return upgradeId2_; }
    ItemTiers GetTiers(const ActiveUpgrades& activeUpgrades) const override {
        // Both upgrades must be in the set. Braces evaluate left to right, so when both are
        // missing the error names the main one.
        return {activeUpgrades.Get(upgradeId_).tier, activeUpgrades.Get(upgradeId2_).tier};
    }

private:
    UpgradeId upgradeId_;
    UpgradeId upgradeId2_;
};

// An absent cap does not limit.
class ItemUpgradeCompositeCapped final : public ItemUpgradePolicy {
public:
    ItemUpgradeCompositeCapped(UpgradeId upgradeId, std::optional<int32_t> cap1, UpgradeId upgradeId2,
                               std::optional<int32_t> cap2)
        : upgradeId_(upgradeId), cap1_(cap1), upgradeId2_(upgradeId2), cap2_(cap2) {}

    UpgradeId upgradeId() const override { return upgradeId_; }
    std::optional<UpgradeId> upgradeId2() const override { return upgradeId2_; }
    std::optional<int32_t> cap1() const { return cap1_; }
    std::optional<int32_t> cap2() const { return cap2_; }
    ItemTiers GetTiers(const ActiveUpgrades& activeUpgrades) const override {
        // An absent cap becomes the largest int32_t, so std::min returns the tier itself and no
        // separate branch is needed. With cap1 absent, cap2 at 2 and tiers 5 and 4, the result is
        // 5 and 2.
        constexpr int32_t noCap = std::numeric_limits<int32_t>::max();
        return {std::min(cap1_.value_or(noCap), activeUpgrades.Get(upgradeId_).tier),
                std::min(cap2_.value_or(noCap), activeUpgrades.Get(upgradeId2_).tier)};
    }

private:
    // Each cap is declared next to the upgrade it limits, in the order the constructor takes them.
    UpgradeId upgradeId_;
    std::optional<int32_t> cap1_;
    UpgradeId upgradeId2_;
    std::optional<int32_t> cap2_;
};

}  // namespace Model::Director::Upgrades
