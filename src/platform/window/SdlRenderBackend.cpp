#include "platform/window/SdlRenderBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <set>
#include <thread>

#include "platform/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"
#include "platform/render/WantedPages.h"
#include "platform/render/WantedTextSizes.h"
#include "platform/resources/Resources.h"
#include "platform/text/FontFile.h"
#include "platform/window/EllipseShade.h"

namespace Platform {
namespace {

constexpr std::uint64_t keepUnusedFrames = 120;
// A frame that makes a page's texture stays under this: it makes one when the time it
// has taken and the time the pages' textures took so far fit.
constexpr std::chrono::microseconds frameWithAPage{8000};
// A face opened at a new size ahead takes a few tenths of a millisecond.
constexpr std::chrono::microseconds frameWithATextSize{5000};

SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Vector2 Bilinear(const std::array<Vector2, 4>& c, float s, float t) {
    Vector2 bottom = Vector2::Lerp(c[0], c[1], s), top = Vector2::Lerp(c[3], c[2], s);
    return Vector2::Lerp(bottom, top, t);
}

void WarnOnce(const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(what).second) LogWrite(LogLevel::warning, "window", what);
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!TTF_WasInit() && TTF_Init() != 0) WarnOnce(std::string("texts cannot be drawn: ") + TTF_GetError());
    SetWantedPagesLoader([this, thread = std::this_thread::get_id()] {
        if (std::this_thread::get_id() == thread) LoadWantedPagesNow(TakeWantedPages());
    });
    SetPageAheadPending([this](const std::string& file) {
        const bool pending = decoding.contains(file) || std::find(ahead.begin(), ahead.end(), file) != ahead.end();
        if (pending) awaited.insert(file);
        return pending;
    });
}

SdlRenderBackend::~SdlRenderBackend() {
    // No cut still reads a page's texture as it goes.
    stretching.Stop();
    SetWantedPagesLoader({});
    SetPageAheadPending({});
    for (auto& [file, decoded] : decoding)
        if (SDL_Surface* surface = decoded.get()) SDL_FreeSurface(surface);
    for (auto& [key, t] : textures) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : pages) SDL_DestroyTexture(t);
    for (auto& [key, t] : texts) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : scaled) SDL_DestroyTexture(t.texture);
    for (auto& [key, f] : fonts) TTF_CloseFont(f);
    for (auto& [key, t] : greys) SDL_DestroyTexture(t);
    if (scratch) SDL_DestroyTexture(scratch);
    if (shadeTexture) SDL_DestroyTexture(shadeTexture);
}

SDL_Rect SdlRenderBackend::ClipRectOf(const Rect& clip) const {
    const SDL_FPoint a = ToScreen({clip.xMin(), clip.yMax()}), b = ToScreen({clip.xMax(), clip.yMin()});
    SDL_Rect area{int(std::lround(a.x)), int(std::lround(a.y)), 0, 0};
    area.w = std::max(0, int(std::lround(b.x)) - area.x);
    area.h = std::max(0, int(std::lround(b.y)) - area.y);
    return area;
}

void SdlRenderBackend::ApplyClip(const DrawItem& item) {
    std::optional<SDL_Rect> area;
    auto narrow = [&area](const SDL_Rect& next) {
        if (!area) area = next;
        else if (!SDL_IntersectRect(&*area, &next, &*area)) area = SDL_Rect{area->x, area->y, 0, 0};
    };
    if (limit) narrow(*limit);
    if (item.clip) narrow(ClipRectOf(*item.clip));
    if (piece) narrow(*piece);
    if (!area) {
        if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
        clipping = false;
        frameTarget.clipX0 = frameTarget.clipY0 = 0;
        frameTarget.clipX1 = screenWidth;
        frameTarget.clipY1 = screenHeight;
        return;
    }
    SDL_RenderSetClipRect(renderer, &*area);
    clipping = true;
    frameTarget.clipX0 = std::max(0, area->x);
    frameTarget.clipY0 = std::max(0, area->y);
    frameTarget.clipX1 = std::max(frameTarget.clipX0, std::min(screenWidth, area->x + area->w));
    frameTarget.clipY1 = std::max(frameTarget.clipY0, std::min(screenHeight, area->y + area->h));
}

bool SdlRenderBackend::StartOwnBlending() {
    if (!software || SDL_GetRenderTarget(renderer)) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || SDL_MUSTLOCK(surface) || surface->w != screenWidth || surface->h != screenHeight) return false;
    Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    frameTarget.pixels = static_cast<std::uint32_t*>(surface->pixels);
    frameTarget.pitch = surface->pitch / 4;
    return true;
}

SdlRenderBackend::Source SdlRenderBackend::GreyOf(const Source& source) {
    int texW = 0, texH = 0;
    if (!source.texture || SDL_QueryTexture(source.texture, nullptr, nullptr, &texW, &texH) != 0) return {};
    SDL_Rect src{int(std::lround(source.uv.x * float(texW))), int(std::lround(source.uv.y * float(texH))),
                 int(std::lround(source.uv.w * float(texW))), int(std::lround(source.uv.h * float(texH)))};
    if (src.w <= 0 || src.h <= 0 || src.w > 2048 || src.h > 2048) return {};
    SDL_Texture*& grey = greys[{source.texture, src.x, src.y, src.w, src.h}];
    if (!grey) {
        SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, src.w, src.h);
        if (!target) return {};
        SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
        SDL_BlendMode previousBlend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(source.texture, &previousBlend);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderTarget(renderer, target);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, source.texture, &src, nullptr);
        std::vector<std::uint32_t> pixels(std::size_t(src.w) * std::size_t(src.h));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), src.w * 4);
        SDL_SetTextureBlendMode(source.texture, previousBlend);
        SDL_SetRenderTarget(renderer, previousTarget);
        SDL_DestroyTexture(target);
        clipping = true;  // the clip is set again by the next item
        for (auto& p : pixels) {
            std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            std::uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
            p = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
        }
        grey = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, src.w, src.h);
        if (!grey) return {};
        SDL_UpdateTexture(grey, nullptr, pixels.data(), src.w * 4);
        SDL_SetTextureBlendMode(grey, SDL_BLENDMODE_BLEND);
    }
    return {grey, {0, 0, 1, 1}};
}

BlendImage SdlRenderBackend::MirroredImage(const BlendImage& image) {
    const std::vector<std::uint32_t>& argb = image.argb();
    std::vector<std::uint32_t> flipped(argb.size());
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        std::reverse_copy(argb.begin() + std::ptrdiff_t(row), argb.begin() + std::ptrdiff_t(row + std::size_t(w)),
                          flipped.begin() + std::ptrdiff_t(row));
    }
    return BlendImage(std::move(flipped), w, image.height());
}

SDL_FPoint SdlRenderBackend::ToScreen(Vector2 world) const {
    return {(world.x - view.world.x) / view.world.width * float(screenWidth),
            float(screenHeight) - (world.y - view.world.y) / view.world.height * float(screenHeight)};
}

SDL_Texture* SdlRenderBackend::PageTexture(const std::string& file, SDL_Surface* decoded) {
    // The software renderer cuts the copies of the page's pictures from the pixels of its
    // texture.
    SDL_Texture* loaded = software ? PagePixels::ReadableTexture(renderer, decoded) : nullptr;
    if (loaded) {
        if (auto pixels = PagePixels::OfTexture(loaded)) pagePixels[loaded] = std::move(pixels);
    } else if (decoded) {
        loaded = SDL_CreateTextureFromSurface(renderer, decoded);
    }
    if (decoded) SDL_FreeSurface(decoded);
    if (!loaded) WarnOnce("cannot load the atlas page " + file);
    else {
        SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(loaded, SDL_ScaleModeLinear);
    }
    pages[file] = loaded;
    return loaded;
}

namespace {

SDL_Surface* DecodePage(const std::string& file) {
    auto path = Resources::Find(file);
    return path ? IMG_Load(path->string().c_str()) : nullptr;
}

}  // namespace

// The pages a frame needs and that are not loaded yet are decoded side by side: one
// after another they would hold up the first picture of the game for most of its
// start. Pages wanted ahead (a template's, as it is preloaded) that the frame does not
// draw yet are decoded aside, off this thread, and become textures one a frame once
// they are ready (a frame that needs one takes it at once). Pages no frame asks for
// and no level wants (other hotels' art) are never loaded.
void SdlRenderBackend::LoadPagesOf(const std::vector<DrawItem>& items) {
    std::vector<std::string> files;
    const SpriteSheet& sheet = SpriteSheet::Main();
    const std::string* lastKey = nullptr;
    auto wantFile = [&](const std::string& file) {
        if (file.empty() || pages.contains(file) || std::find(files.begin(), files.end(), file) != files.end()) return;
        files.push_back(file);
    };
    auto want = [&](const Sprite& sprite) {
        if (sprite.texture) wantFile(sprite.texture->file());
    };
    for (const DrawItem& item : items) {
        // A material's own pictures (a timer's second face) are drawn with the item's.
        if (item.material) {
            for (const auto& [property, sprite] : item.material->spriteProperties())
                if (sprite) want(*sprite);
            if (const Texture* main = item.material->mainTexture()) wantFile(main->file());
        }
        if (item.texture) wantFile(item.texture->file());
        if (item.sprite.empty() || item.texture || (lastKey && *lastKey == item.sprite)) continue;
        lastKey = &item.sprite;
        if (const Sprite* sprite = sheet.Find(item.sprite)) want(*sprite);
    }
    for (std::string& file : TakeWantedPages())
        if (std::find(ahead.begin(), ahead.end(), file) == ahead.end()) ahead.push_back(std::move(file));
    // None started by a frame that decodes pages of its own: side by side they would slow
    // the decoding of the pages a frame waits for (the hotel view's first frames) more
    // than they gain.
    if (files.empty()) DecodeAhead();
    LoadPages(std::move(files));
}

