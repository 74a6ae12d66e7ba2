#pragma once
// Loads that insist: an asset load by key that fails shows the connection-error popup,
// whose retry starts the load again (a new load from the same function), until one
// succeeds. A load released before it completes ends quietly. The popup is the game's
// (View::Popups::ConnectionErrorPopup::Install sets it); without one a failure is
// logged and nothing retries.

#include <functional>

#include "platform/assets/Assets.h"
#include "platform/async/Task.h"

namespace Core::Utils {

class Addrs {
public:
    using HandleFn = std::function<::Platform::AssetHandle()>;
    using OnSucceed = std::function<void(::Platform::AssetHandle)>;
    using PopupShower = std::function<void(std::function<void()> onRetry)>;

    // Starts the load (a key outside the asset root throws here, at once) and calls
    // `onCompleteSucceed` with the handle of the load that succeeded.
    static void MustLoad(HandleFn handleFn, OnSucceed onCompleteSucceed);
    // The same as a task: it completes with the successful handle and never fails; it
    // is cancelled when its load is released, or when a failure finds no popup.
    static ::Platform::Task<::Platform::AssetHandle> MustLoad(HandleFn handleFn);

    static void SetConnectionErrorPopupShower(PopupShower show);
};

}  // namespace Core::Utils
