/*
 * Wires two buttons to the main font's fallback list: one starts an asynchronous load through
 * FontHelper, the other empties the list.
 */
#include "foundation/texts/DynamicFontLoadingTestScript.h"

#include "foundation/texts/FontHelper.h"

namespace Core::Utils {

void DynamicFontLoadingTestScript::Start() {
    if (Platform::Button* load = loadBtn.Get()) {
        buttons += load->onClick.Subscribe([this] {
            // The load ends in a later frame, when the scene may have gone.
            std::weak_ptr<bool> living = alive;
            // The callback holds a raw `this`, so it checks the weak token before it touches
            // `fallback`.
            FontHelper::LoadFont(fontKey, mainFont,
                                 [this, living](bool loaded, std::shared_ptr<Platform::FontAsset> font) {
                                     if (loaded && !living.expired()) fallback = std::move(font);
                                 });
        });
    }
    if (Platform::Button* clear = clearBtn.Get()) {
        buttons += clear->onClick.Subscribe([this] {
            if (mainFont) mainFont->fallbackFontAssetTable.clear();
            fallback.reset();
            // Emptying the table marks no text by itself, so the rebuild follows it.
            FontHelper::RebuildTextObjects();
        });
    }
}

}  // namespace Core::Utils
