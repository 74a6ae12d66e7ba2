#pragma once
// A text in an interface rectangle: rich-text markup (<b>, <i>, <color>, <style>,
// <sprite>) drawn with a font asset (the main font with its fallbacks unless set), at
// fontSize canvas units to the em, aligned in the rectangle horizontally and
// vertically, wrapped at spaces to the rectangle's width when wrapping is on. Best fit
// picks the largest size between minFontSize and maxFontSize whose lines fit the
// rectangle. A text with a key shows the key's localised text (through the localiser
// the game installs; the key itself without one). Layouts are measured from the same
// lines: the preferred width is the widest unwrapped line, the preferred height the
// lines at the rectangle's width.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontAsset.h"
#include "platform/ui/Graphic.h"

namespace Platform {

enum class HorizontalTextAlignment { left, center, right };
enum class VerticalTextAlignment { top, middle, bottom };

class Text : public Graphic {
public:
    std::string text;
    std::string key;   // a localised text's key; wins over `text` when set
    std::string font;  // a font asset's resource path; empty for the main font
    float fontSize = 24;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::center;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::middle;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 10;
    float maxFontSize = 72;
    float lineSpacing = 1;  // times the font's line height

    // Sets the text and asks the layouts above to measure it again.
    void SetText(std::string value);

    // Looks up a key's text (null: shows the key).
    using Localizer = std::function<std::optional<std::string>(std::string_view key)>;
    static void SetLocalizer(Localizer localizer);

    // What it shows: the localised text of the key, else `text`.
    std::string DisplayedText() const;
    const FontAsset* fontAsset() const;

    // The size it is drawn at (best fit applied) and its lines.
    float DrawnFontSize() const;
    int LineCount() const;
    // Its lines at the drawn size run out of its rectangle (too many, or one too wide).
    bool Overflows() const;
    // Width of the widest unwrapped line and height of the lines wrapped to the rectangle.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The height of the text wrapped to `width` at its font size.
    float HeightForWidth(float width) const;

protected:
    void BuildQuads(std::vector<DrawItem>& out) const override;

public:
    // A character run of one look measured at font size 1 (or a sprite, a space, a
    // line break); laid-out texts keep these until the text or its font changes.
    struct Atom {
        enum class Kind { word, space, sprite, lineBreak } kind = Kind::word;
        std::string characters;
        std::string sprite;
        const FontFile* face = nullptr;
        bool italic = false;
        std::optional<Color> color;
        float width = 0;  // in ems
    };
    struct Line {
        std::vector<DrawItem> pieces;  // corners from the line's start and its baseline
        float width = 0;
    };

private:
    const std::vector<Atom>& Atoms() const;
    std::vector<Line> LayOut(float size, float width, bool wrapLines, std::vector<DrawItem>* pieces) const;
    float LineHeight(float size) const;
    bool Fits(float size, const Rect& r) const;

    // The text and font the atoms were made from.
    mutable bool atomsBuilt = false;
    mutable std::string atomsText, atomsFont;
    mutable std::vector<Atom> atoms;
    struct Cache {
        bool valid = false;
        std::string text, font;
        float width = -1, height = -1, size = -1;
        bool wrap = true, bestFit = false;
        float minSize = 0, maxSize = 0, lineSpacing = 1;
        Color color;
        float drawnSize = 0;
        std::vector<Line> lines;
    };
    mutable Cache cache;
    const std::vector<Line>& Lines(const Rect& r) const;
};

}  // namespace Platform
