#pragma once
// A text in the scene: its characters in rich-text markup, drawn with a font asset
// (the main font unless set) at `fontSize` scene units to the em, one quad per run of
// one look and face, sprite tags as icons of the sprite sheet between the words. The
// text is laid out around its object by `alignment` horizontally and centred
// vertically; "\n" breaks lines.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/text/FontAsset.h"

namespace Platform {

enum class TextAlignment { left, center, right };

class TextRenderer : public Renderer {
public:
    static constexpr std::string_view mainFontPath = "Fonts & Materials/MainFontSDF";

    std::string text;
    std::shared_ptr<FontAsset> font;  // null: the main font
    float fontSize = 0.5f;
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::center;

    // The font the text draws with (the main font when none is set; null when even
    // that is missing).
    const FontAsset* fontAsset() const;
    // Asks for the text to be laid out again (after its font's fallbacks changed).
    void SetAllDirty() { ++rebuilds; }
    int rebuildCount() const { return rebuilds; }

    // The width of the laid-out text in scene units (its widest line).
    float PreferredWidth() const;

    void CollectDraws(std::vector<DrawItem>& out) const override;

private:
    void Layout(std::vector<DrawItem>* out, float* widest) const;

    int rebuilds = 0;
};

}  // namespace Platform
