#pragma once
// Two file-system and clipboard hooks of the platform.

#include <string>

namespace Core::Utils {

class IOUtils {
public:
    // Called after some files are written or deleted. Nothing to do here: every
    // write through FileUtils is already flushed; platforms whose file system
    // must be flushed explicitly do it here.
    static void SyncFs() {}
    static void CopyToClipboard(const std::string& text);
};

}  // namespace Core::Utils
