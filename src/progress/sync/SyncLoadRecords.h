#pragma once
// What the initial load of the player answers, and the upload's records.

#include <memory>
#include <optional>
#include <string>

#include "data/player/PlayerDto.h"
#include "data/player/PlayerFile.h"
#include "progress/sync/SyncRecords.h"

namespace Model::Players {
class Player;
}

namespace Core::Managers {

struct InitLoadData {
    std::optional<Network::ResponsePayloadDto> responsePayloadDto;
    std::optional<std::string> socialUserId;
    std::optional<Network::InitUpdatePopupDto> updatePopup;
    std::optional<Network::InitAfterUpdateDto> afterUpdate;
    std::optional<Network::DeveloperToolsDto> developerTools;
    bool showFbConnect = false;

    bool forceUpdateClient() const { return updatePopup && updatePopup->blockApp; }
};

struct InitUserTaskResult {
    std::string userId;
    std::optional<Model::Players::PlayerDto> dto;
    InitLoadData data;
};

struct SyncInfo {
    bool firstStart = false;
    std::shared_ptr<Model::Players::Player> player;
    InitLoadData data;
};

struct InitialLoadResult {
    std::shared_ptr<Model::Players::Player> player;
    bool firstStart = false;
    InitLoadData data;
};

struct InitialLoadError {
    bool isNetworkError = false;
    std::string message;
};

struct SyncProgress {
    std::string progress;  // the record as player-file JSON
    bool replaceProgress = false;
    // The write of the player file the upload waits for (set at the submission).
    Model::Players::PlayerFile::QueuedWrite written;
};

struct CheckProgressResult {
    bool clientProgressIsOutOfDate = false;
};

}  // namespace Core::Managers
