#pragma once
// The marathon group calls over the sync service: its address and its current
// authentication put into each request. Request lines are logged as the HTTP client
// logs them, without the authentication.

#include <memory>

#include "events/marathon/MarathonGroupClient.h"

namespace Core::Managers::Network {

class SyncService;

class SyncMarathonGroupClient final : public Core::AppModule::Happenings::Marathon::Service::MarathonGroupClient {
public:
    // The sync service of the moment (the manager's, once it exists).
    explicit SyncMarathonGroupClient(std::function<std::shared_ptr<SyncService>()> service) : service(std::move(service)) {}
    ::Platform::Task<std::string> Post(std::string path, std::string groupId) override;

private:
    std::function<std::shared_ptr<SyncService>()> service;
};

}  // namespace Core::Managers::Network
