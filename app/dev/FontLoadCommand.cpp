// hotel-dev font-load: the developer's scene of fonts loaded at run time.
#include <cstdio>
#include <filesystem>
#include <string>

#include "dev/DevCommand.h"
#include "foundation/texts/DynamicFontLoadingTestScript.h"
#include "platform/Log.h"
#include "platform/assets/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextRenderer.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/ui/Button.h"

namespace Dev {
namespace {

using Core::Utils::DynamicFontLoadingTestScript;

// Written as escaped bytes, so the string is UTF-8 whatever encoding the compiler assumes for the
// source. It holds six characters and a space, which DrawnBy skips, so a report has six entries.
constexpr const char* sample = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xed\x95\x9c\xea\xb5\xad\xec\x96\xb4";  // 日本語 한국어

// Which font draws each character of the sample.
std::string DrawnBy(const Platform::FontAsset& main) {
    std::string line;
    for (const char32_t character : Platform::DecodeUtf8(sample)) {
        if (character == U' ') continue;
        const Platform::FontAsset& asset = main.AssetFor(character);
        // The font that AssetFor returns is asked again whether it has the character, so a font
        // handed back without the glyph is reported as "missing" and not by its name.
        line += (line.empty() ? "" : ", ") + Platform::EncodeUtf8(std::u32string(1, character)) + " " +
                (asset.HasCharacter(character) ? asset.name() : "missing");
    }
    return line;
}

int RunFontLoad(const Args& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        // The value is taken with ++i, so the loop does not read the directory as an option. A
        // trailing "--assets" with no value fails the condition and ends as an unknown argument.
        if (args[i] == "--assets" && i + 1 < args.size()) Platform::Assets::SetRoot(args[++i]);
        else return UsageError("font-load: unknown argument " + args[i]);
    }
    // Stays in force until the function returns, so it spans the font load and all the frames
    // below.
    Platform::LogCapture quiet;
    auto mainFont = Platform::FontAsset::Load("Fonts & Materials/MainFontSDF");
    if (!mainFont) {
        std::fprintf(stderr, "hotel-dev: font-load: the main font does not load\n");
        return 1;
    }
    // The root of the test scene. The label and both buttons are created under its transform and
    // the script sits on it, so destroying this one object at the end takes them all away.
    auto* scene = Platform::GameObject::Create("DynamicFontLoadingTest");
    auto* label = Platform::GameObject::Create("Sample", &scene->transform())->AddComponent<Platform::TextRenderer>();
    label->text = sample;
    auto& script = *scene->AddComponent<DynamicFontLoadingTestScript>();
    // The font and the two buttons are assigned before the first frame is pumped, because the
    // script starts in those frames and must find them set.
    script.mainFont = mainFont;
    script.loadBtn = Platform::GameObject::Create("LoadBtn", &scene->transform())->AddComponent<Platform::Button>();
    script.clearBtn = Platform::GameObject::Create("ClearBtn", &scene->transform())->AddComponent<Platform::Button>();
    Platform::HeadlessPump pump;
    pump.Frames(2);  // the script starts

    std::printf("before: %s\n", DrawnBy(*mainFont).c_str());
    // Presses go through the button's own click signal, so they reach the script just as a real
    // click would; that needs the script to have started in the frames above.
    script.loadBtn->onClick.Invoke();
    // The load is given frames to finish before its result is read; the check below looks at the
    // state after these three.
    pump.Frames(3);
    if (script.fallback) std::printf("load %s: the main font's only fallback\n", DynamicFontLoadingTestScript::fontKey);
    else std::printf("load %s: did not load; %zu fallbacks\n", DynamicFontLoadingTestScript::fontKey,
                     mainFont->fallbackFontAssetTable.size());
    std::printf("loaded: %s\n", DrawnBy(*mainFont).c_str());
    script.clearBtn->onClick.Invoke();
    pump.Frames(1);
    std::printf("cleared: %zu fallbacks\n", mainFont->fallbackFontAssetTable.size());
    const bool cleared = script.fallback || mainFont->fallbackFontAssetTable.empty();
    // The label and script references dangle from here on, so the last read of the script comes
    // before this line.
    Platform::GameObject::DestroyImmediate(scene);  // the script with it
    Platform::FrameLoop::Reset();
    return cleared ? 0 : 1;
}

const DevCommand::Registrar fontLoadRegistrar({
    "font-load",
    "load the fallback font of the developer's font test and clear it again",
    "usage: hotel-dev font-load [--assets DIR]\n"
    "\n"
    "The developer's test scene of fonts loaded at run time: a sample in Japanese\n"
    "and Korean drawn with the main font, and the test's two buttons pressed in\n"
    "turn. Load asks the asset service for \"NotoSansCJK-Medium.ttc\" and makes it\n"
    "the main font's only fallback; clear empties the fallbacks again. Each step\n"
    "prints which font draws each character of the sample (\"missing\" where none\n"
    "has it). The game ships no such font: the load says it did not load.\n"
    "\n"
    "  --assets DIR  the asset root to load from (content/assets by default)",
    RunFontLoad,
});

}  // namespace
}  // namespace Dev
