#pragma once
// Why the pre-level popup opened; the popup sends it with its analytics.

#include <cstdint>

namespace View::Popups {

enum class StartLevelCause : int32_t {
    playButton = 0,
    customLevel = 1,
    retryAfterLose = 2,
    tutorial = 3,
    achievements = 4,
    marathonQualification = 5,
    cascadeStartPopup = 6,
};

}  // namespace View::Popups
