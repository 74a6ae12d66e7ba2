#pragma once
// The system clipboard. Without a window the text is kept in the process; the
// window backend installs the system's clipboard.

#include <functional>
#include <string>

namespace Platform {

class Clipboard {
public:
    struct Backend {
        std::function<void(const std::string&)> setText;
        std::function<std::string()> getText;
    };

    static void SetText(const std::string& text);
    static std::string Text();

    static void SetBackend(Backend backend);
    // Back to the in-process clipboard.
    static void ResetBackend();
};

}  // namespace Platform
