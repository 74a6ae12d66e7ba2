#pragma once
// Loads a font at run time and installs it as the only fallback of a main font, so
// texts can show characters the main font lacks; then every text on screen is laid
// out again.

#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/text/FontAsset.h"

namespace Core::Utils {

class FontHelper {
public:
    using Result = std::function<void(bool success, std::shared_ptr<Platform::FontAsset> fallbackFont)>;
    // Loads a font file by key, completing in a later frame; null (or an error) when it
    // does not load.
    using FontLoader = std::function<Platform::Task<std::shared_ptr<const Platform::FontFile>>(std::string key)>;

    // Starts the load; on success the main font's fallbacks become just the new font
    // asset and the texts rebuild. `onResult` is called in every case.
    static void LoadFont(std::string fontPath, std::shared_ptr<Platform::FontAsset> mainFont, Result onResult);
    // Marks every text of the loaded scenes for layout on the next frame.
    static void RebuildTextObjects();

    // Fonts load through the asset service by default (a key outside the asset root
    // does not load); tests install their own loader.
    static void SetFontLoader(FontLoader loader);
    static void ResetFontLoader();
};

}  // namespace Core::Utils
