/*
 * Caches a switch in memory and touches the disk only when its value changes.
 */
#include "foundation/core/files/OneBooleanFile.h"

#include "foundation/core/files/FileUtils.h"
#include "platform/device/DataFolder.h"
#include "platform/gui/Gui.h"

namespace Core::Utils {

// Members are initialized in the order of their declaration, so filePath is already set when
// FullPath() reads it for value0.
OneBooleanFile::OneBooleanFile(std::string filePath)
    : filePath(std::move(filePath)), value0(FileUtils::Exists(FullPath())) {}

void OneBooleanFile::SetValue(bool value) {
    if (value == value0) return;
    if (value) {
        FileUtils::WriteAllText(FullPath(), "");
    } else {
        FileUtils::Delete(FullPath());
    }
    // Stored last: if the write or deletion throws, the old value stays and the same call can be
    // tried again.
    value0 = value;
}

void OneBooleanFile::GuiLayoutToggle(const std::string& text) {
    bool value = value0;
    if (Platform::Gui::Checkbox(text, value)) SetValue(value);
}

std::string OneBooleanFile::FullPath() const { return Platform::DataFolder::PathOf(filePath); }

}  // namespace Core::Utils
