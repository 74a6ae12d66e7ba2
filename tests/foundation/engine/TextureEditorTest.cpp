/*
 * Runs the texture editor in its two modes, device copies and raw pixel writes, and expects the
 * same pixels from both. Which mode applies depends on a global graphics switch, and the choice is
 * remembered, so a test sets the switch, makes the editor forget its choice and only then builds
 * an editor. Clearing on the device copies from a shared empty tile held as a singleton, so tests
 * that clear also reset the singletons.
 */
#include <gtest/gtest.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/Singletons.h"
#include "foundation/engine/EmptyTexture.h"
#include "foundation/engine/TextureEditor.h"
#include "platform/render/Graphics.h"

using Core::Utils::Engine::EmptyTexture;
using Core::Utils::Engine::TextureEditor;
using Platform::Color32;
using Platform::Graphics;
using Platform::Texture;

namespace {

// Every pixel names where it is: red x, green y, blue the fixture's mark.
Texture Fixture(int width, int height, std::uint8_t mark) {
    Texture t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) t.SetPixel(x, y, {std::uint8_t(x), std::uint8_t(y), mark, 255});
    return t;
}

// The parameter says whether the device can copy textures, so each test body runs once per mode.
class TextureEditorTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Graphics::SetCopyTextureSupported(GetParam());
        TextureEditor::ForgetDeviceChoice();
    }
    void TearDown() override {
        // The switch is global and outlives the test, so it goes back to true for tests outside
        // this fixture.
        Graphics::SetCopyTextureSupported(true);
        TextureEditor::ForgetDeviceChoice();
        Core::Utils::Singletons::Reset();
    }
};

TEST_P(TextureEditorTest, CopiesRectanglesWithRowsFromTheBottom) {
    Texture target = Fixture(8, 8, 1);
    Texture source = Fixture(8, 8, 2);
    TextureEditor editor(target);
    EXPECT_EQ(editor.useCopyTexture(), GetParam());
    // Source rows 1..2, columns 0..2 land at (4, 5).
    editor.CopyTexture(source, 0, 1, 3, 2, 4, 5);
    EXPECT_EQ(target.GetPixel(4, 5), (Color32{0, 1, 2, 255}));
    // Target (6, 6) reads source column 6 - 4 + 0 = 2 and row 6 - 5 + 1 = 2, the last pixel of the
    // 3 x 2 block.
    EXPECT_EQ(target.GetPixel(6, 6), (Color32{2, 2, 2, 255}));
    EXPECT_EQ(target.GetPixel(3, 5), (Color32{3, 5, 1, 255}));  // left of it: untouched
    EXPECT_EQ(target.GetPixel(4, 7), (Color32{4, 7, 1, 255}));  // above it: untouched
    // Raw row 0 is the bottom of the picture.
    EXPECT_EQ(target.GetRawTextureData()[5 * 8 + 4], (Color32{0, 1, 2, 255}));
}

TEST_P(TextureEditorTest, CopyReachingPastTheEdgeIsCutToTheTexture) {
    Texture target = Fixture(8, 8, 1);
    Texture source = Fixture(8, 8, 2);
    TextureEditor editor(target);
    editor.CopyTexture(source, 0, 0, 4, 4, 6, 6);  // only 2 x 2 of it fits
    EXPECT_EQ(target.GetPixel(6, 6), (Color32{0, 0, 2, 255}));
    // The last pixel that fits comes from source (1, 1): cutting shortens the block and does not
    // shift it.
    EXPECT_EQ(target.GetPixel(7, 7), (Color32{1, 1, 2, 255}));
    EXPECT_EQ(target.GetPixel(5, 6), (Color32{5, 6, 1, 255}));
    editor.CopyTexture(source, 6, 6, 4, 4, 0, 0);  // the source ends after 2 x 2
    // Source columns and rows 6 and 7 land on 0 and 1, so (1, 1) holds (7, 7) and (2, 2) keeps its
    // own value.
    EXPECT_EQ(target.GetPixel(1, 1), (Color32{7, 7, 2, 255}));
    EXPECT_EQ(target.GetPixel(2, 2), (Color32{2, 2, 1, 255}));
}

