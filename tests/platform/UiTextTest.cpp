/*
 * Checks how Text breaks, measures and draws its content. Label builds one text on a new canvas,
 * the tests change its fields directly, and results are read from the measuring methods or from
 * the quads it draws. Expected widths are taken from the text itself where possible, so they do
 * not depend on the font's exact metrics. The localizer is shared by all texts and is cleared
 * again by the test that sets it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

class UiTextTest : public UiTest {
protected:
    Text& Label(Vector2 size, std::string value, float fontSize = 20) {
        GameObject& canvas = MakeCanvas();
        auto& rect = Child(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
        auto* text = rect.gameObject().AddComponent<Text>();
        text->fontSize = fontSize;
        text->text = std::move(value);
        return *text;
    }
    // Rebuilds the lines from the drawn quads: pieces at the same height are joined, and a change
    // of height opens a new line. Quads without text, such as sprites, are skipped. The starting
    // height of 1e9 lies far from any real one, so the first piece opens a line and back() is
    // never called on an empty list.
    static std::vector<std::string> Lines(const Text& text) {
        std::vector<DrawItem> quads;
        text.CollectDraws(quads);
        std::vector<std::string> lines;
        float lastY = 1e9f;
        for (auto& q : quads) {
            if (q.text.empty()) continue;
            if (std::abs(q.corners[0].y - lastY) > 1e-3f) lines.emplace_back();
            lines.back() += q.text;
            lastY = q.corners[0].y;
        }
        return lines;
    }
};

TEST_F(UiTextTest, WrapsAtSpacesToTheRectangleWidth) {
    Text& text = Label({10, 100}, "one two three");
    // Measures "one two" to place the widths just above and below the point where it breaks. This
    // changes the label's own text, which is why it is set again afterwards.
    const float one = [&] {
        Text& probe = text;
        probe.text = "one two";
        return probe.PreferredWidth();
    }();
    text.text = "one two three";
    struct Case {
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1000, true, {"one two three"}},
        {one + 1, true, {"one two", "three"}},
        {one - 1, true, {"one", "two", "three"}},
        {1, true, {"one", "two", "three"}},  // a word wider than the line stays whole
        {1, false, {"one two three"}},
    };
    for (const Case& c : cases) {
        // The label's anchors coincide, so the size delta is its size.
        dynamic_cast<RectTransform&>(text.transform()).SetSizeDelta({c.width, 200});
        text.wrap = c.wrap;
        EXPECT_EQ(Lines(text), c.lines) << c.width;
        EXPECT_EQ(text.LineCount(), int(c.lines.size()));
    }
    // The last case left wrapping off, so this break comes from the newline alone.
    text.text = "line one\nline two";
    dynamic_cast<RectTransform&>(text.transform()).SetSizeDelta({1000, 200});
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"line one", "line two"}));
}

TEST_F(UiTextTest, MeasuredSizesFollowTheFontSizeAndLines) {
    Text& text = Label({1000, 100}, "Hotel");
    const float width20 = text.PreferredWidth();
    text.fontSize = 40;
    EXPECT_NEAR(text.PreferredWidth(), 2 * width20, 0.01);
    // Taken at font size 40, which also holds for the comparisons below.
    const float lineHeight = text.HeightForWidth(1000);
    text.text = "Hotel Hotel Hotel";
    EXPECT_NEAR(text.HeightForWidth(1000), lineHeight, 0.01);
    // Half the width of three words has room for one and a half, so each word gets a line of its
    // own.
    EXPECT_NEAR(text.HeightForWidth(text.PreferredWidth() / 2), 3 * lineHeight, 0.01);
    text.lineSpacing = 1.5f;
    // The spacing scales a single line too, not just the gaps between lines.
    EXPECT_NEAR(text.HeightForWidth(1000), 1.5f * lineHeight, 0.01);
}

TEST_F(UiTextTest, BestFitPicksTheLargestSizeThatFits) {
    Text& text = Label({200, 60}, "A long welcome to the hotel", 20);
    text.bestFit = true;
    text.minFontSize = 8;
    text.maxFontSize = 60;
    const float size = text.DrawnFontSize();
    // Strictly between the limits, so the size was found by fitting and not by clamping.
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 60);
    // It fits at its size and not a little larger.
    Text& probe = text;
    probe.bestFit = false;
    probe.fontSize = size;
    EXPECT_LE(probe.HeightForWidth(200), 60.01f);
    probe.fontSize = size + 0.5f;
    // Half a point more must overflow in one of two ways: the lines become too high together, or
    // one piece becomes wider than the label. Either is enough, since it depends on where the text
    // breaks.
    const bool tooTall = probe.HeightForWidth(200) > 60;
    std::vector<DrawItem> quads;
    probe.CollectDraws(quads);
    bool tooWide = false;
    for (auto& q : quads) tooWide = tooWide || q.corners[1].x - q.corners[0].x > 200 * 0.0125f + 1e-4f;
    EXPECT_TRUE(tooTall || tooWide);

    // A short text grows to the largest size allowed.
    probe.bestFit = true;
    probe.text = "Hi";
    probe.maxFontSize = 30;
    EXPECT_FLOAT_EQ(probe.DrawnFontSize(), 30);
}

TEST_F(UiTextTest, KeysShowTheirLocalisedTextAndTagsDrawSpritesAndColours) {
    Text& text = Label({1000, 100}, "");
    text.key = "Universal.play";
    // Without a localizer the key itself is shown.
    EXPECT_EQ(text.DisplayedText(), "Universal.play");
    Text::SetLocalizer([](std::string_view key) -> std::optional<std::string> {
        if (key == "Universal.play") return "<color=#ff0000>Играть</color> <sprite=coin1>";
        return std::nullopt;
    });
    std::vector<DrawItem> quads;
    text.CollectDraws(quads);
    // Cleared before the first ASSERT, which may leave the test and would otherwise pass the
    // localizer on to later tests.
    Text::SetLocalizer(nullptr);
    // One coloured word and one sprite; neither the tags nor the space between them add a quad.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].text, "Играть");
    EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(quads[1].sprite, "coin1");
    EXPECT_GT(quads[1].corners[0].x, quads[0].corners[0].x);
}

}  // namespace
