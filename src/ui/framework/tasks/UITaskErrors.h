#pragma once
// Where an error inside a task's work goes once the task has been ended: logged, then
// handed to the handler the game installs (it shows the error popup).

#include <exception>
#include <functional>
#include <string>

namespace Core::UI {

class UITaskErrors {
public:
    // The task's text form and the error. An empty handler only logs.
    using Handler = std::function<void(const std::string& task, std::exception_ptr error)>;
    static void SetHandler(Handler handler);
    static void Report(const std::string& task, std::exception_ptr error);
};

}  // namespace Core::UI