// A couple decoding at a time, in the order wanted. A page decoded and waiting for a
// frame with room for its texture holds no decoder: the pages wanted after it decode
// meanwhile, so that a popup opened on a busy hotel view finds its pages decoded instead
// of decoding them itself. A few decoded pages wait at most, for their memory.
void SdlRenderBackend::DecodeAhead() {
    std::size_t underWay = 0;
    for (const auto& [file, decoded] : decoding)
        if (decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++underWay;
    while (!ahead.empty() && underWay < decodingAside && decoding.size() < decodedWaiting) {
        std::string file = std::move(ahead.front());
        ahead.pop_front();
        if (pages.contains(file) || decoding.contains(file)) continue;
        decoding.emplace(file, std::async(std::launch::async, DecodePage, file));
        decodeOrder.push_back(std::move(file));
        ++underWay;
    }
}

void SdlRenderBackend::MakeAPageDecodedAside(std::chrono::steady_clock::duration frameSoFar) {
    // One at the end of a frame with room for it, so that pages wanted together do not
    // make one frame long and none lengthens a busy frame past its budget (a texture of a
    // large page takes a few milliseconds of fresh memory, more on a loaded machine); one
    // that has waited long enough goes anyway, so that the pages wanted after it start
    // decoding.
    constexpr std::uint64_t longestWait = 240;
    ++framesSincePageMade;
    DropDecodedOfMadePages();
    // A page someone waits for (the start-up, before it shows a scene) goes after a busy frame too.
    const bool waitedFor = std::any_of(awaited.begin(), awaited.end(), [this](const std::string& file) {
        auto it = decoding.find(file);
        return it != decoding.end() && it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Nor after a frame whose veil fades in or out: a popup's opening and closing stay short
    // frames, and the ones it stands still over take the page.
    const bool busy = veilFading || frameSoFar + pageTextureTime >= frameWithAPage;
    if (!waitedFor && busy && framesSincePageMade < longestWait) {
        DecodeAhead();
        return;
    }
    // The first wanted of those ready (of those waited for, when one is).
    std::erase_if(decodeOrder, [this](const std::string& file) { return !decoding.contains(file); });
    for (const std::string& file : decodeOrder) {
        if ((waitedFor && !awaited.contains(file)) || pages.contains(file)) continue;
        auto it = decoding.find(file);
        if (it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            awaited.erase(file);
            const auto begun = std::chrono::steady_clock::now();
            PageTexture(it->first, it->second.get());
            decoding.erase(it);
            framesSincePageMade = 0;
            // The longer of the last one's and half way from the times before: a slow one
            // counts at once, a quick one little by little.
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun);
            pageTextureTime = std::max(took, (pageTextureTime + took) / 2);
            break;
        }
    }
    DecodeAhead();
}

// Pages wanted before a level's first frame: those not decoded yet are decoded now, as
// a frame may draw them next; those decoded aside already wait for a frame with room
// for their textures (a level's start: its zoom and briefing draw none of them), not all
// made in the frame that asks. A frame that draws one before makes its texture, reading
// nothing.
void SdlRenderBackend::LoadWantedPagesNow(std::vector<std::string> files) {
    std::erase_if(files, [this](const std::string& file) {
        auto aside = decoding.find(file);
        return aside != decoding.end() && !pages.contains(file) &&
               aside->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    LoadPages(std::move(files));
}

// A page decoded aside that a frame made its texture first: its decoded copy goes.
void SdlRenderBackend::DropDecodedOfMadePages() {
    for (auto it = decoding.begin(); it != decoding.end();) {
        if (!pages.contains(it->first) || it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        if (SDL_Surface* decoded = it->second.get()) SDL_FreeSurface(decoded);
        awaited.erase(it->first);
        it = decoding.erase(it);
    }
}

void SdlRenderBackend::LoadPages(std::vector<std::string> files) {
    std::erase_if(files, [this](const std::string& file) { return pages.contains(file); });
    for (const std::string& file : files) awaited.erase(file);
    // On this thread: the watch names the frame that waits for a page. A page decoded
    // aside and ready is not waited for: the frame only makes its texture.
    for (const std::string& file : files) {
        auto aside = decoding.find(file);
        if (aside == decoding.end() || aside->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            Resources::NoteRead(file);
    }
    std::vector<std::future<SDL_Surface*>> pending;
    pending.reserve(files.size());
    for (const std::string& file : files) {
        if (auto aside = decoding.find(file); aside != decoding.end()) {
            pending.push_back(std::move(aside->second));
            decoding.erase(aside);
        } else if (files.size() == 1) {
            std::promise<SDL_Surface*> decoded;
            decoded.set_value(DecodePage(file));
            pending.push_back(decoded.get_future());
        } else {
            pending.push_back(std::async(std::launch::async, DecodePage, file));
        }
    }
    for (size_t i = 0; i < files.size(); ++i) PageTexture(files[i], pending[i].get());
}

SDL_Texture* SdlRenderBackend::TextureOf(const Texture& texture) {
    if (!texture.file().empty()) {
        auto found = pages.find(texture.file());
        if (found != pages.end()) return found->second;
        LoadPages({texture.file()});
        return pages[texture.file()];
    }
    Uploaded& up = textures[&texture];
    up.lastUsed = frame;
    if (up.texture && up.textureId == texture.id() && up.version == texture.appliedVersionNumber()) return up.texture;
    if (up.texture && (up.textureId != texture.id())) {
        ForgetCopiesOf(up.texture);
        ownPixels.erase(up.texture);
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    // New pixels in the same device texture: the copies made from the old ones go.
    if (up.texture) ForgetCopiesOf(up.texture);
    up.textureId = texture.id();
    if (!up.texture) {
        // The software renderer keeps a streaming texture's pixels where its copies are
        // cut from, instead of drawn on a target and read back.
        const bool readable = software && PagePixels::ReadableFormat(renderer, SDL_PIXELFORMAT_ABGR8888);
        up.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                       readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
        if (!up.texture) return nullptr;
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        if (readable)
            if (auto pixels = PagePixels::OfTexture(up.texture)) ownPixels[up.texture] = std::move(pixels);
    }
    auto pixels = texture.GetRawTextureData();
    void* locked = nullptr;
    int pitch = 0;
    if (!pixels.empty() && ownPixels.contains(up.texture) && SDL_LockTexture(up.texture, nullptr, &locked, &pitch) == 0) {
        // Written in place, bottom row first, with no copy between.
        for (int row = 0; row < texture.height(); ++row)
            std::copy_n(&pixels[std::size_t(row) * std::size_t(texture.width())], texture.width(),
                        reinterpret_cast<Color32*>(static_cast<std::uint8_t*>(locked) +
                                                   std::ptrdiff_t(texture.height() - 1 - row) * pitch));
        SDL_UnlockTexture(up.texture);
    } else if (!pixels.empty()) {
        // The texture's rows go from the bottom; the device's from the top.
        std::vector<Color32> flipped(pixels.size());
        for (int row = 0; row < texture.height(); ++row)
            std::copy_n(&pixels[std::size_t(row) * std::size_t(texture.width())], texture.width(),
                        &flipped[std::size_t(texture.height() - 1 - row) * std::size_t(texture.width())]);
        SDL_UpdateTexture(up.texture, nullptr, flipped.data(), texture.width() * 4);
    }
    up.version = texture.appliedVersionNumber();
    return up.texture;
}

SdlRenderBackend::Source SdlRenderBackend::SourceOfSprite(const Sprite& sprite) {
    Source source;
    if (!sprite.texture) return source;
    source.texture = TextureOf(*sprite.texture);
    float w = float(sprite.texture->width()), h = float(sprite.texture->height());
    source.uv = {sprite.rect.x / w, 1 - (sprite.rect.y + sprite.rect.height) / h, sprite.rect.width / w,
                 sprite.rect.height / h};
    return source;
}

SdlRenderBackend::Source SdlRenderBackend::SourceOf(const DrawItem& item) {
    const Texture* own = item.texture;
    if (!own && item.material) own = item.material->mainTexture();
    if (own) {
        Source source;
        source.texture = TextureOf(*own);
        if (item.uv) {
            source.uv = {item.uv->x, 1 - item.uv->y - item.uv->height, item.uv->width, item.uv->height};
        } else if (const Sprite* sprite = SpriteSheet::Main().Find(item.sprite)) {
            // A texture that replaces an atlas page keeps the sprite's rectangle.
            float w = float(own->width()), h = float(own->height());
            source.uv = {sprite->rect.x / w, 1 - (sprite->rect.y + sprite->rect.height) / h, sprite->rect.width / w,
                         sprite->rect.height / h};
        }
        return source;
    }
    if (const Sprite* sprite = SpriteSheet::Main().Find(item.sprite)) return SourceOfSprite(*sprite);
    return {};
}

// One face a frame with room (not one whose veil fades, nor one that made a page's
// texture; after a while without room, any of those others): opened at the size wanted
// and a first text measured with it, which shapes and hints its glyphs, so that the
// first frame that draws a text at that size only draws its glyphs.
void SdlRenderBackend::OpenATextSizeWanted(std::chrono::steady_clock::duration frameSoFar) {
    constexpr std::uint64_t longestWait = 120;
    for (WantedTextSize& wanted : TakeWantedTextSizes()) textSizesAhead.push_back(std::move(wanted));
    if (textSizesAhead.empty() || veilFading || framesSincePageMade == 0) return;
    if (frameSoFar >= frameWithATextSize && ++framesWithoutTextSizeRoom < longestWait) return;
    framesWithoutTextSizeRoom = 0;
    while (!textSizesAhead.empty()) {
        const WantedTextSize wanted = std::move(textSizesAhead.front());
        textSizesAhead.pop_front();
        const int size = FaceSizeFor(wanted.pixelHeight, wanted.em);
        if (fonts.contains({wanted.fontFile, size})) continue;
        if (TTF_Font* font = FontOf(wanted.fontFile, size)) {
            int w = 0, h = 0;
            TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
            TTF_SizeUTF8(font, wanted.sample.empty() ? "0" : wanted.sample.c_str(), &w, &h);
        }
        return;
    }
}

TTF_Font* SdlRenderBackend::FontOf(const std::string& file, int pixelSize) {
    auto key = std::make_tuple(file, pixelSize);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    auto bytes = fontFiles.find(file);
    if (bytes == fontFiles.end()) {
        std::vector<char> read;
        if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb")) {
            const Sint64 size = SDL_RWsize(in);
            if (size > 0) {
                read.resize(std::size_t(size));
                if (SDL_RWread(in, read.data(), 1, read.size()) != read.size()) read.clear();
            }
            SDL_RWclose(in);
        }
        bytes = fontFiles.emplace(file, std::move(read)).first;
    }
    TTF_Font* font = bytes->second.empty()
                         ? nullptr
                         : TTF_OpenFontRW(SDL_RWFromConstMem(bytes->second.data(), int(bytes->second.size())), 1, pixelSize);
    if (!font) WarnOnce("cannot open the font " + file + ": " + (bytes->second.empty() ? "it cannot be read" : TTF_GetError()));
    fonts[key] = font;
    return font;
}

SDL_Texture* SdlRenderBackend::TextOf(const DrawItem& item, int pixelHeight) {
    auto key = std::make_tuple(static_cast<const void*>(item.font), item.italic, pixelHeight, item.text);
    Uploaded& up = texts[key];
    up.lastUsed = frame;
    if (up.texture) return up.texture;
    TTF_Font* font = FontOf(item.font->path().string(), FaceSizeFor(pixelHeight, item.font->ascent() + item.font->descent()));
    if (!font) return nullptr;
    TTF_SetFontStyle(font, item.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, item.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    up.texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (up.texture) {
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        KeepUnscaledText(up.texture, *surface);
    }
    SDL_FreeSurface(surface);
    return up.texture;
}

void SdlRenderBackend::KeepUnscaledText(SDL_Texture* texture, const SDL_Surface& surface) {
    const int w = surface.w, h = surface.h;
    if (!ownBlending || surface.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&surface) || w <= 0 ||
        h <= 0 || w > 2048 || h > 2048)
        return;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888) return;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                                  std::ptrdiff_t(y) * surface.pitch);
        pixels.insert(pixels.end(), row, row + w);
    }
    Scaled& entry = scaled[ScaledKey{texture, 0, 0, w, h, w, h}];
    entry.image = BlendImage(std::move(pixels), w, h);
    entry.lastUsed = frame;
}

bool SdlRenderBackend::CopyRectangle(const DrawItem& item, const Source& source, SDL_Color tint) {
    // A quad that is a (turned, mirrored) rectangle is a texture copy, which every
    // renderer does faster than triangles, the software one by far.
    if (!source.texture || source.uv.w <= 0 || source.uv.h <= 0) return false;
    SDL_FPoint p0 = ToScreen(item.corners[0]), p1 = ToScreen(item.corners[1]), p2 = ToScreen(item.corners[2]),
               p3 = ToScreen(item.corners[3]);
    SDL_FPoint u{p1.x - p0.x, p1.y - p0.y}, v{p3.x - p0.x, p3.y - p0.y};
    float w = std::hypot(u.x, u.y), h = std::hypot(v.x, v.y);
    if (w < 0.01f || h < 0.01f) return true;  // nothing to see
    if (std::abs(u.x * v.x + u.y * v.y) > 0.01f * w * h) return false;  // sheared
    if (std::abs(p2.x - (p1.x + v.x)) > 0.5f || std::abs(p2.y - (p1.y + v.y)) > 0.5f) return false;
    int texW = 0, texH = 0;
    SDL_QueryTexture(source.texture, nullptr, nullptr, &texW, &texH);
    SDL_Rect src{int(std::lround(source.uv.x * float(texW))), int(std::lround(source.uv.y * float(texH))),
                 int(std::lround(source.uv.w * float(texW))), int(std::lround(source.uv.h * float(texH)))};
    // Screen y runs down: an unmirrored quad turns from u to v anticlockwise on screen.
    bool mirrored = u.x * v.y - u.y * v.x > 0;
    float angle = mirrored ? std::atan2(-u.y, -u.x) : std::atan2(u.y, u.x);
    double degrees = double(angle) * 180.0 / M_PI;
    SDL_FRect dst{(p0.x + p2.x - w) / 2, (p0.y + p2.y - h) / 2, w, h};
    SDL_Texture* texture = source.texture;
    bool turned = mirrored || std::abs(degrees) >= 0.01;
    if (software) {
        // Turned: scaled once to its size, then only turned. Unturned: on whole
        // pixels, so an unscaled copy can serve; its edges are rounded (not its corner
        // and size), so tiles that meet on screen meet on whole pixels, without seams.
        const int left = int(std::lround(dst.x)), top = int(std::lround(dst.y));
        SDL_Rect whole{left, top, int(std::lround(dst.x + dst.w)) - left, int(std::lround(dst.y + dst.h)) - top};
        if (turned) whole = {0, 0, int(std::lround(w)), int(std::lround(h))};
        const bool resized = whole.w != src.w || whole.h != src.h;
        const Scaled* ready = nullptr;
        if (ownBlending && !resized) ready = UnscaledCopy(texture, src, false);
        else if (resized) ready = ScaledCopy(texture, src, whole.w, whole.h);
        if (!ready && resized) provisional = true;
        if (!ready && ownBlending && resized) {
            // A size of this frame only (a zoom under way): the nearest pixels of the
            // unscaled copy, sampled where the quad is on screen. SDL would stretch the
            // whole copy, smoothly, through surfaces it allocates, off screen too. A copy
            // not cut yet is cut from its page now: a copy of its rows costs the frame a
            // small part of what SDL's stretch of it would (a scene's first frame).
            const Scaled* unscaled = UnscaledCopy(texture, src, false);
            if (unscaled && !unscaled->image.empty()) {
                SDL_RenderFlush(renderer);
                BlendTint blendTint{tint.r, tint.g, tint.b, tint.a};
                if (turned)
                    unscaled->image.DrawMapped(frameTarget, {p3.x, p3.y}, {p2.x - p3.x, p2.y - p3.y},
                                               {p0.x - p3.x, p0.y - p3.y}, blendTint);
                else
                    unscaled->image.DrawMapped(frameTarget, {float(whole.x), float(whole.y)}, {float(whole.w), 0},
                                               {0, float(whole.h)}, blendTint);
                return true;
            }
        }
        if (ready && ownBlending && !ready->image.empty()) {
            SDL_RenderFlush(renderer);
            BlendTint blendTint{tint.r, tint.g, tint.b, tint.a};
            if (mirrored && std::abs(degrees) < 0.01) {
                // Mirrored only (a figure facing the other way): the mirrored copy, kept,
                // put on whole pixels like an unturned one.
                if (ready->mirrored.empty()) ready->mirrored = MirroredImage(ready->image);
                const int left = int(std::lround(dst.x)), top = int(std::lround(dst.y));
                ready->mirrored.DrawAt(frameTarget, left, top, blendTint);
            } else if (turned)
                ready->image.DrawMapped(frameTarget, {p3.x, p3.y}, {p2.x - p3.x, p2.y - p3.y}, {p0.x - p3.x, p0.y - p3.y},
                                        blendTint);
            else
                ready->image.DrawAt(frameTarget, whole.x, whole.y, blendTint);
            return true;
        }
        if (ready && ready->texture) {
            texture = ready->texture;
            src = {0, 0, whole.w, whole.h};
        }
        if (!turned) dst = {float(whole.x), float(whole.y), float(whole.w), float(whole.h)};
    }
    // The software renderer's smooth stretch costs several times its nearest one: a
    // size of one frame only is not worth it.
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    const bool stretchedOnce = software && texture == source.texture && SDL_GetTextureScaleMode(texture, &scaleMode) == 0 &&
                               scaleMode != SDL_ScaleModeNearest;
    if (stretchedOnce) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (!turned)
        SDL_RenderCopyF(renderer, texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer, texture, &src, &dst, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (stretchedOnce) {
        SDL_RenderFlush(renderer);  // the queued copy takes the mode it is drawn with
        SDL_SetTextureScaleMode(texture, scaleMode);
    }
    return true;
}

const SdlRenderBackend::Scaled* SdlRenderBackend::ScaledCopy(SDL_Texture* texture, const SDL_Rect& src, int width,
                                                              int height, bool now) {
    if (width <= 0 || height <= 0 || width > 2048 || height > 2048) return nullptr;
    Scaled& entry = scaled[ScaledKey{texture, src.x, src.y, src.w, src.h, width, height}];
    if (entry.making.valid()) {
        entry.lastUsed = frame;
        if (entry.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        entry.image = entry.making.get();
    }
    if (entry.texture || (ownBlending && !entry.image.empty())) {
        entry.lastUsed = frame;
        return &entry;
    }
    // A size not asked for in one of the two frames before as well (a zoom under way)
    // is drawn scaled each time; one that a scrolled quad's rounding takes back and
    // forth by a pixel gets its copy.
    if (!now) {
        if (entry.firstAsked == 0 || entry.lastUsed + 2 < frame) entry.firstAsked = frame;
        entry.lastUsed = frame;
        if (entry.firstAsked == frame) return nullptr;
    }
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    if (ownBlending && !now && entry.image.empty() && (width != src.w || height != src.h) &&
        SDL_GetTextureScaleMode(texture, &scaleMode) == 0) {
        const Scaled* unscaled = UnscaledCopy(texture, src, true);
        if (unscaled && !unscaled->image.empty()) {
            entry.lastUsed = frame;
            entry.making = stretching.Stretch(unscaled->image.sharedArgb(), src.w, src.h, width, height,
                                              scaleMode != SDL_ScaleModeNearest);
            return nullptr;
        }
        // Its unscaled copy is being cut: the stretch is asked for once it is.
        if (!unscaled && pagePixels.contains(texture)) return nullptr;
    }
    SDL_BlendMode previousBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &previousBlend);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    if (ownBlending) {
        // Blended by us, the copy lives in memory only: drawn on a target kept for all
        // copies and read back.
        SDL_Texture* scratch = ScratchTarget(width, height);
        if (!scratch) return nullptr;
        const SDL_Rect area{0, 0, width, height};
        SDL_SetRenderTarget(renderer, scratch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture, &src, &area);
        SDL_SetTextureBlendMode(texture, previousBlend);
        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
        const bool read = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
        SDL_SetRenderTarget(renderer, previousTarget);
        if (!read) return nullptr;
        entry.image = BlendImage(std::move(pixels), width, height);
        entry.lastUsed = frame;
        return &entry;
    }
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    SDL_SetRenderTarget(renderer, copy);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, &src, nullptr);
    SDL_SetTextureBlendMode(texture, previousBlend);
    SDL_SetRenderTarget(renderer, previousTarget);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    entry.texture = copy;
    entry.lastUsed = frame;
    return &entry;
}

const SdlRenderBackend::Scaled* SdlRenderBackend::UnscaledCopy(SDL_Texture* texture, const SDL_Rect& src, bool aside) {
    auto page = ownBlending ? pagePixels.find(texture) : pagePixels.end();
    // A texture of its own may change its pixels: it is cut here, never aside.
    const PagePixels* own = nullptr;
    if (ownBlending && page == pagePixels.end())
        if (auto found = ownPixels.find(texture); found != ownPixels.end()) own = found->second.get();
    if (own) aside = false;
    if ((page == pagePixels.end() && !own) || src.w <= 0 || src.h <= 0 || src.w > 2048 || src.h > 2048)
        return ScaledCopy(texture, src, src.w, src.h, true);
    Scaled& entry = scaled[ScaledKey{texture, src.x, src.y, src.w, src.h, src.w, src.h}];
    entry.lastUsed = frame;
    if (entry.making.valid()) {
        if (entry.making.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            entry.image = entry.making.get();
        else if (aside)
            return nullptr;
        else
            entry.making = {};  // cut here instead
    }
    if (!entry.image.empty()) return &entry;
    if (aside) {
        entry.making = stretching.Cut(page->second, src);
        return nullptr;
    }
    entry.image = own ? own->Cut(src) : page->second->Cut(src);
    // A rectangle the page does not hold is copied through the renderer, as it draws it.
    return entry.image.empty() ? ScaledCopy(texture, src, src.w, src.h, true) : &entry;
}

SDL_Texture* SdlRenderBackend::ScratchTarget(int width, int height) {
    if (scratch && scratchWidth >= width && scratchHeight >= height) return scratch;
    // Grown in steps, so a few sizes make it once.
    const int w = std::max(scratchWidth, (width + 255) / 256 * 256), h = std::max(scratchHeight, (height + 255) / 256 * 256);
    SDL_Texture* grown = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!grown) return nullptr;
    if (scratch) SDL_DestroyTexture(scratch);
    scratch = grown;
    scratchWidth = w;
    scratchHeight = h;
    return scratch;
}

void SdlRenderBackend::DrawQuad(const DrawItem& item, const Source& source, SDL_Color tint, bool flipU) {
    if (!flipU && CopyRectangle(item, source, tint)) return;
    const SDL_FRect& uv = source.uv;
    float u0 = uv.x, u1 = uv.x + uv.w, vTop = uv.y, vBottom = uv.y + uv.h;
    if (flipU) std::swap(u0, u1);
    SDL_Vertex quad[4] = {{ToScreen(item.corners[0]), tint, {u0, vBottom}},
                          {ToScreen(item.corners[1]), tint, {u1, vBottom}},
                          {ToScreen(item.corners[2]), tint, {u1, vTop}},
                          {ToScreen(item.corners[3]), tint, {u0, vTop}}};
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, source.texture, quad, 4, order, 6);
}

void SdlRenderBackend::DrawRadial(const DrawItem& item, const Source& source, SDL_Color tint, float progress,
                                  bool clockwise) {
    // The sector from the centre, from the top, over the quad's picture: a fan through
    // the square's corners that the sector passes, so at most five triangles (the
    // software renderer pays for each triangle on its own).
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress <= 0) return;
    vertices.clear();
    indices.clear();
    auto vertexAt = [&](float s, float t) {
        SDL_FPoint tex{source.uv.x + s * source.uv.w, source.uv.y + (1 - t) * source.uv.h};
        vertices.push_back({ToScreen(Bilinear(item.corners, s, t)), tint, tex});
    };
    auto edgeAt = [&](float turn) {
        float angle = turn * 2 * float(M_PI);
        float dx = clockwise ? std::sin(angle) : -std::sin(angle), dy = std::cos(angle);
        float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));  // to the edge of the square
        vertexAt(0.5f + dx * reach, 0.5f + dy * reach);
    };
    vertexAt(0.5f, 0.5f);
    edgeAt(0);
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < progress) edgeAt(corner);
    edgeAt(progress);
    for (int k = 1; k + 1 < int(vertices.size()); ++k) indices.insert(indices.end(), {0, k, k + 1});
    SDL_RenderGeometry(renderer, source.texture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
}

