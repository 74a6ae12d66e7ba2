#pragma once
// Gives the joined marathon of a live event a score; a marathon not joined yet is
// joined for it (kept 14 days).

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmSetMarathonScoreCommand final : public Command {
public:
    AdmSetMarathonScoreCommand(int32_t happeningId, int32_t score) : happeningId(happeningId), score(score) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override {
        return {{"happeningId", std::to_string(happeningId)}, {"score", std::to_string(score)}};
    }

    int32_t happeningId;
    int32_t score;
};

}  // namespace Core::Commands::Adm
