/*
 * Loads and clears the design tables as one group, each through its own static functions. Reset
 * also clears the chapters and level metas, which neither loading function touches.
 */
#include "data/tables/DesignTables.h"

#include "data/tables/Achievements.h"
#include "data/tables/Avatars.h"
#include "data/tables/Chapters.h"
#include "data/tables/HotelSkins.h"
#include "data/tables/Hotels.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/Singletons.h"

namespace Model::GameData {

void DesignTables::Init() {
    Upgrades::Init();
    Hotels::Init();
    AchievementData::Achievements::Init();
    Avatars::Avatars::Init();
    HotelSkins::Init();
}

void DesignTables::InitLevelTables() {
    Upgrades::Init();
    Hotels::Init();
    Avatars::Avatars::Init();
    HotelSkins::Init();
}

void DesignTables::Reset() {
    Upgrades::Reset();
    Hotels::Reset();
    AchievementData::Achievements::Reset();
    // The avatars live in the singleton registry, so they are forgotten by removing that object
    // and not through a Reset of their own.
    Core::Utils::Singletons::Remove<Avatars::Avatars>();
    HotelSkins::Reset();
    Chapters::Reset();
    Model::Level::LevelMetas::Reset();
}

}  // namespace Model::GameData
