#include "platform/ui/UITemplates.h"

#include <cmath>
#include <map>
#include <optional>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ObjectClips.h"
#include "platform/animation/SkeletonData.h"
#include "platform/audio/AudioClip.h"
#include "platform/camera/Screen.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/WantedPages.h"
#include "platform/render/WantedTextSizes.h"
#include "platform/resources/PreparedSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileBinary.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextComponents.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIComponents.h"

namespace Platform {
namespace {

// A template kept, with its build plan once it has been instantiated.
struct KeptTemplate {
    std::shared_ptr<const SceneFile> file;
    std::shared_ptr<const SceneFilePlan> plan;
};

std::map<std::string, KeptTemplate, std::less<>>& Loaded() {
    static std::map<std::string, KeptTemplate, std::less<>> loaded;
    return loaded;
}

// The plan of a kept template (a template read has its path as fileName), made at its
// first copy; kept only when whole, so that a type the game registers later is found.
std::shared_ptr<const SceneFilePlan> KeptPlan(const SceneFileLoader& loader, const SceneFile& file) {
    auto& loaded = Loaded();
    auto found = loaded.find(file.fileName);
    if (found == loaded.end() || found->second.file.get() != &file) return nullptr;
    auto& plan = found->second.plan;
    if (plan && loader.Fits(*plan, file)) return plan;
    auto made = loader.Prepare(file);
    if (!SceneFileLoader::IsWhole(*made)) return nullptr;
    return plan = made;
}

// The fields through which components name files of their own, with what reads one.
void PreloadField(const std::string& field, const SceneFileValue& value) {
    if (value.GetKind() != SceneFileValue::Kind::text || value.AsText().empty()) return;
    const std::string& path = value.AsText();
    if (field == "controllerAsset") AnimatorController::Load(path);
    else if (field == "skeletonDataAsset") {
        auto skeleton = SkeletonData::Load(path);
        for (const SkeletonRegion& region : skeleton->regions) WantPageOf(skeleton->RegionSpriteKey(region.name));
    }
    else if (field == "clipsAsset") ObjectClips::Load(path);
    else if (field == "clipAsset") AudioClip::Load(path);
    // Any other text may name a sprite (an image's picture, a timer's faces): its page is
    // decoded with the template, not in the frame that first draws it.
    else WantPageOf(path);
}

const SceneFileValue* FieldOf(const SceneFileComponent& component, std::string_view name, SceneFileValue::Kind kind) {
    for (const auto& [field, value] : component.fields)
        if (field == name && value.GetKind() == kind) return &value;
    return nullptr;
}

float NumberOf(const SceneFileComponent& component, std::string_view name, float otherwise) {
    const SceneFileValue* value = FieldOf(component, name, SceneFileValue::Kind::number);
    return value ? float(value->AsNumber()) : otherwise;
}

// The screen pixels to a unit of a canvas that scales itself to the screen as it is now.
std::optional<float> ScreenPixelsPerUnit(const SceneFileComponent& scaler) {
    Vector2 reference{1280, 720};  // CanvasScaler's defaults where the template leaves them out
    if (const SceneFileValue* size = FieldOf(scaler, "referenceResolution", SceneFileValue::Kind::list)) {
        const SceneFileValue::List& xy = size->AsList();
        if (xy.size() != 2 || xy[0].GetKind() != SceneFileValue::Kind::number || xy[1].GetKind() != SceneFileValue::Kind::number)
            return std::nullopt;
        reference = {float(xy[0].AsNumber()), float(xy[1].AsNumber())};
    }
    return CanvasScaler::ScaleFactorFor(reference, NumberOf(scaler, "matchWidthOrHeight", 0.5f),
                                        {float(Screen::width()), float(Screen::height())});
}

// A text of a template whose canvas scale is known is drawn at its font size (the
// largest, for a best fit) that many screen pixels to the unit: its face is opened at
// that size ahead. (A best fit that shrinks a long text misses; it costs one idle frame
// a few tenths of a millisecond.)
void WantTextSizeOf(const SceneFileComponent& text, const FontAsset& asset, float pixelsPerUnit) {
    // Text's own defaults where the template leaves them out.
    const SceneFileValue* fits = FieldOf(text, "bestFit", SceneFileValue::Kind::boolean);
    const bool bestFit = fits && fits->AsBool();
    const float size = bestFit ? NumberOf(text, "maxFontSize", 72) : NumberOf(text, "fontSize", 24);
    const FontFile& face = asset.face();
    const float em = face.ascent() + face.descent();
    const SceneFileValue* sample = FieldOf(text, "text", SceneFileValue::Kind::text);
    WantTextSize({face.path().string(), em, int(std::lround(em * size * pixelsPerUnit)), sample ? sample->AsText() : ""});
}

// pixelsPerUnit: of the canvas the object is drawn in, where the template knows it.
void PreloadObject(const SceneFileObject& object, std::optional<float> pixelsPerUnit) {
    for (const SceneFileComponent& component : object.components)
        if (component.type == "CanvasScaler") pixelsPerUnit = ScreenPixelsPerUnit(component);
    if (pixelsPerUnit) *pixelsPerUnit *= std::abs(object.transform.scale.y);
    for (const SceneFileComponent& component : object.components) {
        for (const auto& [field, value] : component.fields) PreloadField(field, value);
        // Texts draw with the font asset named, else the main font.
        if (component.type == "Text" || component.type == "TextRenderer") {
            const SceneFileValue* font = nullptr;
            for (const auto& [field, value] : component.fields)
                if (field == "font" && value.GetKind() == SceneFileValue::Kind::text && !value.AsText().empty()) font = &value;
            auto asset = FontAsset::Load(font ? std::string_view(font->AsText()) : TextRenderer::mainFontPath);
            if (asset && pixelsPerUnit && component.type == "Text") WantTextSizeOf(component, *asset, *pixelsPerUnit);
        }
    }
    for (const SceneFileObject& child : object.children) PreloadObject(child, pixelsPerUnit);
}

}  // namespace

ComponentRegistry& UITemplates::registry() {
    static ComponentRegistry* instance = [] {
        auto* r = new ComponentRegistry();  // lives for the process: templates may be built at exit
        RegisterRenderComponents(*r);
        RegisterParticleComponents(*r);
        RegisterTextComponents(*r);
        RegisterUIComponents(*r);
        return r;
    }();
    return *instance;
}

namespace {

// The template's file (".json" first), told to the read observer or not.
std::optional<MappedFile> MapTemplate(const std::string& resourcePath, bool noted) {
    if (noted) return Resources::Map(resourcePath);
    auto found = Resources::Find(resourcePath);
    if (!found) return std::nullopt;
    return MappedFile::Open(*found);
}

std::shared_ptr<const SceneFile> Read(std::string_view path, bool noted) {
    std::optional<PreparedSource> source;
    std::string resourcePath = std::string(path) + ".json";
    try {
        source = PreparedSource::Find(resourcePath, noted);
        if (!source) source = PreparedSource::Find(resourcePath = std::string(path), noted);
    } catch (const std::exception&) {
        source.reset();  // a path that climbs out of the resources
    }
    const auto notFound = [&] { return TemplateNotFoundError("Template resource not found: " + std::string(path)); };
    if (!source) throw notFound();
    // The build's prepared form when it was made from this very text, else the JSON.
    std::optional<SceneFile> prepared;
    if (const auto hash = source->Hash()) {
        if (auto bytes = MapTemplate(SceneFileBinary::PreparedPath(resourcePath), noted))
            prepared = SceneFileBinary::Read(bytes->text(), *hash, std::string(path));
    }
    if (!prepared) {
        const auto text = source->Text();
        if (!text) throw notFound();
        prepared = SceneFile::Parse(*text, std::string(path));
    }
    return std::make_shared<const SceneFile>(std::move(*prepared));
}

}  // namespace

std::shared_ptr<const SceneFile> UITemplates::Load(std::string_view path) {
    auto& loaded = Loaded();
    if (auto found = loaded.find(path); found != loaded.end()) return found->second.file;
    auto file = Read(path, true);
    loaded.emplace(std::string(path), KeptTemplate{file, nullptr});
    return file;
}

std::shared_ptr<const SceneFile> UITemplates::ReadAside(std::string_view path) { return Read(path, false); }

std::shared_ptr<const SceneFile> UITemplates::Keep(std::string_view path, std::shared_ptr<const SceneFile> file) {
    auto& loaded = Loaded();
    if (auto found = loaded.find(path); found != loaded.end()) return found->second.file;
    loaded.emplace(std::string(path), KeptTemplate{file, nullptr});
    return file;
}

GameObject& UITemplates::Instantiate(std::string_view path, Transform* parent) {
    auto file = Load(path);
    return Instantiate(*file, parent);
}

GameObject& UITemplates::Instantiate(const SceneFile& file, Transform* parent) {
    if (file.objects.size() != 1)
        throw SceneFileError(file.fileName, "", "a template has one top-level object, not " +
                                                    std::to_string(file.objects.size()));
    const SceneFileLoader loader(registry());
    const auto plan = KeptPlan(loader, file);  // held: a copy made while it wakes may plan again
    auto roots = plan ? loader.Build(file, *plan, parent) : loader.Build(file, parent);
    GameObject& root = *roots.front();
    root.SetName(root.name() + "(Clone)");
    return root;
}

void UITemplates::Preload(std::string_view path) { PreloadAssetsOf(*Load(path)); }

void UITemplates::PreloadAssetsOf(const SceneFile& file) {
    for (const SceneFileObject& object : file.objects) PreloadObject(object, std::nullopt);
}

bool UITemplates::IsLoaded(std::string_view path) { return Loaded().find(path) != Loaded().end(); }

void UITemplates::Unload() { Loaded().clear(); }

}  // namespace Platform
