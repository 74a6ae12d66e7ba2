#pragma once
// A developer switch kept as the presence of a file in the data folder, such as
// "no-server-sync". The value is read once, when the switch is made.

#include <string>

namespace Core::Utils {

class OneBooleanFile {
public:
    explicit OneBooleanFile(std::string filePath);

    bool Value() const { return value0; }
    // True writes an empty file, false deletes it; nothing when the value stays.
    void SetValue(bool value);
    // Draws the switch as a toggle of the immediate-mode GUI with the text; what the
    // user sets is stored at once.
    void GuiLayoutToggle(const std::string& text);

    // The data folder + "/" + the file's path.
    std::string FullPath() const;
    const std::string& FilePath() const { return filePath; }

private:
    std::string filePath;
    bool value0;
};

}  // namespace Core::Utils
