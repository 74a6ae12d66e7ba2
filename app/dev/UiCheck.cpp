#include "dev/UiCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dev/OffscreenFrames.h"
#include "dev/PaneShowcase.h"
#include "dev/PopupSampleOpener.h"
#include "dev/TooltipShowcase.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/NLS.h"
#include "platform/render/DrawItem.h"
#include "platform/render/SpriteSheet.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneValidator.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticleSystem.h"
#include "platform/ui/UITemplates.h"
#include "scene/SceneTemplates.h"
#include "ui/framework/WidgetComponents.h"
#include "shell/LoadingScreenView.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "tutorial/overlay/TutorialKitComponents.h"
#include "ui/popups/SystemPopups.h"

namespace Dev {

const char* const uiCheckUsage =
    "usage: hotel-dev ui check [TEMPLATE...] [--langs all|L,L...] [--size WxH] [--open]\n"
    "  Builds each template (a resource path such as \"Popups/ConnectionErrorPopup\", or a\n"
    "  template file) in each language and prints one line per problem, naming the\n"
    "  template, the object and the language: a text that does not fit its rectangle,\n"
    "  shrinks below a readable 18 (in the 1280x720 frame), is drawn past the frame it\n"
    "  sits on (the nearest sliced picture above it) or has a line broken before a\n"
    "  number (a number or a value filled in, {1}, starting a wrapped line), a\n"
    "  text key missing from the texts table, a sprite missing from the sprite sheet, a\n"
    "  template path or an object reference that does not resolve. Without a template it\n"
    "  checks every interface template of the resources (those whose root is an interface\n"
    "  object). --langs all checks the eight languages (en alone by default). --open also\n"
    "  checks each popup that ui render --open can fill, in each of its states, as the game\n"
    "  fills it (\"Popups/UpgradePopup opened delivery\"). Exits 1 when a problem was found.\n";

namespace {

namespace fs = std::filesystem;

// Folders of the interface templates a field may name by path.
constexpr const char* templateFolders[] = {"Components/", "Popups/", "Screen/", "Units/"};

struct Options {
    std::vector<std::string> templates;
    std::vector<Core::Nls::Lang> langs{Core::Nls::Lang::en};
    int width = 1280, height = 720;
    bool open = false;  // the popups ui render can open, also opened as the game fills them
    // Only the opened popups' checks (what --open runs for each popup in a process of its
    // own: the samples load the design tables anew, under the players of the ones before).
    bool openedOnly = false;
};

struct Problems {
    std::vector<std::string> lines;
    std::set<std::string> seen;  // a problem found in several languages is told once per language
    void Add(const std::string& line) {
        if (seen.insert(line).second) lines.push_back(line);
    }
};

// The interface templates of the authored resources, as resource paths.
std::vector<std::string> AllTemplates() {
    std::vector<std::string> found;
    for (const fs::path& folder : Platform::Resources::SearchPath()) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string path = fs::relative(entry.path(), folder).replace_extension().generic_string();
            try {
                Platform::SceneFile file = Platform::SceneFile::Load(entry.path());
                if (file.objects.empty() || !file.objects.front().rect) continue;
            } catch (const std::exception&) {
                continue;  // not a scene file (animators, clips, settings)
            }
            if (std::find(found.begin(), found.end(), path) == found.end()) found.push_back(path);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The object's path of names in the template ("Popup/Panel/Title"): the copy's root
// without its "(Clone)".
std::string PathOf(const Platform::Transform& t, const Platform::Transform& root) {
    std::string name = t.gameObject().name();
    if (&t == &root) {
        if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
        return name;
    }
    return PathOf(*t.parent(), root) + "/" + name;
}

void CheckTemplateReferences(const std::string& name, const Platform::SceneFileObject& object, const std::string& path,
                             Problems& problems) {
    for (const auto& component : object.components) {
        for (const auto& [field, value] : component.fields) {
            // Only fields meant to hold a path ("template", "popupPath"), not texts shown.
            const bool pathField = field.find("emplate") != std::string::npos || field.ends_with("Path");
            if (!pathField || value.GetKind() != Platform::SceneFileValue::Kind::text) continue;
            const std::string& text = value.AsText();
            const bool names = std::any_of(std::begin(templateFolders), std::end(templateFolders),
                                           [&](const char* folder) { return text.starts_with(folder); });
            if (!names) continue;
            try {
                (void)Platform::UITemplates::Load(text);
            } catch (const std::exception&) {
                problems.Add(name + ": " + path + ": " + component.type + "." + field + " names the template \"" + text +
                             "\", which does not resolve");
            }
        }
    }
    for (const auto& child : object.children) CheckTemplateReferences(name, child, path + "/" + child.name, problems);
}

// The smallest size a text may shrink to and still be read (in the 1280 x 720 frame
// the screens are laid out in).
constexpr float readableFontSize = 18;

// A parent for templates that are not a canvas of their own, as the game's screens give.
Platform::GameObject& MakeScreenCanvas() {
    auto* object = Platform::GameObject::Create("Screen", nullptr, Platform::TransformKind::rect);
    object->AddComponent<Platform::Canvas>();
    auto* scaler = object->AddComponent<Platform::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    return *object;
}

// How far a text's letters may reach past its frame's edge (in the frame's units)
// before they are drawn over it.
constexpr float frameSlack = 1;

std::optional<Platform::Rect> Joined(const std::optional<Platform::Rect>& a, const Platform::Rect& b) {
    if (!a) return b;
    const float x0 = std::min(a->xMin(), b.xMin()), y0 = std::min(a->yMin(), b.yMin());
    const float x1 = std::max(a->xMax(), b.xMax()), y1 = std::max(a->yMax(), b.yMax());
    return Platform::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The world box of the letters a text shows (inside the masks above it); none when it
// shows none.
std::optional<Platform::Rect> LettersBox(const std::vector<Platform::DrawItem>& pieces) {
    std::optional<Platform::Rect> box;
    for (const auto& piece : pieces) {
        if (piece.text.empty()) continue;
        float x0 = piece.corners[0].x, y0 = piece.corners[0].y, x1 = x0, y1 = y0;
        for (const auto& corner : piece.corners) {
            x0 = std::min(x0, corner.x), y0 = std::min(y0, corner.y);
            x1 = std::max(x1, corner.x), y1 = std::max(y1, corner.y);
        }
        if (piece.clip) {
            x0 = std::max(x0, piece.clip->xMin()), y0 = std::max(y0, piece.clip->yMin());
            x1 = std::min(x1, piece.clip->xMax()), y1 = std::min(y1, piece.clip->yMax());
            if (x1 <= x0 || y1 <= y0) continue;  // masked out
        }
        box = Joined(box, Platform::Rect{x0, y0, x1 - x0, y1 - y0});
    }
    return box;
}

Platform::Rect WorldRectOf(const Platform::RectTransform& rect) {
    Platform::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return Platform::BoundsOfCorners(corners);
}

// The frame the text is drawn on: the nearest picture above it that shows, when it is
// a sliced one (a tag, a button, a panel) and the text is laid out on it (the middle of
// its rectangle inside the picture's, and not taller than it: a label set beside a bar
// or a number over a thin one is not framed by the bar).
const Platform::Image* FrameOf(const Platform::Text& text, const Platform::Transform& root) {
    for (const Platform::Transform* t = &text.transform(); t && t != root.parent(); t = t->parent()) {
        if (t != &text.transform())
            if (const auto* image = t->gameObject().GetComponent<Platform::Image>())
                if (image->enabled() && !image->sprite.empty() && image->color.a > 0) {
                    const Platform::Rect frame = WorldRectOf(image->rectTransform());
                    const Platform::Rect own = WorldRectOf(text.rectTransform());
                    // A number on a thin bar is set over it, not framed by it.
                    const bool holds = frame.Contains(own.center()) && own.height <= frame.height * 1.01f;
                    return image->type == Platform::ImageType::sliced && holds ? image : nullptr;
                }
        if (t == &root) break;
    }
    return nullptr;
}

// How far the letters (a world box) reach past the frame's rectangle, in the frame's
// own units (0 inside it).
float PastFrame(const Platform::Rect& letters, const Platform::Image& frame) {
    const Platform::Rect r = WorldRectOf(frame.rectTransform());
    const float own = frame.rectTransform().rect().width;
    if (r.width <= 0 || own <= 0) return 0;
    const float past = std::max({r.xMin() - letters.xMin(), letters.xMax() - r.xMax(), r.yMin() - letters.yMin(),
                                 letters.yMax() - r.yMax(), 0.0f});
    return past * own / r.width;
}

// A number, or a value filled in by the game ("{1}"), as a word starts.
bool StartsWithNumber(const std::string& word) {
    if (word.empty()) return false;
    if (std::isdigit(static_cast<unsigned char>(word[0]))) return true;
    return word.size() > 2 && word[0] == '{' && std::isdigit(static_cast<unsigned char>(word[1]));
}

// Whether only blanks, markup and pictures (<sprite=...>) stand between the text's
// start or a line break of its own and the position.
bool AfterALineBreak(const std::string& shown, std::size_t at) {
    while (at > 0) {
        const char c = shown[at - 1];
        if (c == '\n') return true;
        if (c == ' ') {
            --at;
        } else if (c == '>') {
            const std::size_t open = shown.rfind('<', at - 1);
            if (open == std::string::npos) return false;
            at = open;
        } else {
            return false;
        }
    }
    return true;
}

// The first word of a wrapped line that is a number, or empty: the line before it ends
// with a word of the same sentence ("level" / "5"), not with a line break of the text.
std::string NumberStartingALine(const std::vector<Platform::DrawItem>& pieces, const std::string& shown) {
    // The pieces by line, top to bottom (y grows upwards), each line's first from the left.
    std::map<float, const Platform::DrawItem*, std::greater<float>> firstOfLine;
    for (const auto& piece : pieces) {
        if (piece.text.empty()) continue;
        const float baseline = std::round(piece.corners[0].y * 4) / 4;
        auto [at, added] = firstOfLine.emplace(baseline, &piece);
        if (!added && piece.corners[0].x < at->second->corners[0].x) at->second = &piece;
    }
    if (firstOfLine.size() < 2) return {};
    for (auto it = std::next(firstOfLine.begin()); it != firstOfLine.end(); ++it) {
        std::string word = it->second->text;
        word.erase(0, word.find_first_not_of(' '));
        word = word.substr(0, word.find(' '));
        if (!StartsWithNumber(word)) continue;
        const std::size_t at = shown.find(word);
        if (at != std::string::npos && !AfterALineBreak(shown, at)) return word;
    }
    return {};
}

void CheckBuilt(const std::string& name, Platform::GameObject& root, Core::Nls::Lang lang, bool firstLang,
                Problems& problems) {
    const auto& texts = Core::Nls::NLS::GetDataOrFail();
    const std::string language = std::string(Core::Nls::ToString(lang));
    for (Platform::Text* text : root.GetComponentsInChildren<Platform::Text>(true)) {
        const std::string where = name + ": " + PathOf(text->transform(), root.transform());
        if (!text->key.empty() && texts.find(text->key) == texts.end()) {
            problems.Add(where + " (" + language + "): the text key \"" + text->key + "\" is missing from the texts table");
            continue;
        }
        if (text->DisplayedText().empty()) continue;
        if (text->gameObject().activeInHierarchy() && text->DrawnFontSize() < readableFontSize) {
            char sizes[96];
            std::snprintf(sizes, sizeof sizes, "%.1f, below the readable %g", double(text->DrawnFontSize()),
                          double(readableFontSize));
            problems.Add(where + " (" + language + "): the text shrinks to " + sizes +
                         (text->key.empty() ? std::string() : " (\"" + text->key + "\")"));
        }
        if (text->gameObject().activeInHierarchy() && text->enabled()) {
            std::vector<Platform::DrawItem> pieces;
            text->CollectDraws(pieces);
            const std::string shown = text->DisplayedText();
            const std::string keyNote = text->key.empty() ? std::string() : " (\"" + text->key + "\")";
            // A text out of its own rectangle is told as that.
            const auto letters = text->Overflows() ? std::nullopt : LettersBox(pieces);
            if (const Platform::Image* frame = letters ? FrameOf(*text, root.transform()) : nullptr)
                if (const float past = PastFrame(*letters, *frame); past > frameSlack) {
                    char by[32];
                    std::snprintf(by, sizeof by, "%.0f", double(past));
                    problems.Add(where + " (" + language + "): the text is drawn " + by + " past its frame " +
                                 PathOf(frame->transform(), root.transform()) + keyNote);
                }
            if (const std::string number = NumberStartingALine(pieces, shown); !number.empty())
                problems.Add(where + " (" + language + "): a line is broken before the number \"" + number + "\"" +
                             keyNote);
        }
        if (!text->Overflows()) continue;
        const Platform::Rect r = text->rectTransform().rect();
        char size[64];
        std::snprintf(size, sizeof size, "%gx%g", double(r.width), double(r.height));
        problems.Add(where + " (" + language + "): the text does not fit its " + size + " rectangle" +
                     (text->key.empty() ? std::string() : " (\"" + text->key + "\")"));
    }
    if (!firstLang) return;
    const auto& sheet = Platform::SpriteSheet::Main();
    auto checkSprite = [&](const Platform::Component& c, const std::string& sprite) {
        if (sprite.empty() || sheet.Has(sprite)) return;
        problems.Add(name + ": " + PathOf(c.transform(), root.transform()) + ": the sprite \"" + sprite +
                     "\" is not in the sprite sheet");
    };
    for (Platform::Image* image : root.GetComponentsInChildren<Platform::Image>(true)) checkSprite(*image, image->sprite);
    for (auto* particles : root.GetComponentsInChildren<Platform::UIParticleSystem>(true))
        checkSprite(*particles, particles->sprite);
}

// The opened popup's checks by this program run for that template alone.
void CheckOpenedApart(const std::string& name, const Options& options, Problems& problems) {
    std::string langs;
    for (Core::Nls::Lang lang : options.langs) langs += (langs.empty() ? "" : ",") + std::string(Core::Nls::ToString(lang));
    std::string quoted = "'";
    for (char c : name) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' ui check --open --opened-only --langs " +
                                langs + " --size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                                " " + quoted + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        problems.Add(name + " opened: the check could not be started");
        return;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (!line.empty() && !line.ends_with(": ok")) problems.Add(line);
    }
    pclose(pipe);
}

void CheckTemplate(const std::string& name, const Options& options, OffscreenFrames& frames, Problems& problems) {
    std::shared_ptr<const Platform::SceneFile> file;
    try {
        if (name.ends_with(".json")) file = std::make_shared<Platform::SceneFile>(Platform::SceneFile::Load(name));
        else file = Platform::UITemplates::Load(name);
    } catch (const std::exception& e) {
        problems.Add(name + ": " + Core::Utils::ExceptionText(e));
        return;
    }
    const auto issues = Platform::SceneValidator(Platform::UITemplates::registry()).Validate(*file);
    for (const auto& issue : issues) problems.Add(name + ": " + issue.objectPath + ": " + issue.message);
    if (!issues.empty()) return;  // it would not build as it should
    for (const auto& object : file->objects) CheckTemplateReferences(name, object, object.name, problems);
    const bool ownCanvas = std::any_of(file->objects.front().components.begin(), file->objects.front().components.end(),
                                       [](const auto& c) { return c.type == "Canvas"; });
    for (std::size_t i = 0; i < options.langs.size() && !options.openedOnly; ++i) {
        Core::Nls::NLS::SetLang(options.langs[i]);
        try {
            Platform::GameObject* parent = ownCanvas ? nullptr : &MakeScreenCanvas();
            Platform::GameObject& root = Platform::UITemplates::Instantiate(*file, parent ? &parent->transform() : nullptr);
            frames.Run(1);
            CheckBuilt(name, root, options.langs[i], i == 0, problems);
        } catch (const std::exception& e) {
            problems.Add(name + " (" + std::string(Core::Nls::ToString(options.langs[i])) +
                         "): it does not build: " + Core::Utils::ExceptionText(e));
        }
        Platform::FrameLoop::Reset();
    }
    if (!options.open) return;
    if (!options.openedOnly) {
        if (!PopupSampleStates(*file).empty()) CheckOpenedApart(name, options, problems);
        return;
    }
    for (const std::string& state : PopupSampleStates(*file)) {
        const std::string opened = name + (state.empty() ? " opened" : " opened " + state);
        for (std::size_t i = 0; i < options.langs.size(); ++i) {
            Core::Nls::NLS::SetLang(options.langs[i]);
            try {
                if (Platform::GameObject* root = OpenPopupSample(*file, state, frames))
                    CheckBuilt(opened, *root, options.langs[i], false, problems);
                else
                    problems.Add(opened + " (" + std::string(Core::Nls::ToString(options.langs[i])) +
                                 "): it could not be opened");
            } catch (const std::exception& e) {
                problems.Add(opened + " (" + std::string(Core::Nls::ToString(options.langs[i])) +
                             "): it does not open: " + Core::Utils::ExceptionText(e));
            }
            Platform::FrameLoop::Reset();
        }
    }
}

int Check(const Options& options) {
    Platform::Text::SetLocalizer([](std::string_view key) -> std::optional<std::string> {
        const auto& texts = Core::Nls::NLS::GetDataOrFail();
        auto found = texts.find(key);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    });
    // The game's interface templates may hold any of its kinds, the scene's marks too.
    auto& registry = World::Hotel::SceneTemplates::registry();
    if (!registry.Find("LoadingScreenView")) Core::AppLifetime::LoadingScreenView::Register(registry);
    Core::UI::WidgetComponents::EnsureRegistered();
    View::Popups::RegisterSystemPopups(registry);
    View::Popups::RegisterSystemPopups();
    View::Components::TutorialKit::RegisterTutorialKitComponents(registry);
    View::Components::TutorialKit::RegisterTutorialKitComponents(Platform::UITemplates::registry());
    RegisterTooltipShowcase(registry);
    RegisterPaneShowcase(registry);
    OffscreenFrames frames(options.width, options.height, false);
    const std::vector<std::string> names = options.templates.empty() ? AllTemplates() : options.templates;
    Problems problems;
    for (const std::string& name : names) {
        const std::size_t before = problems.lines.size();
        CheckTemplate(name, options, frames, problems);
        for (std::size_t i = before; i < problems.lines.size(); ++i) std::printf("%s\n", problems.lines[i].c_str());
        if (problems.lines.size() == before) std::printf("%s: ok\n", name.c_str());
    }
    Platform::Text::SetLocalizer(nullptr);
    std::fprintf(stderr, "hotel-dev: ui check: %zu template(s) in %zu language(s), %zu problem(s)\n", names.size(),
                 options.langs.size(), problems.lines.size());
    return problems.lines.empty() ? 0 : 1;
}

}  // namespace

int RunUiCheck(const Args& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--langs" || arg == "--size") {
            if (i + 1 >= args.size()) return UsageError("ui check: missing the value of " + arg);
            const std::string& v = args[++i];
            if (arg == "--size") {
                if (std::sscanf(v.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
                    options.height < 1)
                    return UsageError("ui check: --size takes WIDTHxHEIGHT");
                continue;
            }
            options.langs.clear();
            if (v == "all") {
                options.langs.assign(Core::Nls::allLangs.begin(), Core::Nls::allLangs.end());
                continue;
            }
            for (std::size_t start = 0; start <= v.size();) {
                const std::size_t end = std::min(v.find(',', start), v.size());
                const std::string code = v.substr(start, end - start);
                auto lang = Core::Nls::ParseLang(code);
                if (!lang) return UsageError("ui check: unknown language '" + code + "' (en, ru, de, fr, es, pt, it, pl or all)");
                options.langs.push_back(*lang);
                start = end + 1;
            }
        } else if (arg == "--open") {
            options.open = true;
        } else if (arg == "--opened-only") {
            options.openedOnly = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return UsageError("ui check: unknown option " + arg);
        } else {
            options.templates.push_back(arg);
        }
    }
    try {
        return Check(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: ui check: %s\n", Core::Utils::ExceptionText(e).c_str());
        return 1;
    }
}

}  // namespace Dev
