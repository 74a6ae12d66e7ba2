// The unscaled copy of an atlas page's picture cut from the pixels of the software
// renderer's texture of the page has the bits the renderer's own copy of the page reads
// back, whichever of the page formats it keeps, and the texture draws as the page's
// plain texture does; pages of other formats, other textures and rectangles the page does
// not hold are left to the renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "platform/window/PagePixels.h"
#include "platform/window/StretchWorker.h"

using namespace Platform;

namespace {

// A page of every kind of pixel: opaque, translucent, and clear with colour left in it.
SDL_Surface* NoisyPage(Uint32 format, int w, int h) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(page->pixels) + y * page->pitch);
        for (int x = 0; x < w; ++x) row[x] = std::uint32_t(random());
    }
    return page;
}

// What the software renderer copies of the page's texture (its plain one, or the one
// whose pixels are read) onto a target and reads back.
std::vector<std::uint32_t> RendererCopyOf(SDL_Surface* page, const SDL_Rect& area, bool readable = false) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Texture* texture =
        readable ? PagePixels::ReadableTexture(renderer, page) : SDL_CreateTextureFromSurface(renderer, page);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    std::vector<std::uint32_t> read(std::size_t(area.w) * std::size_t(area.h));
    const SDL_Rect whole{0, 0, area.w, area.h};
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, &area, &whole);
    SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888, read.data(), area.w * 4);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    return read;
}

TEST(PagePixelsTest, ACutHasTheBitsOfTheRenderersCopyOfThePage) {
    // Wider ones too, whose rows are turned in several pieces with a few pixels left over.
    const SDL_Rect areas[] = {{0, 0, 40, 30}, {13, 7, 17, 21}, {39, 29, 1, 1}, {3, 2, 141, 9}, {0, 0, 150, 30}};
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        SDL_Surface* page = NoisyPage(format, 150, 30);
        std::vector<std::vector<std::uint32_t>> expected;
        for (const SDL_Rect& area : areas) {
            expected.push_back(RendererCopyOf(page, area));
            EXPECT_EQ(RendererCopyOf(page, area, true), expected.back()) << SDL_GetPixelFormatName(format);
        }
        SDL_Texture* texture = PagePixels::ReadableTexture(renderer, page);
        ASSERT_TRUE(texture) << SDL_GetPixelFormatName(format);
        // The texture holds the pixels: the decoded page goes.
        std::fill_n(static_cast<std::uint32_t*>(page->pixels), page->w * page->h, 0u);
        SDL_FreeSurface(page);
        const std::shared_ptr<const PagePixels> kept = PagePixels::OfTexture(texture);
        ASSERT_TRUE(kept) << SDL_GetPixelFormatName(format);
        StretchWorker worker;
        for (std::size_t k = 0; k < std::size(areas); ++k) {
            const BlendImage here = kept->Cut(areas[k]);
            std::future<BlendImage> aside = worker.Cut(kept, areas[k]);
            ASSERT_EQ(aside.wait_for(std::chrono::seconds(10)), std::future_status::ready);
            ASSERT_EQ(here.width(), areas[k].w);
            ASSERT_EQ(here.height(), areas[k].h);
            EXPECT_EQ(here.argb(), expected[k]) << SDL_GetPixelFormatName(format) << " area " << k;
            const BlendImage cutAside = aside.get();
            EXPECT_EQ(cutAside.argb(), expected[k]) << SDL_GetPixelFormatName(format) << " area " << k;
            // Cut aside, its opaque box is found there too.
            ASSERT_TRUE(cutAside.knowsOpaqueBox());
            const BlendImage::Box box = cutAside.OpaqueBox(),
                                  found = BlendImage::OpaqueBoxOf(expected[k], areas[k].w, areas[k].h);
            EXPECT_EQ(std::tie(box.x0, box.y0, box.x1, box.y1), std::tie(found.x0, found.y0, found.x1, found.y1))
                << "area " << k;
            // Cut and stretched aside: the stretch of the cut.
            const int width = areas[k].w * 2 + 1, height = areas[k].h + 3;
            for (const bool smooth : {false, true}) {
                std::future<BlendImage> stretched = worker.CutStretched(kept, areas[k], width, height, smooth);
                ASSERT_EQ(stretched.wait_for(std::chrono::seconds(10)), std::future_status::ready);
                EXPECT_EQ(stretched.get().argb(),
                          StretchWorker::StretchNow(expected[k], areas[k].w, areas[k].h, width, height, smooth).argb())
                    << "area " << k << (smooth ? " smooth" : " nearest");
            }
        }
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

TEST(PagePixelsTest, OtherFormatsOtherTexturesAndRectanglesOutsideThePageAreLeftToTheRenderer) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    EXPECT_FALSE(PagePixels::ReadableTexture(renderer, plain));
    EXPECT_FALSE(PagePixels::ReadableTexture(renderer, nullptr));
    SDL_Surface* page = NoisyPage(SDL_PIXELFORMAT_ABGR8888, 8, 8);
    SDL_Texture* fixed = SDL_CreateTextureFromSurface(renderer, page);
    EXPECT_FALSE(PagePixels::OfTexture(fixed));
    EXPECT_FALSE(PagePixels::OfTexture(nullptr));
    SDL_Texture* texture = PagePixels::ReadableTexture(renderer, page);
    const std::shared_ptr<const PagePixels> kept = PagePixels::OfTexture(texture);
    ASSERT_TRUE(kept);
    for (const SDL_Rect& outside : {SDL_Rect{4, 4, 5, 2}, SDL_Rect{-1, 0, 2, 2}, SDL_Rect{0, 7, 1, 2}, SDL_Rect{2, 2, 0, 3}})
        EXPECT_TRUE(kept->Cut(outside).empty()) << outside.x << "," << outside.y << " " << outside.w << "x" << outside.h;
    SDL_DestroyTexture(texture);
    SDL_DestroyTexture(fixed);
    SDL_FreeSurface(page);
    SDL_FreeSurface(plain);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

}  // namespace