TEST_P(TextureEditorTest, WholeCopyAndClearing) {
    Texture small = Fixture(8, 8, 2);
    Texture same = Fixture(8, 8, 1), large = Fixture(16, 16, 1);
    TextureEditor sameEditor(same), largeEditor(large);
    sameEditor.CopyTexture(small);
    largeEditor.CopyTexture(small);
    EXPECT_EQ(same.GetPixel(7, 7), (Color32{7, 7, 2, 255}));
    EXPECT_EQ(large.GetPixel(7, 7), (Color32{7, 7, 2, 255}));
    // A whole copy covers just the source's 8 x 8 from the origin; the rest of the larger target
    // stays.
    EXPECT_EQ(large.GetPixel(8, 8), (Color32{8, 8, 1, 255}));

    // 2 + 20 = 22 passes the width of 16, so columns 2 to 15 are cleared, on rows 3 to 6.
    largeEditor.FillEmpty(2, 3, 20, 4);  // cut at the right edge
    EXPECT_EQ(large.GetPixel(2, 3), Color32{});
    EXPECT_EQ(large.GetPixel(15, 6), Color32{});
    EXPECT_EQ(large.GetPixel(1, 3), (Color32{1, 3, 2, 255}));
    EXPECT_EQ(large.GetPixel(2, 7), (Color32{2, 7, 2, 255}));
    largeEditor.FillEmpty();
    for (auto pixel : large.GetRawTextureData()) ASSERT_EQ(pixel, Color32{});
    auto uploads = large.appliedVersionNumber();
    // Returns the edited texture itself, and one call counts as one upload.
    EXPECT_EQ(&largeEditor.Apply(), &large);
    EXPECT_EQ(large.appliedVersionNumber(), uploads + 1);
}

INSTANTIATE_TEST_SUITE_P(DeviceCopiesAndRawPixels, TextureEditorTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "device" : "raw"; });

TEST(TextureEditorDeviceTest, ClearingCopiesTheEmptyTileInPiecesOf128) {
    Graphics::SetCopyTextureSupported(true);
    TextureEditor::ForgetDeviceChoice();
    Texture target = Fixture(320, 160, 1);
    TextureEditor editor(target);
    // The counter is global and keeps running, so only the difference belongs to this test.
    auto before = Graphics::CopyCount();
    editor.FillEmpty(0, 0, 300, 130);
    // Widths 128, 128, 44 on the rows at y = 0 (height 128) and y = 128 (height 2).
    EXPECT_EQ(Graphics::CopyCount() - before, 6u);
    // The last cleared pixel is (299, 129); its neighbours to the right and above must keep their
    // alpha.
    EXPECT_EQ(target.GetPixel(299, 129), Color32{});
    EXPECT_EQ(target.GetPixel(300, 129).a, 255);
    EXPECT_EQ(target.GetPixel(299, 130).a, 255);
    Core::Utils::Singletons::Reset();
}

TEST(TextureEditorRawTest, RefusesWhatIsNotRgba32) {
    Graphics::SetCopyTextureSupported(false);
    TextureEditor::ForgetDeviceChoice();
    Texture alpha(8, 8, Platform::TextureFormat::alpha8);
    try {
        // The constructor itself must throw, before any pixel is touched.
        TextureEditor editor(alpha);
        FAIL();
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Unsupported texture format Alpha8 for non-copyTexture mode");
    }
    Graphics::SetCopyTextureSupported(true);
    TextureEditor::ForgetDeviceChoice();
    // The same texture is accepted once the mode is chosen anew; a throw here would fail the test.
    TextureEditor onDevice(alpha);  // the device copies any format
}

TEST(EmptyTextureTest, OneTransparentTileUntilTheSingletonsReset) {
    auto first = EmptyTexture::instance();
    EXPECT_EQ(EmptyTexture::instance(), first);
    ASSERT_NE(first->texture(), nullptr);
    EXPECT_EQ(first->texture()->width(), 128);
    for (auto pixel : first->texture()->GetRawTextureData()) ASSERT_EQ(pixel, Color32{});
    // The tile is uploaded once when made; asking for the instance again does not upload it again.
    EXPECT_EQ(first->texture()->appliedVersionNumber(), 1u);
    Core::Utils::Singletons::Reset();
    // The old object can still be asked after the reset, but it has given up its texture, so a
    // holder must fetch the instance again.
    EXPECT_EQ(first->texture(), nullptr);
    EXPECT_NE(EmptyTexture::instance(), first);
    // Drops the second tile made just above, so that it does not reach later tests.
    Core::Utils::Singletons::Reset();
}

}  // namespace