void SdlRenderBackend::DrawEllipseShade(const DrawItem& item, const Material& material) {
    // An upright quad: its left, right, top and bottom on screen.
    const SDL_FPoint low = ToScreen(item.corners[0]), right = ToScreen(item.corners[1]), top = ToScreen(item.corners[3]);
    const float left = std::min(low.x, right.x), width = std::abs(right.x - low.x);
    const float upper = std::min(top.y, low.y), height = std::abs(low.y - top.y);
    if (width < 1 || height < 1) return;
    const std::array<float, 4> canvas = material.GetVector("_CanvasSize", {width, height, 0, 0});
    const float sx = canvas[0] > 0 ? width / canvas[0] : 1, sy = canvas[1] > 0 ? height / canvas[1] : 1;
    ShadeEllipse ellipses[2];
    int count = 0;
    for (const char* slot : {"_PosAndSize1", "_PosAndSize2"}) {
        const std::array<float, 4> box = material.GetVector(slot, {-100, -100, 1, 1});
        // The slot counts from the layer's lower-left corner, y up.
        ellipses[count++] = {left + (box[0] + box[2] / 2) * sx, upper + height - (box[1] + box[3] / 2) * sy,
                             box[2] / 2 * sx, box[3] / 2 * sy};
    }
    EllipseShadeLook look;
    look.base = material.GetColor("_BaseColor", look.base);
    look.hole = material.GetColor("_TransparentColor", look.hole);
    look.border = material.GetColor("_BorderColor", look.border);
    look.borderWidth = material.GetFloat("_BorderWidth", 1) * std::min(sx, sy);
    look.drawBorder = material.IsKeywordEnabled("DRAW_BORDER");
    look.softEdge = material.GetFloat("_SoftBorder", 1) >= 0.5f;
    look.opacity = item.color.a;
    const EllipseShade shade(look, ellipses, count);
    const int x0 = int(std::lround(left)), y0 = int(std::lround(upper));
    const int x1 = int(std::lround(left + width)), y1 = int(std::lround(upper + height));
    if (ownBlending) {
        SDL_RenderFlush(renderer);
        shade.Blend(frameTarget, x0, y0, x1, y1);
        return;
    }
    // A quarter of the size each way, stretched smoothly over the quad.
    const int w = std::max(1, (x1 - x0 + 3) / 4), h = std::max(1, (y1 - y0 + 3) / 4);
    if (!shadeTexture || shadeWidth != w || shadeHeight != h) {
        if (shadeTexture) SDL_DestroyTexture(shadeTexture);
        shadeTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!shadeTexture) return;
        SDL_SetTextureBlendMode(shadeTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(shadeTexture, SDL_ScaleModeLinear);
        shadeWidth = w;
        shadeHeight = h;
    }
    shade.PaintArgb(shadePixels, w, h, float(x0), float(y0), float(x1 - x0) / float(w), float(y1 - y0) / float(h));
    SDL_RenderFlush(renderer);
    SDL_UpdateTexture(shadeTexture, nullptr, shadePixels.data(), w * 4);
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopy(renderer, shadeTexture, nullptr, &dst);
}

