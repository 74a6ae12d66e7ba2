/*
 * Shows who is speaking and what is said, by switching parts of one reused panel on and off. The
 * place on the screen decides the balloon's side, and the side decides whether the avatar is
 * mirrored. SetUp sets every part anew, so nothing of the last message stays visible.
 */
#include "tutorial/overlay/MessagePanel.h"

#include "platform/scene/Quaternion.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tutorial/overlay/MessageBalloon.h"

namespace View::Components::TutorialKit {

// The centre column counts with the left one: MiddleCenter and MiddleLeft both give right,
// MiddleRight gives left.
MessagePanel::BalloonPosition MessagePanel::BalloonSideFor(AvatarPlace place) {
    switch (place) {
        case AvatarPlace::UpperRight:
        case AvatarPlace::MiddleRight:
        case AvatarPlace::LowerRight:
            return BalloonPosition::left;
        default:
            return BalloonPosition::right;
    }
}

MessageBalloon* MessagePanel::BalloonOn(BalloonPosition side) const {
    return side == BalloonPosition::left ? leftBalloon.Get() : rightBalloon.Get();
}

void MessagePanel::SetUp(Avatar avatar, BalloonPosition side, const std::string& message, bool showTapHint) {
    // Without a speaker the picture is hidden, and so are the balloons' tails.
    const bool speaker = avatar != Avatar::none;
    if (Platform::RectTransform* picture = avatarRect.Get()) {
        picture->gameObject().SetActive(speaker);
        // The identity branch matters as much as the turn, as it undoes the mirroring of an
        // earlier message.
        picture->SetLocalRotation(MirrorsAvatar(side) ? Platform::Quaternion::AngleAxis(180, {0, 1, 0})
                                                      : Platform::Quaternion::identity());
    }
    if (Platform::GameObject* zidudi = avatarZidudiObj.Get()) zidudi->SetActive(avatar == Avatar::zidudi);
    if (Platform::GameObject* zev = avatarZevObj.Get()) zev->SetActive(avatar == Avatar::zev);
    // Both balloons get the text, but only the one on the chosen side is active; a balloon the
    // template lacks is skipped.
    for (BalloonPosition each : {BalloonPosition::left, BalloonPosition::right}) {
        MessageBalloon* balloon = BalloonOn(each);
        if (!balloon) continue;
        balloon->ShowCorner(speaker);
        balloon->gameObject().SetActive(each == side);
        balloon->SetUp(message, showTapHint);
    }
    // The balloons have rebuilt their own layouts by now, so the panel is laid out around their
    // final sizes.
    if (Platform::RectTransform* rect = selfRect.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void MessagePanel::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MessagePanel>("MessagePanel")
        .Field("selfRect", &MessagePanel::selfRect)
        .Field("avatarRect", &MessagePanel::avatarRect)
        .Field("avatarGroup", &MessagePanel::avatarGroup)
        .Field("avatarZevObj", &MessagePanel::avatarZevObj)
        .Field("avatarZidudiObj", &MessagePanel::avatarZidudiObj)
        .Field("leftBalloon", &MessagePanel::leftBalloon)
        .Field("rightBalloon", &MessagePanel::rightBalloon);
}

}  // namespace View::Components::TutorialKit
