#pragma once
// The design tables read at start-up, together.

namespace Model::GameData {

class DesignTables {
public:
    // Loads the tables read at start-up, in the order upgrades, hotels,
    // achievements, avatars, hotel skins. Chapters and level metas are read
    // per hotel on first use.
    static void Init();
    // The same without the achievements, for a tool that plays levels without the
    // game's screens and its achievements module, the table's only readers.
    static void InitLevelTables();
    // Forgets every table and cache (tests and tools that switch sources).
    static void Reset();
};

}  // namespace Model::GameData
