#pragma once
// Sends store receipts to the game server (the sync service's address and
// authentication) and reads its verdict: 200 with the orders, 422 or 409 for a
// receipt that is refused for good, anything else as "try again later".

#include <memory>

#include "progress/purchasing/ReceiptVerifier.h"

namespace Core::Managers::Network {

class SyncService;

class ServerReceiptVerifier final : public Core::AppModule::Purchasing::ReceiptVerifier {
public:
    explicit ServerReceiptVerifier(std::shared_ptr<SyncService> service) : service(std::move(service)) {}

    void Verify(VerifyPurchaseReq request, std::function<void(Core::AppModule::Purchasing::ReceiptVerdict)> done) override;

    // The verdict of a reply: its status and body, as the server sent them.
    static Core::AppModule::Purchasing::ReceiptVerdict VerdictOf(int status, const std::string& body);

private:
    std::shared_ptr<SyncService> service;
};

}  // namespace Core::Managers::Network
