/*
 * Checks the pictures and glyphs that texts rely on: the sprite tags of currencies, the lookup of
 * icons in the main sprite sheet, and the validator that tells which characters the main font can
 * draw. An item's icon is found in steps, from item to path, from path to sprite key, and from key
 * to the sheet. The main sheet, the resource search path and the loaded fonts are shared static
 * state, so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include "foundation/core/log/Errors.h"
#include "foundation/texts/FontGlyphValidator.h"
#include "foundation/texts/TextSprites.h"
#include "data/tables/TextureIdFn.h"
#include "platform/Log.h"
#include "platform/render/SpriteSheet.h"
#include "platform/resources/Resources.h"
#include "platform/text/FontAsset.h"

using Core::Nls::FontGlyphValidator;
using Model::Players::PlayerItemId;

namespace {

TEST(TextSpritesTest, TagsOfTheCurrencyIcons) {
    EXPECT_EQ(TextSprites::coin1, "<sprite=\"coin1\" index=0>");
    EXPECT_EQ(TextSprites::token, "<sprite=\"token\" index=0>");
    EXPECT_EQ(TextSprites::FromPlayerItemId(PlayerItemId::coin2), TextSprites::coin2);
    EXPECT_EQ(TextSprites::FromPlayerItemId(PlayerItemId::gem), TextSprites::gem);
    // Items without a tag give nullopt, which a caller can tell from a tag, and no exception.
    EXPECT_EQ(TextSprites::FromPlayerItemId(PlayerItemId::superBloom), std::nullopt);
    EXPECT_EQ(TextSprites::FromPlayerItemId(PlayerItemId::seasonPassTokens), std::nullopt);
}

// The built sprite sheet has every icon the builders ask for.
TEST(TextureIdFnSpriteTest, EveryItemIconIsASpriteOfTheSheet) {
    Platform::SpriteSheet::ResetMain();
    int icons = 0;
    for (const auto& entry : Model::Players::playerItemIdNames.entries()) {
        std::string path;
        // Only the path lookup stands inside the try. An ArgumentError there means that the item
        // has no icon, while an error from GetItemIdSprite below still fails the test.
        try {
            path = TextureIdFn::GetItemIdTexturePath(entry.value);
        } catch (const Core::Utils::ArgumentError&) {
            continue;  // no icon
        }
        ++icons;
        const Platform::Sprite& sprite = TextureIdFn::GetItemIdSprite(entry.value);
        // The key is the last part of the path: UI/PlayerItems/pi_gem is looked up as pi_gem.
        EXPECT_EQ(sprite.name, TextureIdFn::SpriteKeyOf(path));
        EXPECT_GT(sprite.rect.width, 0) << path;
    }
    // Without this count the loop would also pass if every item were skipped. An item that gains
    // or loses its icon changes the number.
    EXPECT_EQ(icons, 15);
    // rewardCoin has no picture of its own; the second item tells which coin to show in its place.
    EXPECT_EQ(TextureIdFn::GetItemIdSprite(PlayerItemId::rewardCoin, PlayerItemId::coin2).name, "pi_coin2");
    // The currency icons of the sheet and of the item builders are one picture.
    EXPECT_EQ(TextureIdFn::GetItemIdSprite(PlayerItemId::gem).rect, Platform::SpriteSheet::Main().Get("gem").rect);
    for (const char* target : {"likes", "smiles", "roomColorMatched", "foodServed", "roomsCleaned"})
        EXPECT_NO_THROW(TextureIdFn::GetCascadeSpriteByTarget(target)) << target;
    EXPECT_THROW(TextureIdFn::GetCascadeSpriteByTarget("guests"), Core::Utils::ArgumentError);
    // An empty achievement name means no sprite, unlike an unknown cascade target, which throws.
    EXPECT_EQ(TextureIdFn::GetAchievementSprite(""), nullptr);
    EXPECT_EQ(TextureIdFn::SpriteKeyOf("UI/CascadeIcons/Goal_icon_food"), "Goal_icon_food");
}

TEST(TextureIdFnSpriteTest, AKeyTheSheetLacksIsNamed) {
    // With an empty sheet the path is still found and the key lookup fails, so the error comes
    // from the sheet and names the key, not the item.
    Platform::SpriteSheet::SetMain({});
    try {
        TextureIdFn::GetItemIdSprite(PlayerItemId::timeBooster);
        FAIL();
    } catch (const Platform::SpriteNotFoundError& e) {
        EXPECT_STREQ(e.what(), "the sprite sheet has no sprite \"pi_timeBooster\"");
    }
    Platform::SpriteSheet::ResetMain();
}

// One test points the search path at a place without fonts; resetting it and unloading the fonts
// keeps that from reaching the next test.
class FontGlyphValidatorTest : public ::testing::Test {
protected:
    void TearDown() override {
        Platform::FontAsset::UnloadAll();
        Platform::Resources::ResetSearchPath();
    }
};

TEST_F(FontGlyphValidatorTest, ChecksTheMainFontsOwnGlyphs) {
    Platform::LogCapture log;
    FontGlyphValidator validator;
    EXPECT_EQ(validator.fontCount(), 1u);
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().Line(), "FontGlyphValidator: MainFontSDF font is loaded");
    EXPECT_TRUE(validator.HasCharacter(u'Ж'));
    // An empty string has no character that could lack a glyph, so it passes.
    EXPECT_TRUE(validator.HasCharacters(""));
    EXPECT_TRUE(validator.HasCharacters("Zev Ünal Жора Ελένη"));
    // One character without a glyph fails the whole string.
    EXPECT_FALSE(validator.HasCharacters("Zev 漢"));
    EXPECT_FALSE(validator.HasCharacter(u'\xD83D'));
    // An emoji is two 16-bit halves, and neither has a glyph: both go.
    EXPECT_EQ(validator.ClearInvalidChars("Zev\xF0\x9F\x98\x80 漢字 Ünal"), "Zev  Ünal");
}

TEST_F(FontGlyphValidatorTest, WithoutTheMainFontEverythingPasses) {
    Platform::Resources::SetSearchPath({"/nonexistent"});
    Platform::LogCapture log;
    FontGlyphValidator validator;
    EXPECT_EQ(validator.fontCount(), 0u);
    EXPECT_EQ(log.Entries().back().Line(), "FontGlyphValidator: MainFontSDF font is not loaded");
    EXPECT_EQ(log.Entries().back().level, Platform::LogLevel::warning);
    // Without a font there is nothing to check against, so text passes unchanged instead of being
    // stripped to nothing. The warning and the count of 0 are what shows this state.
    EXPECT_TRUE(validator.HasCharacters("漢字\xF0\x9F\x98\x80"));
    EXPECT_EQ(validator.ClearInvalidChars("漢字"), "漢字");
}

}  // namespace
