// Pictures stretched aside for the software renderer: the worker's copy is the one
// made in place, smooth or to the nearest pixels, and a worker that goes with copies
// still waiting neither hangs nor hands out half-made ones.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/window/StretchWorker.h"

using namespace Platform;

namespace {

// Red, green on the top row; blue, yellow below.
std::vector<std::uint32_t> Quarters() { return {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00}; }

TEST(StretchWorkerTest, MakesTheSameCopyAsInPlaceSmoothOrNearest) {
    StretchWorker worker;
    for (bool smooth : {true, false}) {
        std::future<BlendImage> made =
            worker.Stretch(std::make_shared<const std::vector<std::uint32_t>>(Quarters()), 2, 2, 6, 4, smooth);
        ASSERT_EQ(made.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const BlendImage aside = made.get(), here = StretchWorker::StretchNow(Quarters(), 2, 2, 6, 4, smooth);
        ASSERT_EQ(aside.width(), 6);
        ASSERT_EQ(aside.height(), 4);
        EXPECT_EQ(aside.argb(), here.argb()) << (smooth ? "smooth" : "nearest");
        // The corners keep their colours either way; the nearest copy has only these four.
        EXPECT_EQ(aside.argb().front(), 0xffff0000u);
        EXPECT_EQ(aside.argb().back(), 0xffffff00u);
        if (!smooth) {
            for (std::uint32_t pixel : aside.argb())
                EXPECT_TRUE(pixel == 0xffff0000u || pixel == 0xff00ff00u || pixel == 0xff0000ffu || pixel == 0xffffff00u);
        }
    }
}

TEST(StretchWorkerTest, FindsThePicturesOwnOpaqueBox) {
    // A translucent ring round an opaque 3 x 2 block, in a 5 x 4 picture.
    std::vector<std::uint32_t> argb(5 * 4, 0x80ffffff);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 4; ++x) argb[std::size_t(y * 5 + x)] = 0xff336699;
    StretchWorker worker;
    std::future<BlendImage::Box> found = worker.FindOpaqueBox(std::make_shared<const std::vector<std::uint32_t>>(argb), 5, 4);
    ASSERT_EQ(found.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const BlendImage::Box aside = found.get(), here = BlendImage(argb, 5, 4).OpaqueBox();
    EXPECT_EQ(std::tie(aside.x0, aside.y0, aside.x1, aside.y1), std::tie(here.x0, here.y0, here.x1, here.y1));
    EXPECT_EQ(std::tie(aside.x0, aside.y0, aside.x1, aside.y1), std::make_tuple(1, 1, 4, 3));
}

TEST(StretchWorkerTest, GoingWithCopiesWaitingEndsEachCopyReadyOrBroken) {
    std::vector<std::future<BlendImage>> copies;
    {
        StretchWorker worker;
        const auto large = std::make_shared<const std::vector<std::uint32_t>>(512 * 512, 0xff336699);
        for (int k = 0; k < 20; ++k) copies.push_back(worker.Stretch(large, 512, 512, 1024, 1024, true));
    }
    int made = 0, dropped = 0;
    for (auto& copy : copies) {
        ASSERT_EQ(copy.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        try {
            const BlendImage image = copy.get();
            EXPECT_EQ(image.width(), 1024);
            ++made;
        } catch (const std::future_error& e) {
            EXPECT_EQ(e.code(), std::future_errc::broken_promise);
            ++dropped;
        }
    }
    EXPECT_EQ(made + dropped, 20);
    EXPECT_GT(dropped, 0) << "the worker made every copy before it was asked to go";
}

}  // namespace
