// hotel-dev ui render TEMPLATE: draws one interface template offscreen; ui check (UiCheck.cpp)
// checks templates.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dev/DevCommand.h"
#include "dev/OffscreenFrames.h"
#include "dev/TooltipShowcase.h"
#include "dev/UiCheck.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/NLS.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/popups/ConnectionErrorPopup.h"

namespace Dev {
namespace {

struct Options {
    std::string path;  // a template's resource path, or a template file
    std::string out;
    std::string drawList;
    Core::Nls::Lang lang = Core::Nls::Lang::en;
    int width = 1280, height = 720;
    int frames = 2;
};

int Render(const Options& options) {
    Core::Nls::NLS::SetLang(options.lang);
    Platform::Text::SetLocalizer([](std::string_view key) -> std::optional<std::string> {
        const auto& texts = Core::Nls::NLS::GetDataOrFail();
        auto found = texts.find(key);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    });
    OffscreenFrames frames(options.width, options.height, !options.out.empty());
    auto& registry = Platform::UITemplates::registry();
    if (!registry.Find("ConnectionErrorPopup")) View::Popups::ConnectionErrorPopup::Register(registry);
    Core::UI::FrameworkComponents::EnsureRegistered();
    RegisterTooltipShowcase(registry);

    const bool isFile = options.path.ends_with(".json");
    if (isFile) Platform::UITemplates::Instantiate(Platform::SceneFile::Load(options.path), nullptr);
    else Platform::UITemplates::Instantiate(options.path, nullptr);
    frames.Run(options.frames);
    if (frames.Write(options.out, options.drawList) != 0) return 1;
    if (!options.out.empty())
        std::fprintf(stderr, "hotel-dev: %zu quads saved to %s\n", frames.quads(), options.out.c_str());
    Platform::FrameLoop::Reset();
    Platform::Text::SetLocalizer(nullptr);
    return 0;
}

int Run(const Args& args) {
    if (!args.empty() && args[0] == "check") return RunUiCheck(Args(args.begin() + 1, args.end()));
    if (args.empty() || args[0] != "render") return UsageError("ui: expected 'render TEMPLATE' or 'check [TEMPLATE...]'");
    Options options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--out" || arg == "--draw-list" || arg == "--size" || arg == "--lang") {
            if (i + 1 >= args.size()) return UsageError("ui render: missing the value of " + arg);
            const std::string& v = args[++i];
            if (arg == "--out") options.out = v;
            else if (arg == "--draw-list") options.drawList = v;
            else if (arg == "--lang") {
                auto lang = Core::Nls::ParseLang(v);
                if (!lang) return UsageError("ui render: unknown language '" + v + "' (en, ru, de, fr, es, pt, it, pl)");
                options.lang = *lang;
            } else if (std::sscanf(v.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
                       options.height < 1) {
                return UsageError("ui render: --size takes WIDTHxHEIGHT");
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return UsageError("ui render: unknown option " + arg);
        } else if (options.path.empty()) {
            options.path = arg;
        } else {
            return UsageError("ui render: one template at a time");
        }
    }
    if (options.path.empty()) return UsageError("ui render: expected a template");
    try {
        return Render(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: ui render: %s\n", Core::Utils::ExceptionText(e).c_str());
        return 1;
    }
}

const DevCommand::Registrar registrar{{
    "ui",
    "draws an interface template (its picture and draw list) or checks templates",
    "usage: hotel-dev ui render TEMPLATE [--out FILE.png] [--lang L] [--size WxH] [--draw-list FILE|-]\n"
    "  TEMPLATE is a template's resource path (\"Components/UiShowcase\") or a template file\n"
    "  (.json). Builds it as a screen-space interface, runs two frames and writes the draw\n"
    "  list of the last one (to the console unless --draw-list names a file). --out draws it\n"
    "  with the software renderer and saves a PNG (SDL_VIDEODRIVER=offscreen needs no\n"
    "  display). Texts with keys show the language L (en, ru, de, fr, es, pt, it, pl; en by\n"
    "  default); --size is the screen's size (1280x720 by default).\n"
    "\n" + std::string(uiCheckUsage),
    Run,
}};

}  // namespace
}  // namespace Dev
