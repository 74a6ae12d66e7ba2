/*
 * Runs the asset loader against a small folder tree made afresh for each test: two files under a
 * root, one file outside it, and a link in the root that leads out. Loads finish on a frame, not
 * in the call, so the tests pump frames by hand. The root belongs to Assets and outlives a test,
 * hence the reset after each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RuntimeFixture.h"
#include "platform/assets/Assets.h"
#include "platform/time/FrameLoop.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

class AssetsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        base = fs::temp_directory_path() / ("hotel-assets-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "root/Skins/Red");
        Write(base / "root/Skins/Red/head.png", "HEAD");
        Write(base / "root/Skins/Red/body.png", "BODY");
        Write(base / "secret.txt", "SECRET");
        fs::create_symlink(base / "secret.txt", base / "root/Skins/link.png");
        Assets::SetRoot(base / "root");
    }
    void TearDown() override {
        Assets::ResetRoot();
        fs::remove_all(base);
        RuntimeTest::TearDown();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends. It
    // makes no folders: the parent must exist.
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string Text(const Asset& a) { return std::string(a.bytes->begin(), a.bytes->end()); }
    fs::path base;
};

TEST_F(AssetsTest, KeysOutsideTheRootAreRefusedWithTheKeyNamed) {
    // Among these are three ways out of the root: climbing with "..", an absolute path, and a link
    // that looks inside until it is followed. The third key enters Skins but climbs two levels,
    // ending beside the root.
    const std::string refused[] = {"", "../secret.txt", "Skins/../../secret.txt", "/etc/passwd", "Skins/link.png"};
    for (const auto& key : refused) {
        try {
            Assets::LoadAsync(key);
            ADD_FAILURE() << "accepted \"" << key << "\"";
        } catch (const AssetKeyError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + key + "\""), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Assets::LoadAsync(std::vector<std::string>{"Skins/Red/head.png", "../secret.txt"}), AssetKeyError)
        << "one bad key refuses the whole load";
    EXPECT_EQ(Assets::Resolve("Skins/Red/head.png"), base / "root/Skins/Red/head.png");
}

TEST_F(AssetsTest, ALoadCompletesOnTheNextFrameWithWhatItFound) {
    AssetHandle handle = Assets::LoadAsync(std::vector<std::string>{"Skins/Red/head.png", "Skins/Red/hat.png",
                                                                    "Skins/Red/body.png"});
    EXPECT_FALSE(handle.IsDone());
    pump.Frames(1);
    ASSERT_TRUE(handle.Succeeded());
    // The missing hat.png is left out and the others keep the order asked for, so index 1 is
    // body.png, third in the request.
    ASSERT_EQ(handle.Result().size(), 2u);
    EXPECT_EQ(Text(handle.Result()[0]), "HEAD");
    EXPECT_EQ(handle.Result()[1].key, "Skins/Red/body.png");

    AssetHandle missing = Assets::LoadAsync("Skins/Blue/head.png");
    pump.Frames(1);
    EXPECT_TRUE(missing.task().IsFaulted());
    EXPECT_TRUE(missing.Result().empty());

    // A frame-loop reset before the frame cancels the load, so its awaiters end too.
    AssetHandle unfinished = Assets::LoadAsync("Skins/Red/head.png");
    FrameLoop::Reset();
    EXPECT_TRUE(unfinished.task().IsCanceled());
}

TEST_F(AssetsTest, BytesStayWhileAnyHandleHoldsThem) {
    AssetHandle first = Assets::LoadAsync("Skins/Red/head.png");
    AssetHandle second = Assets::LoadAsync("Skins/Red/head.png");
    pump.Frames(1);
    // Compares the pointers, so two equal copies would fail.
    EXPECT_EQ(first.Result()[0].bytes, second.Result()[0].bytes) << "shared, read once";
    Assets::Release(first);
    // Releasing one handle twice must not use up the hold of second, which keeps the bytes loaded
    // until its own release.
    Assets::Release(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(Assets::IsLoaded("Skins/Red/head.png"));
    Assets::Release(second);
    EXPECT_FALSE(Assets::IsLoaded("Skins/Red/head.png"));

    AssetHandle early = Assets::LoadAsync("Skins/Red/body.png");
    Assets::Release(early);  // before it completed
    pump.Frames(1);
    EXPECT_TRUE(early.task().IsCanceled());
    EXPECT_FALSE(Assets::IsLoaded("Skins/Red/body.png"));
}

}  // namespace
