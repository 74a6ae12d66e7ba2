#include "foundation/texts/FontHelper.h"

#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/TextRenderer.h"

namespace Core::Utils {
namespace {

const Log& Logger() {
    static const auto log = Log::create("FontHelper");
    return *log;
}

Platform::Task<std::shared_ptr<const Platform::FontFile>> LoadFromResources(std::string key) {
    co_await Platform::NextFrame();
    auto file = Platform::Resources::Find(key);
    if (!file) co_return nullptr;
    co_return Platform::FontFile::Load(*file);
}

FontHelper::FontLoader& Loader() {
    static FontHelper::FontLoader loader = LoadFromResources;
    return loader;
}

Platform::Task<void> Load(std::string fontPath, std::shared_ptr<Platform::FontAsset> mainFont,
                          FontHelper::Result onResult) {
    std::shared_ptr<const Platform::FontFile> file;
    try {
        file = co_await Loader()(fontPath);
    } catch (const std::exception& e) {
        Logger().warn("font " + fontPath + " did not load", e);
    }
    std::shared_ptr<Platform::FontAsset> fallback;
    if (file && mainFont) {
        fallback = std::make_shared<Platform::FontAsset>(fontPath, file);
        mainFont->fallbackFontAssetTable.clear();
        mainFont->fallbackFontAssetTable.push_back(fallback);
        FontHelper::RebuildTextObjects();
    }
    if (onResult) onResult(fallback != nullptr, fallback);
}

}  // namespace

void FontHelper::LoadFont(std::string fontPath, std::shared_ptr<Platform::FontAsset> mainFont, Result onResult) {
    Load(std::move(fontPath), std::move(mainFont), std::move(onResult)).Forget();
}

void FontHelper::RebuildTextObjects() {
    for (auto* text : Platform::SceneManager::FindObjectsOfType<Platform::TextRenderer>(true)) text->SetAllDirty();
}

void FontHelper::SetFontLoader(FontLoader loader) { Loader() = std::move(loader); }
void FontHelper::ResetFontLoader() { Loader() = LoadFromResources; }

}  // namespace Core::Utils