void SdlRenderBackend::DrawMissing(const DrawItem& item) {
    WarnOnce("the sprite sheet has no sprite \"" + item.sprite + "\"");
    DrawQuad(item, {}, SDL_Color{230, 40, 200, 255});
}

void SdlRenderBackend::DrawItemNow(const DrawItem& item) {
    SDL_Color tint = ToSdl(item.color);
    // A plain sprite faded out (a camera layer in game mode) leaves no pixel.
    if (tint.a == 0 && !item.material && item.text.empty()) return;
    ApplyClip(item);
    if (!item.text.empty() && item.font) {
        float height = ToScreen(item.corners[0]).y - ToScreen(item.corners[3]).y;
        SDL_Texture* text = TextOf(item, std::max(1, int(std::lround(std::abs(height)))));
        if (!text) return;
        SDL_SetTextureColorMod(text, 255, 255, 255);
        DrawQuad(item, {text, {0, 0, 1, 1}}, tint);
        return;
    }
    Source source = SourceOf(item);
    if (!source.texture) {
        DrawMissing(item);
        return;
    }
    const Material* material = item.material;
    ShaderKind kind = material ? material->shader().kind : ShaderKind::sprite;
    switch (kind) {
        case ShaderKind::sprite:
            if (item.greyscale > 0) {
                // The grey picture over the coloured one, as strong as the factor.
                Source grey = GreyOf(source);
                ApplyClip(item);
                float factor = std::min(item.greyscale, 1.0f);
                if (factor < 1 || !grey.texture) DrawQuad(item, source, tint);
                if (grey.texture) {
                    SDL_Color greyTint = tint;
                    greyTint.a = std::uint8_t(std::lround(float(tint.a) * factor));
                    DrawQuad(item, grey, greyTint);
                }
                break;
            }
            DrawQuad(item, source, tint);
            break;
        case ShaderKind::radialTimer:
            DrawQuad(item, source, ToSdl(material->GetColor("_BackColor")));
            DrawRadial(item, source, ToSdl(material->GetColor("_FrontColor")), material->GetFloat("_Progress"),
                       material->GetFloat("_Anticlockwise") < 0.5f);
            break;
        case ShaderKind::blendTimer: {
            bool flip = material->GetFloat("_FlipXAxis") >= 0.5f;
            float blend = std::clamp(material->GetFloat("_Blend"), 0.0f, 1.0f);
            // The second picture over the first: a cross-fade over whatever lies beneath.
            SDL_Color first = tint, second = tint;
            second.a = std::uint8_t(std::lround(float(tint.a) * blend));
            DrawQuad(item, source, first, flip);
            if (const Sprite* other = material->GetSprite("_MainTex2"))
                DrawQuad(item, SourceOfSprite(*other), second, flip);
            if (const Sprite* front = material->GetSprite("_FrontTex")) {
                Source frontSource = SourceOfSprite(*front);
                if (flip) {
                    frontSource.uv.x += frontSource.uv.w;
                    frontSource.uv.w = -frontSource.uv.w;
                }
                DrawRadial(item, frontSource, ToSdl(material->GetColor("_FrontColor")),
                           material->GetFloat("_Progress"));
            }
            break;
        }
        case ShaderKind::ellipseShade:
            DrawEllipseShade(item, *material);
            break;
        case ShaderKind::halftoneFade: {
            // Fade out through a coarse screen: rows of dots that shrink as the fade grows.
            float fade = std::clamp(material->GetFloat("_HalftoneFade"), 0.0f, 1.0f);
            constexpr int cells = 8;
            float dot = (1 - fade);
            vertices.clear();
            indices.clear();
            for (int cy = 0; cy < cells && dot > 0; ++cy)
                for (int cx = 0; cx < cells; ++cx) {
                    float s0 = (float(cx) + 0.5f - dot / 2) / cells, s1 = (float(cx) + 0.5f + dot / 2) / cells;
                    float t0 = (float(cy) + 0.5f - dot / 2) / cells, t1 = (float(cy) + 0.5f + dot / 2) / cells;
                    int base = int(vertices.size());
                    for (auto [s, t] : {std::pair{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}})
                        vertices.push_back({ToScreen(Bilinear(item.corners, s, t)), tint,
                                            {source.uv.x + s * source.uv.w, source.uv.y + (1 - t) * source.uv.h}});
                    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
                }
            if (!vertices.empty())
                SDL_RenderGeometry(renderer, source.texture, vertices.data(), int(vertices.size()), indices.data(),
                                   int(indices.size()));
            break;
        }
    }
}

