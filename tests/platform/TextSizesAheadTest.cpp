// A template kept ahead names the sizes its texts will be drawn at, so that the window
// opens their faces at those sizes before the first frame that shows them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/DrawItem.h"
#include "platform/render/WantedTextSizes.h"
#include "platform/resources/Resources.h"
#include "platform/text/FontFile.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "support/TempFolder.h"

namespace {

using namespace Platform;

// A popup with a canvas of its own: a title that fits at its best fit's largest size, a
// number in another font, a text under a child scaled twice over; and a slot without a
// canvas, drawn in whatever canvas it is put under.
constexpr const char* popup = R"({"objects": [{"name": "Popup",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
  "children": [
    {"name": "Title", "rect": {"sizeDelta": [600, 80]},
     "components": [{"type": "Text", "text": "Shop", "fontSize": 42, "bestFit": true, "minFontSize": 14, "maxFontSize": 42}]},
    {"name": "Amount", "rect": {"sizeDelta": [300, 60]},
     "components": [{"type": "Text", "text": "0", "font": "Fonts & Materials/HudNumbersSDF", "fontSize": 34}]},
    {"name": "Big", "scale": [2, 2, 1], "rect": {"sizeDelta": [300, 60]},
     "children": [{"name": "Note", "rect": {"sizeDelta": [300, 60]}, "components": [{"type": "Text", "text": "Free"}]}]}]}]})";
constexpr const char* slot = R"({"objects": [{"name": "Slot", "rect": {"sizeDelta": [300, 60]},
  "components": [{"type": "Text", "text": "Price", "fontSize": 30}]}]})";

class TextSizesAheadTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Resources::ResetSearchPath();
        auto folders = Resources::SearchPath();
        folders.insert(folders.begin(), templates.Path());
        Resources::SetSearchPath(folders);
        TakeWantedTextSizes();
    }
    void TearDown() override {
        TakeWantedTextSizes();
        Resources::ResetSearchPath();
        UiTest::TearDown();
    }

    TestSupport::TempFolder templates;
};

TEST_F(TextSizesAheadTest, APopupsTextsAreWantedAtTheHeightsTheWindowDrawsThemAt) {
    Screen::SetSize(1920, 1080);
    templates.Write("Tests/SizedPopup.json", popup);
    templates.Write("Tests/SizedSlot.json", slot);
    UITemplates::Preload("Tests/SizedPopup");
    const std::vector<WantedTextSize> wanted = TakeWantedTextSizes();
    UITemplates::Preload("Tests/SizedSlot");
    EXPECT_TRUE(TakeWantedTextSizes().empty()) << "a template without a canvas does not know its texts' scale";

    GameObject& made = UITemplates::Instantiate("Tests/SizedPopup", nullptr);
    Canvas::ForceUpdateCanvases();
    const float pixelsPerWorldUnit = float(Screen::height()) / RenderPhase::MainView().world.height;
    std::vector<WantedTextSize> drawn;
    for (Text* text : made.GetComponentsInChildren<Text>()) {
        std::vector<DrawItem> quads;
        text->CollectDraws(quads);
        ASSERT_EQ(quads.size(), 1u) << text->text;
        const DrawItem& quad = quads.front();
        const int height = int(std::lround(std::abs(quad.corners[3].y - quad.corners[0].y) * pixelsPerWorldUnit));
        drawn.push_back({quad.font->path().string(), quad.font->ascent() + quad.font->descent(), height, text->text});
    }
    ASSERT_EQ(wanted.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(wanted[i].fontFile, drawn[i].fontFile) << drawn[i].sample;
        EXPECT_EQ(wanted[i].pixelHeight, drawn[i].pixelHeight) << drawn[i].sample;
        EXPECT_EQ(FaceSizeFor(wanted[i].pixelHeight, wanted[i].em), FaceSizeFor(drawn[i].pixelHeight, drawn[i].em));
        EXPECT_EQ(wanted[i].sample, drawn[i].sample);
    }
    EXPECT_NE(wanted[0].fontFile, wanted[1].fontFile);
    GameObject::DestroyImmediate(&made);
}

}  // namespace
