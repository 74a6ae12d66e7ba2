#pragma once
// The player's progress in the achievements, as the achievement handlers and the
// notifications routine decide it.

#include <cstdint>

#include "common/AchievementId.h"
#include "foundation/core/EnumNames.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Main {

enum class AchievementUpdateType : int32_t { add = 0, set = 1 };

inline constexpr auto achievementUpdateTypeNames = Core::Utils::MakeEnumNames<AchievementUpdateType>({
    {AchievementUpdateType::add, "add"},
    {AchievementUpdateType::set, "set"}
});
constexpr const auto& EnumNamesOf(AchievementUpdateType) { return achievementUpdateTypeNames; }

using Model::AchievementsModel::AchievementId;

// The reward of the current stage is taken: the next stage begins.
class AchievementCompleteStageCommand final : public Command {
public:
    explicit AchievementCompleteStageCommand(AchievementId achievementId) : achievementId(achievementId) {}
    // The stage's goal is reached and a stage is left.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const AchievementId achievementId;
};

// Collecting a stage, as one change: the stage completed, its notification cleared and
// its reward granted as an achievement reward of the new stage, saved together.
class AchievementCollectStageCommand final : public Command {
public:
    explicit AchievementCollectStageCommand(AchievementId achievementId) : achievementId(achievementId) {}
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const AchievementId achievementId;
};

class AchievementProgressUpdateCommand final : public Command {
public:
    AchievementProgressUpdateCommand(AchievementId achievementId, int32_t progress,
                                     AchievementUpdateType achievementUpdateType)
        : achievementId(achievementId), progress(progress), achievementUpdateType(achievementUpdateType) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const AchievementId achievementId;
    const int32_t progress;
    const AchievementUpdateType achievementUpdateType;
};

class AchievementResetTimeUpdateCommand final : public Command {
public:
    // resetTime: Unix s.
    AchievementResetTimeUpdateCommand(AchievementId achievementId, int64_t resetTime)
        : achievementId(achievementId), resetTime(resetTime) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const AchievementId achievementId;
    const int64_t resetTime;
};

class AchievementSetNotifiedCommand final : public Command {
public:
    AchievementSetNotifiedCommand(AchievementId achievementId, bool notified)
        : achievementId(achievementId), notified(notified) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const AchievementId achievementId;
    const bool notified;
};

}  // namespace Core::Commands::Main
