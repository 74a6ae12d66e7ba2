#pragma once
// The one-time repair of players whose last completed lesson is 890, an id the lesson
// registry no longer has; the hotel view's routine chain runs it first (App::tutorialFix890).

#include "platform/async/Task.h"

namespace Core::AppModule::Tutorial {

class TutorialFix890 {
public:
    virtual ~TutorialFix890() = default;
    virtual Platform::Task<void> MaybeFixMissedUpgradesAndUserId() = 0;
};

}  // namespace Core::AppModule::Tutorial
