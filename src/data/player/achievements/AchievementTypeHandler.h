#pragma once
// What the achievements module does for one type of achievement; each player's
// achievement record keeps the handler of its type.

namespace Model::GameData::AchievementData {

class AchievementTypeHandler {
public:
    virtual ~AchievementTypeHandler() = default;
};

}  // namespace Model::GameData::AchievementData