void SdlRenderBackend::DrawFrame(const std::vector<DrawItem>& items, const RenderView& frameView) {
    const auto begun = std::chrono::steady_clock::now();
    ++frame;
    view = frameView;
    LoadPagesOf(items);
    SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight);
    ownBlending = StartOwnBlending();
    // Under a popup's veil: the scene kept from the frame before, drawn again only where
    // its quads changed; the veil over it is drawn each frame it changes, so it may fade.
    const std::size_t veilEnd = ownBlending ? VeilEnd(items) : 0;
    const std::size_t sceneEnd = veilEnd ? veilEnd - 1 : 0;
    bool reuse = false;
    fromDrawn = false;
    dirtyParts.clear();
    // A frame drawn again in parts begins from a copy when less than half changed.
    auto fewChanged = [this] {
        long dirty = 0;
        for (const SDL_Rect& part : dirtyParts) dirty += long(part.w) * long(part.h);
        const bool few = dirty <= long(screenWidth) * long(screenHeight) / 2;
        if (!few) dirtyParts.clear();
        return few;
    };
    const std::uint64_t viewHash = ownBlending ? ViewSignature() : 0;
    const bool still = viewHash == lastViewHash;
    viewSettled = still || lastViewStill;
    lastViewStill = still;
    lastViewHash = viewHash;
    if (veilEnd) {
        SignFrame(items, veilEnd);
        veilFading = !(veiled.kept && veiled.hashes.size() == veilEnd && veiled.hashes.back() == frameHashes[sceneEnd]);
        if (veiled.kept && veiled.viewHash == viewHash && veiled.hashes.size() == veilEnd &&
            veiled.width == screenWidth && veiled.height == screenHeight) {
            for (std::size_t i = 0; i < sceneEnd; ++i)
                if (frameHashes[i] != veiled.hashes[i]) {
                    AddDirtyPart(veiled.boxes[i]);
                    AddDirtyPart(frameBoxes[i]);
                }
            reuse = fewChanged();
        } else if (!veiled.kept && drawn.kept && drawn.viewHash == viewHash && drawn.pixels == frameTarget.pixels &&
                   drawn.pitch == frameTarget.pitch && drawn.width == screenWidth && drawn.height == screenHeight) {
            // A popup's first frame: the frame before drew the scene under its veil, and the
            // window's pixels still hold it; only where the scene changed is drawn again.
            AddChangesSince(drawn.hashes, drawn.boxes, sceneEnd);
            reuse = fromDrawn = fewChanged();
        }
        veiled.viewHash = viewHash;
    } else if (ownBlending) {
        veilFading = false;
        // The copies keep their memory for the next popup; the window's first frame makes
        // it, so that a popup's first frame does not wait for fresh pages.
        veiled.kept = veiled.veilKept = false;
        veiled.hashes.clear();
        veiled.boxes.clear();
        const std::size_t screen = std::size_t(screenWidth) * std::size_t(screenHeight);
        if (veiled.pixels.size() != screen) {
            veiled.pixels.assign(screen, 0);
            veiled.withVeil.assign(screen, 0);
        }
    }
    // The same veil as the frame before over a kept scene: the copy with the veil serves.
    veilKept = reuse && veiled.veilKept && frameHashes[sceneEnd] == veiled.hashes[sceneEnd];
    if (reuse) {
        SDL_RenderFlush(renderer);
        const std::vector<std::uint32_t>& from = veilKept ? veiled.withVeil : veiled.pixels;
        if (!fromDrawn)
            for (int y = 0; y < screenHeight; ++y)
                std::memcpy(frameTarget.pixels + std::ptrdiff_t(y) * frameTarget.pitch,
                            &from[std::size_t(y) * std::size_t(screenWidth)],
                            std::size_t(screenWidth) * sizeof(std::uint32_t));
        // The parts drawn again start from the background.
        const SDL_Color back = ToSdl(view.background);
        const std::uint32_t fill = 0xff000000u | std::uint32_t(back.r) << 16 | std::uint32_t(back.g) << 8 | back.b;
        for (const SDL_Rect& part : dirtyParts)
            for (int y = part.y; y < part.y + part.h; ++y) {
                std::uint32_t* row = frameTarget.pixels + std::ptrdiff_t(y) * frameTarget.pitch;
                std::fill(row + part.x, row + part.x + part.w, fill);
            }
    } else {
        SDL_Color back = ToSdl(view.background);
        SDL_SetRenderDrawColor(renderer, back.r, back.g, back.b, 255);
        SDL_RenderClear(renderer);
    }
    provisional = false;
    // A frame without a veil is kept as drawn, for a popup that opens on the next.
    const bool signAll = ownBlending && !veilEnd;
    if (signAll) SignFrame(items, items.size());
    // A frame under a veil keeps its scene, so it draws all of it, under the popup too.
    const bool keepScene = veilEnd != 0;
    const std::size_t first = reuse && dirtyParts.empty() ? (veilKept ? veilEnd : sceneEnd) : 0;
    // What covers hides over the kept scene is found within the parts drawn again.
    if (!dirtyParts.empty()) {
        SDL_Rect around = dirtyParts[0];
        for (const SDL_Rect& part : dirtyParts) SDL_UnionRect(&around, &part, &around);
        limit = around;
    }
    FindHidden(items, first, veilEnd, keepScene);
    limit.reset();

    auto drawItem = [this, &items](std::size_t index) {
        const Shown& part = shown[index];
        if (part.hidden) return;
        if (part.count == 0) {
            DrawItemNow(items[index]);
            return;
        }
        for (std::uint32_t k = part.first; k < part.first + part.count; ++k) {
            piece = pieces[k];
            DrawItemNow(items[index]);
        }
        piece.reset();
    };
    for (std::size_t index = first; index < items.size(); ++index) {
        if (veilEnd && index == sceneEnd) KeepVeiled(reuse && !fromDrawn);
        if (veilEnd && index == veilEnd) KeepWithVeil();
        // Over the kept scene only the quads over the parts drawn again, each clipped to
        // them (over the copy with the veil, the veil too).
        const bool inParts = !dirtyParts.empty() && (index < sceneEnd || (index == sceneEnd && veilKept));
        provisional = false;
        if (inParts) {
            for (const SDL_Rect& part : dirtyParts) {
                if (!SDL_HasIntersection(&frameBoxes[index], &part)) continue;
                limit = part;
                drawItem(index);
            }
            limit.reset();
        } else {
            drawItem(index);
        }
        // A quad of the scene drawn by a stand-in is kept as one changed: the next frame
        // draws it again, with its smooth copy once that is ready.
        if (provisional && (index < veilEnd || signAll)) frameHashes[index] = ~frameHashes[index];
    }
    if (veilEnd && veilEnd == items.size()) KeepWithVeil();
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
    clipping = false;
    const bool overlaid = overlay && overlay();
    drawn.kept = signAll && !overlaid;
    if (drawn.kept) {
        SDL_RenderFlush(renderer);
        drawn.viewHash = viewHash;
        drawn.pixels = frameTarget.pixels;
        drawn.pitch = frameTarget.pitch;
        drawn.width = screenWidth;
        drawn.height = screenHeight;
        drawn.hashes.swap(frameHashes);
        drawn.boxes.swap(frameBoxes);
    }
    DropUnused();
    // Counted from the frame's start when the window tells it, else from the drawing's.
    const auto from = frameBegun != std::chrono::steady_clock::time_point{} && frameBegun <= begun ? frameBegun : begun;
    MakeAPageDecodedAside(std::chrono::steady_clock::now() - from);
    OpenATextSizeWanted(std::chrono::steady_clock::now() - from);
}

