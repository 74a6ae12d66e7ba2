/*
 * Turns the state of a lost level into plain data that a popup can draw, without touching a scene
 * object. One function picks the title, reward icons and price of the continue; the other picks
 * the text, images and values of the give-up view. Both depend on their arguments alone and
 * neither needs the other to run first.
 */
#include "ui/popups/level/SecondChanceOffer.h"

namespace View::Popups {

SecondChanceOffer SecondChanceOffer::For(const Model::Game::GameGoalsStatus& status, int32_t defeatNumber) {
    SecondChanceOffer offer;
    offer.cost = CostOf(defeatNumber);
    // Defeat 1 costs 1 * 20 = 20 gems and leaves icons[2] at Picture::none, so it stays hidden;
    // defeat 2 costs 40 and fills it.
    const bool again = defeatNumber >= 2;
    if (status.IsAnyRestrictionFailed()) {
        // The first match wins: with both a banish and a trash restriction failed, the banish
        // title is used. The expire title is what remains.
        offer.titleKey = status.noBanishRestrictionFailed  ? "SecondChancePopup.banishFailTitle"
                         : status.noTrashRestrictionFailed ? "SecondChancePopup.trashFailTitle"
                                                           : "SecondChancePopup.expireFailTitle";
        // A new chance and confetti; from the second continue the speed booster too.
        offer.icons[0] = {Picture::newChance, "", true, "SecondChancePopup.secondChanceTitle"};
        offer.icons[1] = {Picture::rocket, "", true, "Booster.confetti.name"};
        if (again) offer.icons[2] = {Picture::speed, "", true, "Booster.speedBooster.name"};
    } else {
        offer.titleKey = "SecondChancePopup.guestsFailTitle";
        // More time and guests; from the second continue the genie too.
        offer.icons[0] = {Picture::time, "SecondChancePopup.timeReward$1", false, ""};
        offer.icons[1] = {Picture::guests, "SecondChancePopup.guestsReward3", false, ""};
        if (again) offer.icons[2] = {Picture::genie, "", true, "Booster.superBloom.name"};
    }
    offer.firstPlus = true;
    offer.secondPlus = again;
    return offer;
}

SecondChanceGiveUpView SecondChanceGiveUpView::For(const Model::Game::GameGoalsStatus& status, bool inFurthestHotel,
                                                   const std::optional<std::string>& marathonTarget,
                                                   const std::optional<std::string>& cascadeTarget) {
    SecondChanceGiveUpView view;
    if (status.marathonScore > 0 && inFurthestHotel) {
        view.textKey = "ExitSecondChancePopupHappenings";
        view.marathonIcon = true;
        // Another target leaves the image empty, while the icon and its value are still shown.
        if (marathonTarget && (*marathonTarget == "likes" || *marathonTarget == "smiles"))
            view.marathonImage = *marathonTarget;
        view.marathonValue = status.marathonScore;
    } else {
        view.textKey = "ExitSecondChancePopup";
    }
    if (!inFurthestHotel || status.cascadeScore <= 0) return view;
    view.textKey = "SecondChancePopup.cascadeGoal";
    // When both events count the same thing, only the text changes and no cascade icon is added
    // beside the marathon one.
    const bool same = marathonTarget && cascadeTarget && *marathonTarget == *cascadeTarget;
    if (same) return view;
    view.cascadeIcon = true;
    view.cascadeImage = cascadeTarget.value_or("");
    view.cascadeValue = status.cascadeScore;
    return view;
}

}  // namespace View::Popups
