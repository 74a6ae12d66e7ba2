#pragma once
// Where errors of tasks that nobody awaits go: a task that is forgotten, or dropped
// before anyone saw its failure. Cancellations come here too; the reporter can tell
// them apart (OperationCanceledError). By default errors are logged at error level
// and cancellations at info level.

#include <exception>
#include <functional>

namespace Platform {

using UnobservedErrorReporter = std::function<void(std::exception_ptr)>;

// An empty reporter restores the default.
void SetUnobservedErrorReporter(UnobservedErrorReporter reporter);
void ReportUnobservedError(std::exception_ptr error);

}  // namespace Platform
