/*
 * Logs the error of a failed task and then calls the installed handler, if there is one.
 */
#include "ui/framework/tasks/UITaskErrors.h"

#include <utility>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"

namespace Core::UI {
namespace {

// Built on first use, so a handler can be installed even during static initialisation.
UITaskErrors::Handler& CurrentHandler() {
    static UITaskErrors::Handler handler;
    return handler;
}

const Core::Utils::Log& uITaskErrorsLog() {
    static const Core::Utils::Log instance("UITaskErrors");
    return instance;
}

}  // namespace

void UITaskErrors::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void UITaskErrors::Report(const std::string& task, std::exception_ptr error) {
    try {
        // Rethrowing gives access to the message; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        uITaskErrorsLog().error("the work of " + task + " failed; the task was ended", e);
    } catch (...) {
        uITaskErrorsLog().error("the work of " + task + " failed with an unknown error; the task was ended");
    }
    // Works on a copy, so the handler may call SetHandler while it runs.
    if (auto handler = CurrentHandler()) handler(task, std::move(error));
}

}  // namespace Core::UI