bool SdlRenderBackend::OpaqueRectOf(const DrawItem& item, bool limited, SDL_Rect& out) {
    if (item.material || !item.text.empty() || item.greyscale > 0 || ToSdl(item.color).a != 255) return false;
    // Upright and unmirrored: drawn on whole pixels by CopyRectangle.
    const SDL_FPoint p0 = ToScreen(item.corners[0]), p1 = ToScreen(item.corners[1]), p3 = ToScreen(item.corners[3]);
    if (std::abs(p0.y - p1.y) > 0.01f || std::abs(p0.x - p3.x) > 0.01f || p1.x - p0.x < 1 || p0.y - p3.y < 1)
        return false;
    const Source source = SourceOf(item);
    if (!source.texture || source.uv.w <= 0 || source.uv.h <= 0) return false;
    int texW = 0, texH = 0;
    SDL_QueryTexture(source.texture, nullptr, nullptr, &texW, &texH);
    const SDL_Rect src{int(std::lround(source.uv.x * float(texW))), int(std::lround(source.uv.y * float(texH))),
                       int(std::lround(source.uv.w * float(texW))), int(std::lround(source.uv.h * float(texH)))};
    const int left = int(std::lround(p3.x)), top = int(std::lround(p3.y));
    const SDL_Rect whole{left, top, int(std::lround(p1.x)) - left, int(std::lround(p0.y)) - top};
    if (whole.w <= 0 || whole.h <= 0 || src.w <= 0 || src.h <= 0) return false;
    // A scaled quad's picture is cut aside (its copy serves the stretch only).
    const Scaled* unscaled = UnscaledCopy(source.texture, src, whole.w != src.w || whole.h != src.h);
    if (!unscaled || unscaled->image.empty()) return false;
    // Found on the worker: a frame that asks first, and those until it is found, draw
    // what the quad hides as well.
    if (!unscaled->image.knowsOpaqueBox()) {
        if (!unscaled->boxing.valid())
            unscaled->boxing = stretching.FindOpaqueBox(unscaled->image.sharedArgb(), src.w, src.h);
        if (unscaled->boxing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        unscaled->image.KnowOpaqueBox(unscaled->boxing.get());
    }
    const BlendImage::Box box = unscaled->image.OpaqueBox();
    if (box.empty()) return false;
    if (whole.w == src.w && whole.h == src.h) {
        out = {whole.x + box.x0, whole.y + box.y0, box.x1 - box.x0, box.y1 - box.y0};
    } else {
        // Scaled (smoothly once ready, by the nearest pixels meanwhile): the box's inner
        // edges give way by more than a picture pixel, where the stretch mixes in the
        // pixels beside it; its edges on the picture's own stay on the quad's.
        auto span = [](int from, int to, int size, int length, int at, int& begin, int& end) {
            const float scale = float(length) / float(size);
            const int margin = int(std::ceil(scale)) + 1;
            begin = at + (from == 0 ? 0 : int(std::ceil(float(from) * scale)) + margin);
            end = at + (to == size ? length : int(std::floor(float(to) * scale)) - margin);
        };
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        span(box.x0, box.x1, src.w, whole.w, whole.x, x0, x1);
        span(box.y0, box.y1, src.h, whole.h, whole.y, y0, y1);
        if (x0 >= x1 || y0 >= y1) return false;
        out = {x0, y0, x1 - x0, y1 - y0};
    }
    auto narrow = [&out](const SDL_Rect& area) {
        if (!SDL_IntersectRect(&out, &area, &out)) out = {0, 0, 0, 0};
    };
    if (item.clip) narrow(ClipRectOf(*item.clip));
    if (limited && limit) narrow(*limit);
    narrow({0, 0, screenWidth, screenHeight});
    return out.w > 0 && out.h > 0;
}

namespace {

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The parts of `area` outside `cut`, appended: the bands above and below it, and beside
// it between them.
void Subtract(const SDL_Rect& area, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&area, &cut, &both)) {
        out.push_back(area);
        return;
    }
    const int right = area.x + area.w, bottom = area.y + area.h;
    if (both.y > area.y) out.push_back({area.x, area.y, area.w, both.y - area.y});
    if (both.y + both.h < bottom) out.push_back({area.x, both.y + both.h, area.w, bottom - both.y - both.h});
    if (both.x > area.x) out.push_back({area.x, both.y, both.x - area.x, both.h});
    if (both.x + both.w < right) out.push_back({both.x + both.w, both.y, right - both.x - both.w, both.h});
}

}  // namespace

