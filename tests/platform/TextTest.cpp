/*
 * Follows text from font bytes to drawn pieces: font files are parsed and measured, font assets
 * add fallbacks and a bold face, markup is split into runs, and a text component lays those runs
 * out in a scene. The early tests call the loaders and parsers directly, while the last one
 * collects render items and checks their order and corners. Loaded font assets and the main sprite
 * sheet are shared by the whole process, so the tests that set them also clear them.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderPhase.h"
#include "platform/render/SpriteSheet.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMarkup.h"
#include "platform/text/TextRenderer.h"

using namespace Platform;

namespace {

// Throws when the resource is absent, so a test that lacks its font fails with the file's name
// instead of dereferencing an empty path.
std::shared_ptr<const FontFile> DejaVu(const char* file = "Fonts/DejaVuSans.ttf") {
    auto path = Resources::Find(file);
    if (!path) throw std::runtime_error(std::string("the build has no ") + file);
    return FontFile::Load(*path);
}

TEST(FontFileTest, KnowsTheGlyphsOfTheEightLanguagesAndNotOthers) {
    auto font = DejaVu();
    // Latin with accents, Cyrillic, Greek, Turkish dotless i, the euro: DejaVu has them;
    // CJK, Devanagari and most emoji it has not.
    for (char32_t c : {U'A', U'é', U'ß', U'Ж', U'я', U'Ω', U'ı', U'€', U' '}) EXPECT_TRUE(font->HasGlyph(c)) << int(c);
    // U+FFFF is a Unicode noncharacter, so it must not be reported as a glyph even though cmap
    // tables may use it as an end mark.
    for (char32_t c : {U'漢', U'あ', U'\u0915', U'\U0001F680', U'\uFFFF'}) EXPECT_FALSE(font->HasGlyph(c)) << int(c);
    EXPECT_GT(font->Advance(U'W'), font->Advance(U'i'));
    // Descent counts as a positive distance here, since it is added to the ascent to give the line
    // height; 1.11 to 1.21 passes.
    EXPECT_NEAR(font->ascent() + font->descent(), 1.16, 0.05);
}

TEST(FontFileTest, RefusesWhatIsNoFont) {
    EXPECT_THROW(FontFile::Parse({1, 2, 3}, "short.ttf"), FontFileError);
    // Long enough to hold the 12-byte header of a font file, so this input is refused for its
    // content and not for its length as the three bytes above are.
    std::vector<std::uint8_t> notFont(64, 0);
    try {
        FontFile::Parse(notFont, "zeros.ttf");
        FAIL();
    } catch (const FontFileError& e) {
        EXPECT_STREQ(e.what(), "zeros.ttf: not a TrueType or OpenType font");
    }
    EXPECT_THROW(FontFile::Load("/nonexistent/font.ttf"), FontFileError);
}

TEST(FontAssetTest, FallbacksDrawWhatTheMainFontLacks) {
    auto regular = DejaVu(), bold = DejaVu("Fonts/DejaVuSans-Bold.ttf");
    auto main = std::make_shared<FontAsset>("Main", regular);
    auto extra = std::make_shared<FontAsset>("Extra", bold);
    main->fallbackFontAssetTable.push_back(extra);
    extra->fallbackFontAssetTable.push_back(main);  // a loop must not hang the search
    // Both fonts have this letter, and the main one must win before its fallbacks are asked.
    // Assets are compared by address.
    EXPECT_EQ(&main->AssetFor(U'Ж'), main.get());
    EXPECT_EQ(&main->AssetFor(U'漢'), main.get());  // nobody has it: the main font's box
    EXPECT_FALSE(main->HasCharacter(U'漢'));
    extra->fallbackFontAssetTable.clear();  // the loop would keep both alive
}

TEST(FontAssetTest, MainFontResourceLoadsOnce) {
    // Starts from an empty cache, because the count of loaded assets below must be 1 whatever ran
    // earlier in the process.
    FontAsset::UnloadAll();
    auto first = FontAsset::Load("Fonts & Materials/MainFontSDF");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "MainFontSDF");
    EXPECT_EQ(FontAsset::Load("Fonts & Materials/MainFontSDF"), first);
    EXPECT_EQ(FontAsset::LoadedAssets().size(), 1u);
    EXPECT_GT(first->boldFace().Advance(U'm'), first->face().Advance(U'm'));
    // A missing asset gives a null pointer, unlike FontFile::Load, which throws.
    EXPECT_EQ(FontAsset::Load("Fonts & Materials/Nope"), nullptr);
    FontAsset::UnloadAll();
}

TEST(TextMarkupTest, ReadsRunsOfOneLook) {
    using Kind = TextRun::Kind;
    const Color gold{1.0f, 0.78f, 0.24f, 1};
    // A run is written as kind, text, sprite name and look, and the look as bold, italic and an
    // optional colour.
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // A new run begins where the look changes. In the case that closes i before b, the closing i
    // clears italic alone, so "bi" is bold italic and the following "b" stays bold. The quotes
    // round a sprite name are optional, and the index leaves no trace in the run.
    const Case cases[] = {
        {"", {}},
        {"plain", {{Kind::text, "plain", {}, {}}}},
        {"a <b>b</b> c", {{Kind::text, "a ", {}, {}}, {Kind::text, "b", {}, {true, false, {}}}, {Kind::text, " c", {}, {}}}},
        {"50 <sprite=\"coin1\" index=0>", {{Kind::text, "50 ", {}, {}}, {Kind::sprite, {}, "coin1", {}}}},
        {"<sprite=gem>", {{Kind::sprite, {}, "gem", {}}}},
        {"<color=#ff0000>r</color>", {{Kind::text, "r", {}, {false, false, Color{1, 0, 0, 1}}}}},
        {"x <style=condition>40</style>", {{Kind::text, "x ", {}, {}}, {Kind::text, "40", {}, {true, false, gold}}}},
        {"<i><b>bi</i>b</b>", {{Kind::text, "bi", {}, {true, true, {}}}, {Kind::text, "b", {}, {true, false, {}}}}},
        {"1\n2", {{Kind::text, "1", {}, {}}, {Kind::lineBreak, {}, {}, {}}, {Kind::text, "2", {}, {}}}},
        // Tags that are none of ours, or close nothing, stay as written.
        {"a<u>b</b><color=red>", {{Kind::text, "a<u>b</b><color=red>", {}, {}}}},
        {"1 < 2", {{Kind::text, "1 < 2", {}, {}}}},
    };
    for (auto& c : cases) EXPECT_EQ(ParseTextMarkup(c.text), c.runs) << c.text;
}

TEST(TextMarkupTest, HtmlColours) {
    // Two more digits give the alpha, 0x80 being 128 of 255; with six digits alpha is 1. The
    // leading # is required, and one bad digit rejects the whole string.
    EXPECT_EQ(ParseHtmlColor("#00ff0080"), (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(ParseHtmlColor("#30D5C8"), (Color{0x30 / 255.0f, 0xd5 / 255.0f, 0xc8 / 255.0f, 1}));
    EXPECT_EQ(ParseHtmlColor("30d5c8"), std::nullopt);
    EXPECT_EQ(ParseHtmlColor("#30d5cz"), std::nullopt);
}

TEST(Utf8Test, DecodesAndEncodes) {
    std::string text = "Zev я €\xF0\x9F\x98\x80";
    std::u32string decoded = DecodeUtf8(text);
    EXPECT_EQ(decoded, U"Zev я €\U0001F600");
    EXPECT_EQ(EncodeUtf8(decoded), text);
    // Broken input is replaced, not refused. A lead byte cut off by the end gives one U+FFFD; in
    // the next case E2 82 lacks its third byte, so both bytes are replaced singly and the x after
    // them survives.
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xE2\x82x"), U"\uFFFD\uFFFDx");
}

using TextRendererTest = RuntimeTest;

TEST_F(TextRendererTest, LaysOutRunsAndSpriteTagsOnOneCentredLine) {
    SpriteSheet sheet;
    sheet.AddSprite("coin1", sheet.AddPage(Texture(64, 64)), {0, 0, 64, 64});
    SpriteSheet::SetMain(std::move(sheet));
    auto* object = GameObject::Create("Price");
    object->transform().SetLocalPosition({5, 1, 0});
    auto* text = object->AddComponent<TextRenderer>();
    text->text = "Цена <b>50</b> <sprite=\"coin1\" index=0>";
    text->fontSize = 1;
    auto items = RenderPhase::Collect();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "Цена ");
    EXPECT_EQ(items[1].text, "50");
    EXPECT_EQ(items[2].text, " ");
    EXPECT_EQ(items[3].sprite, "coin1");
    EXPECT_EQ(items[1].font, &text->fontAsset()->boldFace());
    // The pieces follow each other without gaps, centred on the object.
    for (std::size_t i = 1; i < items.size() - 1; ++i) EXPECT_FLOAT_EQ(items[i].corners[0].x, items[i - 1].corners[1].x);
    // The sprite's quad stops 0.05 short of the end of the line, so that much is added before the
    // extent is compared with PreferredWidth. For the same reason the loop above leaves the last
    // item out.
    float left = items.front().corners[0].x, right = items.back().corners[1].x + 0.05f;
    EXPECT_NEAR((left + right) / 2, 5, 0.01);
    EXPECT_NEAR(right - left, text->PreferredWidth(), 0.01);
    EXPECT_NE(DrawListLine(items[0]).find("Price text=\"Цена \""), std::string::npos);
    SpriteSheet::ResetMain();
}

}  // namespace
