/*
 * Posts a receipt with the sync service's authentication and turns either the parsed reply or the
 * exception into a single verdict for the callback. Verify starts the coroutine and returns
 * without waiting for it, while VerdictOf judges a reply already in hand. Both use the same
 * helpers for a verified receipt and for a final refusal.
 */
#include "progress/sync/ServerReceiptVerifier.h"

#include "progress/sync/HttpClient.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/NetworkErrors.h"
#include "progress/sync/SyncService.h"

namespace Core::Managers::Network {
namespace {

using Core::AppModule::Purchasing::ReceiptVerdict;

// A reply without a payload or without commands is still verified; its orders then stay as the
// verdict starts out.
ReceiptVerdict Verified(const VerifyPurchaseResp& resp) {
    ReceiptVerdict verdict;
    verdict.kind = ReceiptVerdict::Kind::verified;
    if (auto payload = OpenPayload(resp.payload); payload && payload->commands) verdict.orders = *payload->commands;
    return verdict;
}

bool RefusedForGood(int64_t status) { return status == 422 || status == 409; }

::Platform::Task<void> Send(std::shared_ptr<SyncService> service, VerifyPurchaseReq request,
                            std::function<void(ReceiptVerdict)> done) {
    ReceiptVerdict verdict;
    try {
        if (service->Auth()) request.auth = service->Auth();
        const auto resp = co_await PostJson<VerifyPurchaseReq, VerifyPurchaseResp>(
            service->httpClient(), service->ToUrl(PurchasePaths::verify), request, true);
        verdict = Verified(resp);
    } catch (const HttpException& e) {
        // For example 409 gives refused, while 500 gives unavailable.
        verdict.kind = RefusedForGood(e.responseCode) ? ReceiptVerdict::Kind::refused : ReceiptVerdict::Kind::unavailable;
        verdict.reason = "status " + std::to_string(e.responseCode);
    } catch (const std::exception& e) {
        // Only the reason is set here, so the kind stays at the verdict's default.
        verdict.reason = IsNetworkException(&e) ? "no answer" : "unreadable answer";
    }
    // Called outside the try, so an exception from the callback is not taken for a failed request.
    done(std::move(verdict));
}

}  // namespace

void ServerReceiptVerifier::Verify(VerifyPurchaseReq request, std::function<void(ReceiptVerdict)> done) {
    Send(service, std::move(request), std::move(done)).Forget();
}

ReceiptVerdict ServerReceiptVerifier::VerdictOf(int status, const std::string& body) {
    ReceiptVerdict verdict;
    if (status == 200) {
        try {
            return Verified(ParseJson<VerifyPurchaseResp>(body));
        } catch (const std::exception&) {
            verdict.reason = "unreadable answer";
            return verdict;
        }
    }
    verdict.kind = RefusedForGood(status) ? ReceiptVerdict::Kind::refused : ReceiptVerdict::Kind::unavailable;
    verdict.reason = "status " + std::to_string(status);
    return verdict;
}

}  // namespace Core::Managers::Network