void SdlRenderBackend::AddCover(SDL_Rect cover) {
    constexpr std::size_t most = 24;
    for (const SDL_Rect& kept : covers)
        if (Holds(kept, cover)) return;
    // One with those it lines up with (tiles side by side, the rows of a list); those it
    // holds go.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t k = 0; k < covers.size(); ++k) {
            const SDL_Rect c = covers[k];
            const bool column = c.x == cover.x && c.w == cover.w && c.y <= cover.y + cover.h && cover.y <= c.y + c.h;
            const bool row = c.y == cover.y && c.h == cover.h && c.x <= cover.x + cover.w && cover.x <= c.x + c.w;
            if (!column && !row && !Holds(cover, c)) continue;
            if (column || row) SDL_UnionRect(&c, &cover, &cover);
            covers.erase(covers.begin() + std::ptrdiff_t(k));
            joined = true;
            break;
        }
    }
    covers.push_back(cover);
    if (covers.size() > most) {
        auto area = [](const SDL_Rect& r) { return long(r.w) * long(r.h); };
        covers.erase(std::min_element(covers.begin(), covers.end(),
                                      [&](const SDL_Rect& x, const SDL_Rect& y) { return area(x) < area(y); }));
    }
}

void SdlRenderBackend::FindHidden(const std::vector<DrawItem>& items, std::size_t from, std::size_t veilEnd,
                                  bool keepScene) {
    shown.assign(items.size(), {});
    pieces.clear();
    covers.clear();
    if (!ownBlending) return;
    // A quad cut into more pieces than this is drawn in the pieces it had.
    constexpr std::size_t mostPieces = 16;
    // Quads smaller than these (in pixels) hide too little to be worth finding what
    // they hide, and are cut into pieces at a cost greater than what the pieces save.
    constexpr long smallestCover = 64 * 64, smallestCut = 128 * 128;
    thread_local std::vector<SDL_Rect> parts, next;
    const SDL_Rect screen{0, 0, screenWidth, screenHeight};
    for (std::size_t i = items.size(); i-- > from;) {
        if (keepScene && i + 1 == veilEnd) covers.clear();
        const DrawItem& item = items[i];
        SDL_Rect box = i < frameBoxes.size() ? frameBoxes[i] : BoxOf(item);
        // Only its part on the screen needs covering: the pixel its box reaches past an
        // edge would leave each quad along the edges shown under a screen-wide cover.
        if (!SDL_IntersectRect(&box, &screen, &box)) box = {0, 0, 0, 0};
        const long area = long(box.w) * long(box.h);
        if (!covers.empty() && area > 0) {
            if (area < smallestCut) {
                // Small: hidden when one cover holds it, else drawn whole.
                for (const SDL_Rect& cover : covers)
                    if (Holds(cover, box)) {
                        shown[i].hidden = true;
                        CopyAheadOfHidden(item);
                        break;
                    }
            } else {
                parts.assign(1, box);
                for (const SDL_Rect& cover : covers) {
                    next.clear();
                    for (const SDL_Rect& part : parts) Subtract(part, cover, next);
                    if (next.size() > mostPieces) break;
                    parts.swap(next);
                    if (parts.empty()) break;
                }
                Shown& part = shown[i];
                if (parts.empty()) {
                    part.hidden = true;
                    CopyAheadOfHidden(item);
                    continue;
                }
                if (parts.size() > 1 || !SDL_RectEquals(&parts[0], &box)) {
                    part.first = std::uint32_t(pieces.size());
                    part.count = std::uint32_t(parts.size());
                    pieces.insert(pieces.end(), parts.begin(), parts.end());
                }
            }
        }
        if (shown[i].hidden || area < smallestCover) continue;
        SDL_Rect opaque;
        if (OpaqueRectOf(item, i < veilEnd, opaque)) AddCover(opaque);
    }
}

void SdlRenderBackend::CopyAheadOfHidden(const DrawItem& item) {
    // As CopyRectangle draws an upright, unmirrored picture of an atlas page.
    if (item.material || item.texture || !item.text.empty() || ToSdl(item.color).a == 0) return;
    const SDL_FPoint p0 = ToScreen(item.corners[0]), p1 = ToScreen(item.corners[1]), p3 = ToScreen(item.corners[3]);
    if (std::abs(p0.y - p1.y) > 0.01f || std::abs(p0.x - p3.x) > 0.01f || p1.x - p0.x < 1 || p0.y - p3.y < 1) return;
    const Source source = SourceOf(item);
    if (!source.texture || source.uv.w <= 0 || source.uv.h <= 0) return;
    const auto page = pagePixels.find(source.texture);
    if (page == pagePixels.end()) return;
    int texW = 0, texH = 0;
    SDL_QueryTexture(source.texture, nullptr, nullptr, &texW, &texH);
    const SDL_Rect src{int(std::lround(source.uv.x * float(texW))), int(std::lround(source.uv.y * float(texH))),
                       int(std::lround(source.uv.w * float(texW))), int(std::lround(source.uv.h * float(texH)))};
    const int left = int(std::lround(p3.x)), top = int(std::lround(p3.y));
    const int width = int(std::lround(p1.x)) - left, height = int(std::lround(p0.y)) - top;
    if (width <= 0 || height <= 0 || width > 2048 || height > 2048 || src.w <= 0 || src.h <= 0 || src.w > 2048 ||
        src.h > 2048)
        return;
    // Many sizes (hidden quads zoomed a long while): asked for afresh.
    if (copiedAhead.size() > 4096) copiedAhead.clear();
    // The unscaled copy serves an unscaled quad, and finds a scaled one's opaque box.
    const ScaledKey unscaledKey{source.texture, src.x, src.y, src.w, src.h, src.w, src.h};
    if (!scaled.contains(unscaledKey) && copiedAhead.insert(unscaledKey).second) UnscaledCopy(source.texture, src, true);
    if (width == src.w && height == src.h) return;
    // Another size, stretched at once unless the view moves (a zoom: only once asked for in
    // two frames running), so that a scene shown after a frame or two under a cover (the
    // hotel under the loading screen) finds more of its copies made.
    const ScaledKey key{source.texture, src.x, src.y, src.w, src.h, width, height};
    if (copiedAhead.contains(key)) return;
    Scaled& entry = scaled[key];
    if (entry.texture || !entry.image.empty() || entry.making.valid()) return;
    const bool askedBefore = entry.firstAsked != 0 && entry.firstAsked < frame && entry.lastUsed + 1 >= frame;
    if (!askedBefore) entry.firstAsked = frame;
    entry.lastUsed = frame;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    if ((!askedBefore && !viewSettled) || SDL_GetTextureScaleMode(source.texture, &scaleMode) != 0) return;
    copiedAhead.insert(key);
    entry.making = stretching.CutStretched(page->second, src, width, height, scaleMode != SDL_ScaleModeNearest);
}

std::size_t SdlRenderBackend::VeilEnd(const std::vector<DrawItem>& items) const {
    for (std::size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        if (item.material || !item.text.empty() || item.clip || item.greyscale > 0) continue;
        if (item.color.a <= 0 || item.color.a >= 1) continue;
        const ScreenBox box = CornersBox(item);
        // Upright (two corners share a row) and over every pixel.
        const SDL_FPoint a = ToScreen(item.corners[0]), b = ToScreen(item.corners[1]);
        if (std::abs(a.y - b.y) < 0.5f && box.minX < 0.5f && box.minY < 0.5f && box.maxX > float(screenWidth) - 0.5f &&
            box.maxY > float(screenHeight) - 0.5f)
            return i + 1;
    }
    return 0;
}

namespace {

// FNV-1a over the bytes of values, eight at a time (each step stays one-to-one, so
// values that differ in one word never share a hash).
struct Hasher {
    std::uint64_t hash = 1469598103934665603ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            hash = (hash ^ word) * 1099511628211ull;
            hash ^= hash >> 32;
        }
        for (; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& value) {
        Add(&value, sizeof value);
    }
    void Text(const std::string& text) {
        Add(text.data(), text.size());
        Value(text.size());
    }
    void TextureOf(const Texture* texture) {
        Value(texture);
        if (texture) {
            Value(texture->id());
            Value(texture->appliedVersionNumber());
        }
    }
};

}  // namespace

std::uint64_t SdlRenderBackend::ViewSignature() const {
    Hasher hasher;
    hasher.Value(view.world);
    hasher.Value(view.background);
    hasher.Value(screenWidth);
    hasher.Value(screenHeight);
    return hasher.hash;
}

bool SdlRenderBackend::DrawsNothing(const DrawItem& item) {
    return ToSdl(item.color).a == 0 && !item.material && item.text.empty();
}

void SdlRenderBackend::SignFrame(const std::vector<DrawItem>& items, std::size_t count) {
    frameHashes.resize(count);
    frameBoxes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        frameHashes[i] = SignatureOf(items[i]);
        frameBoxes[i] = BoxOf(items[i]);
    }
}

