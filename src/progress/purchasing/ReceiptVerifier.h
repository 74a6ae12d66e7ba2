#pragma once
// Where the purchase controller sends a store receipt before anything is
// credited: the game server, or a stand-in in tests.

#include <functional>
#include <string>
#include <vector>

#include "progress/sync/PurchaseRecords.h"

namespace Core::AppModule::Purchasing {

struct ReceiptVerdict {
    enum class Kind {
        verified,     // the receipt is good; `orders` are the server's orders to run
        refused,      // the receipt is not (forged, of another player): it never will be
        unavailable,  // no answer, or one that says nothing of the receipt: try again later
    };
    Kind kind = Kind::unavailable;
    std::vector<std::string> orders;  // each order's JSON object text
    std::string reason;               // for the log
};

class ReceiptVerifier {
public:
    virtual ~ReceiptVerifier() = default;
    // Answers through `done`, at once or later (on the main thread).
    virtual void Verify(Core::Managers::Network::VerifyPurchaseReq request, std::function<void(ReceiptVerdict)> done) = 0;
};

}  // namespace Core::AppModule::Purchasing
