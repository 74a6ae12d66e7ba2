#pragma once
// Where a saved player record goes besides the player file: the sync with the
// game server, which also holds the developer switch that stops all saving.

namespace Model::Players {

struct PlayerDto;

class PlayerProgressSync {
public:
    virtual ~PlayerProgressSync() = default;

    // While on, the record is neither saved nor synchronised.
    virtual bool useZeroPlayer() const = 0;
    // Queues the record for upload when forced or replacing.
    virtual void SyncPlayerProgress(const PlayerDto& dto, bool forceSync, bool replaceProgress) = 0;
};

}  // namespace Model::Players