void SdlRenderBackend::AddChangesSince(const std::vector<std::uint64_t>& hashes, const std::vector<SDL_Rect>& boxes,
                                       std::size_t count) {
    // The quads of both in the same order, found a few ahead where some came or went.
    constexpr std::size_t lookAhead = 64;
    std::size_t i = 0, j = 0;
    const std::size_t before = hashes.size();
    while (i < before || j < count) {
        if (i < before && j < count && hashes[i] == frameHashes[j]) {
            ++i;
            ++j;
            continue;
        }
        // The nearer of the quad now found later before, and the quad before found later now.
        std::size_t gone = 0, came = 0;
        for (std::size_t k = i + 1; j < count && k < std::min(before, i + 1 + lookAhead) && !gone; ++k)
            if (hashes[k] == frameHashes[j]) gone = k - i;
        for (std::size_t k = j + 1; i < before && k < std::min(count, j + 1 + lookAhead) && !came; ++k)
            if (frameHashes[k] == hashes[i]) came = k - j;
        if (gone && (!came || gone <= came)) {
            for (; gone; --gone) AddDirtyPart(boxes[i++]);
        } else if (came) {
            for (; came; --came) AddDirtyPart(frameBoxes[j++]);
        } else {
            if (i < before) AddDirtyPart(boxes[i++]);
            if (j < count) AddDirtyPart(frameBoxes[j++]);
        }
    }
}

std::uint64_t SdlRenderBackend::SignatureOf(const DrawItem& item) {
    if (DrawsNothing(item)) return 0;
    Hasher hasher;
    hasher.Text(item.sprite);
    hasher.Value(item.corners);
    hasher.Value(item.color);
    hasher.Value(item.material);
    if (item.material) {
        hasher.Value(item.material->changeStamp());
        hasher.TextureOf(item.material->mainTexture());
    }
    hasher.TextureOf(item.texture);
    hasher.Value(item.uv.has_value());
    if (item.uv) hasher.Value(*item.uv);
    hasher.Text(item.text);
    hasher.Value(item.font);
    hasher.Value(item.italic);
    hasher.Value(item.clip.has_value());
    if (item.clip) hasher.Value(*item.clip);
    hasher.Value(item.greyscale);
    return hasher.hash;
}

SdlRenderBackend::ScreenBox SdlRenderBackend::CornersBox(const DrawItem& item) const {
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const Vector2& corner : item.corners) {
        const SDL_FPoint p = ToScreen(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX, maxY};
}

SDL_Rect SdlRenderBackend::BoxOf(const DrawItem& item) const {
    if (DrawsNothing(item)) return {0, 0, 0, 0};
    auto [minX, minY, maxX, maxY] = CornersBox(item);
    if (item.clip) {
        const SDL_FPoint a = ToScreen({item.clip->xMin(), item.clip->yMax()}), b = ToScreen({item.clip->xMax(), item.clip->yMin()});
        minX = std::max(minX, a.x);
        minY = std::max(minY, a.y);
        maxX = std::min(maxX, b.x);
        maxY = std::min(maxY, b.y);
    }
    if (!(minX < maxX && minY < maxY)) return {0, 0, 0, 0};
    // A pixel more each way: smooth scaling reaches a little past the quad's edge.
    const float left = std::clamp(std::floor(minX) - 1, -1.0f, float(screenWidth) + 1),
                top = std::clamp(std::floor(minY) - 1, -1.0f, float(screenHeight) + 1),
                right = std::clamp(std::ceil(maxX) + 1, -1.0f, float(screenWidth) + 1),
                bottom = std::clamp(std::ceil(maxY) + 1, -1.0f, float(screenHeight) + 1);
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

void SdlRenderBackend::CopyFrameRows(std::vector<std::uint32_t>& to, const SDL_Rect& area) const {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(&to[std::size_t(y) * std::size_t(screenWidth) + std::size_t(area.x)],
                    frameTarget.pixels + std::ptrdiff_t(y) * frameTarget.pitch + area.x,
                    std::size_t(area.w) * sizeof(std::uint32_t));
}

void SdlRenderBackend::KeepVeiled(bool reused) {
    SDL_RenderFlush(renderer);
    if (reused) {
        for (const SDL_Rect& part : dirtyParts) CopyFrameRows(veiled.pixels, part);
    } else {
        veiled.pixels.resize(std::size_t(screenWidth) * std::size_t(screenHeight));
        CopyFrameRows(veiled.pixels, {0, 0, screenWidth, screenHeight});
        veiled.width = screenWidth;
        veiled.height = screenHeight;
        // Begun from the frame before, the scene's unchanged quads were drawn in that one.
        veiled.drawnIn = fromDrawn ? frame - 1 : frame;
    }
    veiled.kept = true;
}

void SdlRenderBackend::KeepWithVeil() {
    SDL_RenderFlush(renderer);
    if (veilKept) {
        for (const SDL_Rect& part : dirtyParts) CopyFrameRows(veiled.withVeil, part);
    } else if (veiled.kept && veiled.hashes.size() == frameHashes.size() && veiled.hashes.back() == frameHashes.back()) {
        // The veil the frame before had: it stands still, and the next frames may put
        // back the frame with it (while it fades in or out each frame draws it anew).
        veiled.withVeil.resize(std::size_t(screenWidth) * std::size_t(screenHeight));
        CopyFrameRows(veiled.withVeil, {0, 0, screenWidth, screenHeight});
        veiled.veilKept = true;
    } else {
        veiled.veilKept = false;
    }
    if (!veiled.kept) veiled.veilKept = false;
    veiled.hashes.assign(frameHashes.begin(), frameHashes.end());
    veiled.boxes.assign(frameBoxes.begin(), frameBoxes.end());
}

void SdlRenderBackend::AddDirtyPart(SDL_Rect area) {
    const SDL_Rect screen{0, 0, screenWidth, screenHeight};
    if (!SDL_IntersectRect(&area, &screen, &area)) return;
    // Parts that overlap become one, so that no pixel is drawn twice.
    auto place = [this](SDL_Rect part) {
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t k = 0; k < dirtyParts.size(); ++k)
                if (SDL_HasIntersection(&dirtyParts[k], &part)) {
                    SDL_UnionRect(&dirtyParts[k], &part, &part);
                    dirtyParts.erase(dirtyParts.begin() + std::ptrdiff_t(k));
                    joined = true;
                    break;
                }
        }
        dirtyParts.push_back(part);
    };
    place(area);
    // Of many small parts (figures idling in rooms far apart), the two whose box around
    // both adds the least to what is drawn again become that box, until few are left.
    constexpr std::size_t most = 8;
    auto size = [](const SDL_Rect& r) { return long(r.w) * long(r.h); };
    while (dirtyParts.size() > most) {
        std::size_t first = 0, second = 1;
        long least = -1;
        for (std::size_t a = 0; a < dirtyParts.size(); ++a)
            for (std::size_t b = a + 1; b < dirtyParts.size(); ++b) {
                SDL_Rect both;
                SDL_UnionRect(&dirtyParts[a], &dirtyParts[b], &both);
                const long added = size(both) - size(dirtyParts[a]) - size(dirtyParts[b]);
                if (least < 0 || added < least) {
                    least = added;
                    first = a;
                    second = b;
                }
            }
        SDL_Rect both;
        SDL_UnionRect(&dirtyParts[first], &dirtyParts[second], &both);
        dirtyParts.erase(dirtyParts.begin() + std::ptrdiff_t(second));
        dirtyParts.erase(dirtyParts.begin() + std::ptrdiff_t(first));
        place(both);
    }
}

void SdlRenderBackend::ForgetCopiesOf(SDL_Texture* texture) {
    for (auto it = scaled.begin(); it != scaled.end();) {
        if (it->first.texture == texture) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = greys.begin(); it != greys.end();) {
        if (std::get<0>(it->first) == texture) {
            SDL_DestroyTexture(it->second);
            it = greys.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::DropUnused() {
    if (frame % 60 != 0) return;
    // A picture's unscaled copy stays while a copy of it at another size is drawn: a zoom
    // (a level's start) draws from it at once instead of making it again.
    for (auto group = scaled.begin(); group != scaled.end();) {
        auto end = group;
        std::uint64_t lastUsed = 0;
        Scaled* unscaled = nullptr;
        for (; end != scaled.end() && end->first.texture == group->first.texture && end->first.x == group->first.x &&
               end->first.y == group->first.y && end->first.w == group->first.w && end->first.h == group->first.h;
             ++end) {
            lastUsed = std::max(lastUsed, end->second.lastUsed);
            if (end->first.width == end->first.w && end->first.height == end->first.h) unscaled = &end->second;
        }
        if (unscaled && !unscaled->image.empty()) unscaled->lastUsed = lastUsed;
        group = end;
    }
    // Under a popup the scene is not drawn, only put back: what draws it stays for the
    // frame that draws it again once the popup closes (a long win screen's end).
    auto unused = [this](std::uint64_t lastUsed) {
        return frame - lastUsed > keepUnusedFrames && !(veiled.kept && lastUsed >= veiled.drawnIn);
    };
    // The copies' pixels are freed on the worker.
    std::vector<BlendImage> freed;
    for (auto it = scaled.begin(); it != scaled.end();) {
        if (unused(it->second.lastUsed)) {
            SDL_DestroyTexture(it->second.texture);
            if (!it->second.image.empty()) freed.push_back(std::move(it->second.image));
            if (!it->second.mirrored.empty()) freed.push_back(std::move(it->second.mirrored));
            it = scaled.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (unused(it->second.lastUsed)) {
            ownPixels.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts.begin(); it != texts.end();) {
        if (unused(it->second.lastUsed)) {
            SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    stretching.Release(std::move(freed));
}

}  // namespace Platform
