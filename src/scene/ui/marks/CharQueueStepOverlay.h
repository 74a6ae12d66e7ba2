#pragma once
// The numbered mark over the target of a hero's pending steps, drawn on the screen
// over the hotel: the numbers of the steps that aim there, joined by plus signs
// ("1+3"). Made from "Components/ZevQueueStepOverlay" or
// "Components/ZidudiQueueStepOverlay"; the template's number and plus texts are
// hidden patterns that every shown number and plus sign copies into the container.

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RectTransform.h"

namespace Platform {
class Text;
}

namespace View::Components {

class CharQueueStepOverlay : public Platform::Component {
public:
    // --- Set in the template
    Platform::Ref<Platform::RectTransform> root;       // placed on the screen point
    Platform::Ref<Platform::RectTransform> container;  // lays the texts out in a row
    Platform::Ref<Platform::Text> digitTxt;
    Platform::Ref<Platform::Text> plusTxt;

    struct Digit {
        int num = 0;
        Platform::Ref<Platform::Text> digitTxt;
        Platform::Ref<Platform::Text> plusTxt;  // the plus sign after it, or none
    };
    std::vector<Digit> digits;
    Platform::Vector3 screenPoint;

    // Puts the mark on the screen point (pixels, y up), where it stays; each frame
    // again while drawn looks are updated (Platform::DrawnLooks).
    CharQueueStepOverlay& Init(Platform::Vector3 point);
    // The number at the end, after a plus sign when numbers are shown already.
    void AddDigit(int value);
    // Every number one less; those that reach 0 go with their plus sign. True while
    // numbers remain.
    bool Dequeue();
    // No numbers: the mark as it was made, for another point.
    void Clear();
    // What the mark shows, as "1+3".
    std::string ShownText() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();
    Platform::Text* Copy(const Platform::Ref<Platform::Text>& pattern, std::string text);
    void Rebuild();
};

}  // namespace View::Components
