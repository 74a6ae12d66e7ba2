/*
 * Checks how FontHelper::LoadFont exchanges the fallback of a main font when an asynchronous load
 * ends. The result arrives in a later frame, which the tests pump, and the callback then gets a
 * success flag and the font. On success the new font replaces the fallback table and the texts
 * rebuild; on failure both stay untouched. The font loader and the asset root are static, so the
 * fixture resets them.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/texts/FontHelper.h"
#include "platform/RuntimeFixture.h"
#include "platform/assets/Assets.h"
#include "platform/async/CompletionSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextRenderer.h"

using Core::Utils::FontHelper;
using Platform::FontAsset;
using Platform::FontFile;

namespace {

// Each test starts with `old` as the one fallback of `main` and with one live label, so a replaced
// table and a rebuild can both be seen.
class FontHelperTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Platform::Assets::SetRoot(HOTEL_RESOURCES_DIR);  // the built fonts are assets here
        main = std::make_shared<FontAsset>("MainFontSDF", Face("Fonts/DejaVuSans.ttf"));
        old = std::make_shared<FontAsset>("Old", Face("Fonts/DejaVuSans.ttf"));
        main->fallbackFontAssetTable.push_back(old);
        text = Platform::GameObject::Create("Label")->AddComponent<Platform::TextRenderer>();
    }
    void TearDown() override {
        // The last test installs a loader that captures a local by reference; it must not stay
        // installed once that local is gone.
        FontHelper::ResetFontLoader();
        Platform::Assets::ResetRoot();
        RuntimeTest::TearDown();
    }
    // Dereferences what Find returns, so the key must name an existing resource.
    static std::shared_ptr<const FontFile> Face(const char* key) { return FontFile::Load(*Platform::Resources::Find(key)); }

    std::shared_ptr<FontAsset> main, old;
    Platform::TextRenderer* text = nullptr;
};

TEST_F(FontHelperTest, ALoadedFontBecomesTheOnlyFallbackAndTextsRebuild) {
    std::vector<std::pair<bool, std::shared_ptr<FontAsset>>> results;
    FontHelper::LoadFont("Fonts/DejaVuSans-Bold.ttf", main, [&](bool ok, auto font) { results.emplace_back(ok, font); });
    EXPECT_TRUE(results.empty());  // completes in a later frame
    pump.Frames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].first);
    ASSERT_EQ(main->fallbackFontAssetTable.size(), 1u);
    // The table holds the very object the callback got. Its size is still 1, so the font took the
    // place of `old` and was not appended.
    EXPECT_EQ(main->fallbackFontAssetTable[0], results[0].second);
    EXPECT_EQ(text->rebuildCount(), 1);
}

TEST_F(FontHelperTest, AFontThatDoesNotLoadLeavesTheFallbacks) {
    std::vector<bool> results;
    FontHelper::LoadFont("NotoSansCJK-Medium.ttc", main, [&](bool ok, auto font) {
        results.push_back(ok);
        EXPECT_EQ(font, nullptr);
    });
    // A key that climbs out of the asset root ends like one that is not found: the callback gets
    // false and nothing is thrown.
    FontHelper::LoadFont("../../etc/passwd", main, [&](bool ok, auto) { results.push_back(ok); });
    pump.Frames(2);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    ASSERT_EQ(main->fallbackFontAssetTable.size(), 1u);
    EXPECT_EQ(main->fallbackFontAssetTable[0], old);
    EXPECT_EQ(text->rebuildCount(), 0);
}

TEST_F(FontHelperTest, OfTwoLoadsTheOneThatCompletesLastStays) {
    // Lets the test decide when each load ends. The loader refers to this map, so the map has to
    // outlive the pumping below.
    std::map<std::string, Platform::CompletionSource<std::shared_ptr<const FontFile>>> pending;
    FontHelper::SetFontLoader([&](std::string key) { return pending[key].task(); });
    std::vector<std::string> order;
    FontHelper::LoadFont("first", main, [&](bool, auto font) { order.push_back(font->name()); });
    FontHelper::LoadFont("second", main, [&](bool, auto font) { order.push_back(font->name()); });
    // Completed in the reverse order of the calls. The last completion wins, so the font requested
    // first ends up as the fallback.
    pending["second"].TrySetResult(Face("Fonts/DejaVuSans.ttf"));
    pending["first"].TrySetResult(Face("Fonts/DejaVuSans-Bold.ttf"));
    pump.Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    ASSERT_EQ(main->fallbackFontAssetTable.size(), 1u);
    // The font is named after the requested key, not after the file its face came from.
    EXPECT_EQ(main->fallbackFontAssetTable[0]->name(), "first");
}

}  // namespace
