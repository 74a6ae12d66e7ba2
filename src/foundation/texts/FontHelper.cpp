/*
 * Runs a font load as a detached coroutine: the current loader supplies the font file, Load wraps
 * it in a font asset, puts that into the main font's fallback table, marks the texts dirty and
 * reports to the callback. The loader is one replaceable function shared by the whole process.
 */
#include "foundation/texts/FontHelper.h"

#include "foundation/core/log/Log.h"
#include "platform/assets/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/TextRenderer.h"

namespace Core::Utils {
namespace {

const Log& Logger() {
    static const auto log = Log::create("FontHelper");
    return *log;
}

// Through the asset service; the face is then read from the asset's file, which the
// window's text drawing opens too.
Platform::Task<std::shared_ptr<const Platform::FontFile>> LoadFromAssets(std::string key) {
    Platform::AssetHandle handle = Platform::Assets::LoadAsync(key);
    try {
        co_await handle.task();
    } catch (...) {
        // The handle is released on failure too, before the error travels on to Load.
        Platform::Assets::Release(handle);
        throw;
    }
    // The file is read while the handle is still held, and only after the awaited load has
    // finished.
    auto face = Platform::FontFile::Load(Platform::Assets::Resolve(key));
    Platform::Assets::Release(handle);
    co_return face;
}

FontHelper::FontLoader& Loader() {
    static FontHelper::FontLoader loader = LoadFromAssets;
    return loader;
}

// The parameters are taken by value so that the coroutine frame owns them across the suspension;
// references could dangle once LoadFont returns.
Platform::Task<void> Load(std::string fontPath, std::shared_ptr<Platform::FontAsset> mainFont,
                          FontHelper::Result onResult) {
    std::shared_ptr<const Platform::FontFile> file;
    try {
        file = co_await Loader()(fontPath);
    } catch (const std::exception& e) {
        // A failed load leaves `file` null, so control still reaches onResult, with false and a
        // null font.
        Logger().warn("font " + fontPath + " did not load", e);
    }
    std::shared_ptr<Platform::FontAsset> fallback;
    // A null main font also counts as failure, even when the file did load.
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
void FontHelper::ResetFontLoader() { Loader() = LoadFromAssets; }

}  // namespace Core::Utils
