/*
 * Builds the offer's countdown label by adding three hours to the player's last activation time
 * and subtracting the server clock; with no player loaded the text is empty.
 */
#include "ui/screens/wardrobe/WardrobeOfferTimer.h"

#include <chrono>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/texts/TimeFormatUtils.h"

namespace View::Screen::Wardrobe {

std::string WardrobeOfferTimerText(const Core::App& app) {
    const Model::Players::Player* player = app.player();
    if (!player) return {};
    constexpr std::chrono::milliseconds offerDuration = std::chrono::hours(3);
    const auto end = player->wardrobeOffer.lastActivation + offerDuration;
    const auto now = std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::milliseconds(Core::Utils::ServerTime::GetTimeUnixMillis()));
    // Negative once the three hours are over; the callback below then supplies the empty text.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
    return Core::Utils::TimeFormatUtils::GetTimerTextShort(left, [] { return std::string(); });
}

}  // namespace View::Screen::Wardrobe
