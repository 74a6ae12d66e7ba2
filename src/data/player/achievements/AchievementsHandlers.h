#pragma once
// The handlers of the achievement types, registered by the achievements module.

#include <map>
#include <memory>

#include "common/AchievementType.h"
#include "data/player/achievements/AchievementTypeHandler.h"

namespace Model::GameData::AchievementData {

class AchievementsHandlers {
public:
    using AchievementType = Model::AchievementsModel::AchievementType;

    // None for a type without a handler.
    static std::shared_ptr<AchievementTypeHandler> Get(AchievementType type) {
        auto found = handlers().find(type);
        return found == handlers().end() ? nullptr : found->second;
    }
    static void Register(AchievementType type, std::shared_ptr<AchievementTypeHandler> handler) {
        handlers()[type] = std::move(handler);
    }
    static void Reset() { handlers().clear(); }

private:
    static std::map<AchievementType, std::shared_ptr<AchievementTypeHandler>>& handlers() {
        static std::map<AchievementType, std::shared_ptr<AchievementTypeHandler>> all;
        return all;
    }
};

}  // namespace Model::GameData::AchievementData
