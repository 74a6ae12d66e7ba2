/*
 * Hands a task error that no awaiter saw to one process-wide reporter, or to the log when that
 * reporter is empty.
 */
#include "platform/async/UnobservedErrors.h"

#include <string>

#include "platform/Log.h"
#include "platform/async/OperationCanceledError.h"

namespace Platform {

namespace {
void DefaultReport(std::exception_ptr error) {
    try {
        // Rethrowing is how the type is found; the cancellation handler stands first because that
        // class derives from std::exception too.
        std::rethrow_exception(error);
    } catch (const OperationCanceledError& e) {
        LogWrite(LogLevel::info, "Task", std::string("Unobserved cancellation: ") + e.what());
    } catch (const std::exception& e) {
        LogWrite(LogLevel::error, "Task", std::string("Unobserved task error: ") + e.what());
    } catch (...) {
        LogWrite(LogLevel::error, "Task", "Unobserved task error of an unknown kind");
    }
}

UnobservedErrorReporter& Reporter() {
    static UnobservedErrorReporter reporter;
    return reporter;
}
}  // namespace

void SetUnobservedErrorReporter(UnobservedErrorReporter reporter) { Reporter() = std::move(reporter); }

void ReportUnobservedError(std::exception_ptr error) {
    // A null error ends here, before DefaultReport could rethrow it.
    if (!error) return;
    if (Reporter()) Reporter()(error);
    else DefaultReport(error);
}

}  // namespace Platform
