#pragma once
// hotel-dev ui render SeasonPass/<Skin>Season/<View> --open: the season pass screen and
// its popups over a sample twenty-level pass of that skin, for a player at hotel 1
// level 30. States: "progress" (the default: level 3 of 20 with the progress animation
// from level 2 played, the first rewards collected), "ticket" (the same with the
// golden ticket), "safe" (the whole road and the golden safe reached with the ticket).

#include <string>

namespace Dev {

class OffscreenFrames;

// The season pass screen, its level column, the golden ticket's screens and the offer popups.
bool IsSeasonPassScreenSample(const std::string& path);
// 2 for an unknown state or view.
int OpenSeasonPassScreenSample(const std::string& path, const std::string& state, OffscreenFrames& frames);

}  // namespace Dev
