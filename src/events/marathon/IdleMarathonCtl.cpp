/*
 * Gives the table a fixed user id and a network that always counts as reachable, and picks the
 * league to show from the event's list.
 */
#include "events/marathon/IdleMarathonCtl.h"

#include "data/player/happenings/HappeningMeta.h"

namespace Core::AppModule::Happenings::Marathon {

IdleMarathonCtl::IdleMarathonCtl(std::string ownUserId)
    : board([id = std::move(ownUserId)] { return id; }, [] { return true; }) {}

const Model::Happenings::League* IdleMarathonCtl::league() const {
    if (!running || !running->meta || !running->meta->marathon) return nullptr;
    const auto& leagues = running->meta->marathon->leagues;
    for (const auto& league : leagues)
        if (league.num == persistent.leagueNum) return &league;
    // A league number without a match falls back to the first league.
    return leagues.empty() ? nullptr : &leagues.front();
}

}  // namespace Core::AppModule::Happenings::Marathon
