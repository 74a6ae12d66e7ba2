/*
 * Lists the fields through which the JSON macros handle the two receipt-check records, inherited
 * fields included.
 */
#include "progress/sync/PurchaseRecords.h"

#include "foundation/core/json/JsonHelper.h"

namespace Core::Managers::Network {

HOTEL_JSON_RECORD(VerifyPurchaseReq, auth, receipt, uiContext, currency, price)
HOTEL_JSON_RECORD(VerifyPurchaseResp, time, payload, orderId, repeated)

}  // namespace Core::Managers::Network
