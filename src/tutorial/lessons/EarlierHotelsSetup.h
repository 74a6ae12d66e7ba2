#pragma once
// The finished hotels as an admin-started new-station lesson finds them: the progress
// and upgrade tiers of every hotel before the lesson's own, which the lesson's set-up
// writes itself.

namespace Core {
class App;
}

namespace Core::AppModule::Tutorial::Lessons::EarlierHotelsSetup {

// Hotel 1 at level 41, as hotel 2's station lessons expect it.
void ForHotelTwo(Core::App& app);
// Hotels 1 and 2, as hotel 3's station lessons expect them.
void ForHotelThree(Core::App& app);
// Hotels 1 to 3, as hotel 4's station lessons expect them.
void ForHotelFour(Core::App& app);

}  // namespace Core::AppModule::Tutorial::Lessons::EarlierHotelsSetup
