#pragma once
// The popups ui render opens as the game fills them (its samples), for ui check to
// look at their texts as the player sees them.

#include <string>
#include <vector>

namespace Platform {
class GameObject;
struct SceneFile;
}  // namespace Platform

namespace Dev {

class OffscreenFrames;

// The states a popup's template is opened in (its usual one first, "" when it has no
// named ones); none when ui render has no sample of it.
std::vector<std::string> PopupSampleStates(const Platform::SceneFile& file);
// Opens the popup in its wrapper, filled as the game does in the state, and runs its
// show to the end; the top of what it made, or null when it could not be shown.
Platform::GameObject* OpenPopupSample(const Platform::SceneFile& file, const std::string& state,
                                      OffscreenFrames& frames);

}  // namespace Dev
