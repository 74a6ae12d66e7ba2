#pragma once
// Sizes its own rectangle to its content: its minimum or preferred size along each
// axis that it fits (a text's measured size, its layout group's totals).

#include "platform/scene/Component.h"

namespace Platform {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { unconstrained, minSize, preferredSize };
    FitMode horizontalFit = FitMode::unconstrained;
    FitMode verticalFit = FitMode::unconstrained;

    void SetLayout(int axis);

protected:
    void OnEnable() override;
};

}  // namespace Platform
