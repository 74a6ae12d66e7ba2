#pragma once
// Scene-file names of the interface components: Canvas, CanvasScaler, CanvasGroup,
// SafeArea, Image, Text, RectMask2D (also "Mask"), Greyscale, Button, Toggle,
// ToggleGroup, Slider, ScrollRect, LayoutElement, HorizontalLayoutGroup,
// VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter; the abstract bases
// Graphic, Selectable, LayoutGroup and HorizontalOrVerticalLayoutGroup, whose fields
// the kinds share. Enumerations are written by name ("sliced", "upperCenter"); an
// image's kind is its "imageType" (a component's "type" is its class).

namespace Platform {

class ComponentRegistry;

void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace Platform
