// Player display records: generated competitors by their user id, the own avatar,
// social ids and shown names, and pictures loaded into views.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/PlayerProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "platform/Log.h"
#include "platform/async/CompletionSource.h"
#include "platform/time/FrameLoop.h"
#include "services/playerinfo/AvatarCache.h"
#include "services/playerinfo/PlayerInfoManager.h"

namespace {

using namespace Core::AppModule::PlayerInfos;
using Model::GameData::Avatars::AvatarPicResource;
using Model::GameData::Avatars::AvatarPicUrl;

// Checks how PlayerInfoManager turns ids and player data into names and pictures, and how
// AvatarCache delivers downloaded pictures to a view. Manager tests share the fixture's app and
// player and read a picture's address back through this helper, which gives an empty string for an
// avatar that is not address-based. Cache tests replace the network with a function of their own
// and decide when and with what each request is answered.
std::string Address(const PlayerInfo& info) {
    const auto* url = dynamic_cast<const AvatarPicUrl*>(info.avatar.get());
    return url ? url->url.GetResult() : std::string();
}

class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Platform::FrameLoop::Reset();
        // The initializer of a function-local static runs once per process, in the first SetUp, so
        // the tables are loaded a single time and shared by the later tests of this fixture.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            return true;
        }();
        (void)tables;
        app = std::make_shared<Core::App>();
        player = std::make_shared<Model::Players::Player>("me-1");
        app->playerProxy->SetPlayer(player);
    }
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Model::Players::Player> player;
};

TEST_F(PlayerInfoTest, TheNameKeyIsTheLegacyStringHashWithoutItsSignBit) {
    // The expected keys are fixed numbers, so a changed hash fails here instead of quietly giving
    // every generated competitor another picture. With the sign bit gone a key is never negative,
    // which keeps remainders such as key % 10 and key % 896 usable as choices and indices.
    EXPECT_EQ(PlayerInfoManager::NameKey(""), 371857150);
    EXPECT_EQ(PlayerInfoManager::NameKey("ab"), 1093630535);
    EXPECT_EQ(PlayerInfoManager::NameKey("abc"), 1099313834);
    EXPECT_EQ(PlayerInfoManager::NameKey("player-42"), 406496316);
}

TEST_F(PlayerInfoTest, ACompetitorIsTheSameForItsIdAndCollidingPicturesMoveOn) {
    PlayerInfoManager manager(app, [] { return false; });
    const PlayerInfo first = manager.GetFakeCompetitor("player-42");
    // The repeated request must find the first record. If it counted as a new competitor, it would
    // meet its own picture as taken and move on to the next one.
    const PlayerInfo again = manager.GetFakeCompetitor("player-42");
    EXPECT_EQ(first.name, again.name);
    EXPECT_EQ(Address(first), Address(again));
    EXPECT_FALSE(first.name.empty());
    // Key 406496316 ends in 6: the female pool; image index 406496316 % 896 = 828.
    EXPECT_TRUE(Address(first).ends_with("/avatars/female/0829.jpg")) << Address(first);

    // Find another female id whose key lands on the same picture: it takes the next one.
    for (int i = 0;; ++i) {
        const std::string id = "other-" + std::to_string(i);
        const int32_t key = PlayerInfoManager::NameKey(id);
        // Keys ending in 0 or 1 are skipped because they do not draw from the female pool. The
        // loop has no upper bound: with evenly spread keys about one id in 1,120 passes, one in
        // 896 for the remainder and four fifths of those, since such a key is even and 0 is the
        // one even ending left out.
        if (key % 10 <= 1 || key % 896 != 828) continue;
        EXPECT_TRUE(Address(manager.GetFakeCompetitor(id)).ends_with("/avatars/female/0830.jpg"));
        break;
    }
}

TEST_F(PlayerInfoTest, The2001stCompetitorClearsTheRecords) {
    PlayerInfoManager manager(app, [] { return false; });
    for (int i = 0; i < 2000; ++i) manager.GetFakeCompetitor("c" + std::to_string(i));
    EXPECT_EQ(manager.fakeCompetitorCount(), 2000u);
    manager.GetFakeCompetitor("c-last");
    // The count is 0 and not 1: the request that finds 2000 records clears them and leaves no
    // record of its own either.
    EXPECT_EQ(manager.fakeCompetitorCount(), 0u);
}

TEST_F(PlayerInfoTest, PictureNumbersWrapAroundThePool) {
    AvatarPool& male = PlayerInfoManager::male();
    // File numbers are the index plus one, with four digits, and the pool holds 695 pictures: 694
    // gives 0695, while 695 wraps to 0 and gives 0001 again.
    for (const auto& [index, file] : std::vector<std::pair<int64_t, std::string>>{{0, "male/0001.jpg"}, {694, "male/0695.jpg"}, {695, "male/0001.jpg"}}) {
        PlayerInfo info;
        male.FillInfo(info, index, 0);
        EXPECT_TRUE(Address(info).ends_with(file)) << Address(info);
    }
}

TEST_F(PlayerInfoTest, TheOwnAvatarFallsBackToTheBuiltInOne) {
    // The last callback yields null, so although useSocialAvatar is set there is no social picture
    // to show. The embedded number is used then, padded to two digits: 7 gives avatar_07, and no
    // number gives avatar_01.
    PlayerInfoManager manager(app, [] { return true; }, {}, [] { return nullptr; });
    player->social.useSocialAvatar = true;
    player->social.avatarId = "ignored";
    player->social.avatarEmbedded = 7;
    EXPECT_EQ(std::dynamic_pointer_cast<AvatarPicResource>(manager.GetSelfAvatar())->path, "Players/Avatars/avatar_07");
    player->social.avatarEmbedded.reset();
    EXPECT_EQ(std::dynamic_pointer_cast<AvatarPicResource>(manager.GetSelfAvatar())->path, "Players/Avatars/avatar_01");
    // The avatarId set above counts only from here on, once useSocialAvatar is off. The same
    // manager serves all three calls, so it has to read the player anew each time.
    player->social.useSocialAvatar = false;
    EXPECT_EQ(std::dynamic_pointer_cast<AvatarPicResource>(manager.GetSelfAvatar())->path, "Players/Avatars/ignored");
    player->social.nick = "<b>Boss</b>";
    const PlayerInfo me = manager.GetMe();
    // Only the opening bracket is replaced, by U+2039. That is enough to keep a nick from forming
    // a markup tag, so the closing bracket stays as typed.
    EXPECT_EQ(me.name, "\u2039b>Boss\u2039/b>");
    EXPECT_TRUE(me.hasGoldenTicket);
}

TEST_F(PlayerInfoTest, OnlyADigitsSocialIdGoesIntoAPictureAddress) {
    std::vector<std::string> asked;
    PlayerInfoManager manager(app, [] { return false; }, [&](const std::string& id, int32_t width) {
        // Noting each id here lets the last check tell a refused id from one that was used and
        // then dropped: the builder must not even be called for the forged one.
        asked.push_back(id);
        return "https://social.invalid/" + id + "/picture?width=" + std::to_string(width);
    });
    const PlayerInfo social = manager.GetForCompetition({"u1", "Ann<", std::string("1234567"), true});
    EXPECT_EQ(Address(social), "https://social.invalid/1234567/picture?width=35");
    EXPECT_EQ(social.name, "Ann\u2039");
    EXPECT_TRUE(social.hasGoldenTicket);
    const PlayerInfo forged = manager.GetForCompetition({"u2", "Bob", std::string("12/../../x?y"), false});
    EXPECT_TRUE(Address(forged).find("/avatars/") != std::string::npos) << "shown as a generated competitor";
    EXPECT_EQ(asked, (std::vector<std::string>{"1234567"}));
}

// A view that notes what it was given.
struct TestView : AvatarView {
    std::vector<std::string> shown;
    bool loading = false;
    void ShowResource(const std::string& path) override { shown.push_back(path); }
    // The first 24 bytes are the header that Png writes: 8 of signature, 4 of chunk length, 4 of
    // chunk type and 4 each for width and height. What remains is the label, which names the
    // picture shown. Shorter input would give an invalid range.
    void ShowBytes(const std::vector<uint8_t>& bytes) override { shown.emplace_back(bytes.begin() + 24, bytes.end()); }
    void Clear() override {}
    void SetLoading(bool value) override { loading = value; }
};

// A PNG header of the given size followed by a label.
std::string Png(int32_t width, int32_t height, const std::string& label) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The explicit length of 8 is needed because the literal begins with zero bytes; without it
    // the string would end before its first character.
    b += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores sizes with the highest byte first, so 64 becomes 00 00 00 40 and 4096 becomes 00
    // 00 10 00.
    for (int32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xff);
    return b + label;
}

TEST_F(PlayerInfoTest, ARecycledViewShowsOnlyThePictureAskedForLast) {
    std::map<std::string, ::Platform::CompletionSource<::Platform::WebResponse>> replies;
    // Looking up the address creates its pending source on the first request. A std::map keeps its
    // elements in place, so the second request does not move the source that the first download
    // waits on.
    AvatarCache cache(1, [&](::Platform::WebRequestData request) { return replies[request.url].task(); });
    auto view = std::make_shared<TestView>();
    auto first = cache.LoadAvatarTo(view, std::make_shared<AvatarPicUrl>(std::string("https://a.invalid/1.png"), false));
    auto second = cache.LoadAvatarTo(view, std::make_shared<AvatarPicUrl>(std::string("https://a.invalid/2.png"), false));
    EXPECT_TRUE(view->loading);
    // The answers arrive in reverse order. The view was last asked for 2.png, so "two" is shown
    // and the late "one" is not. The late picture is still stored, and with room for one entry it
    // pushes out 2.png.
    replies["https://a.invalid/2.png"].TrySetResult({::Platform::WebOutcome::success, 200, Png(64, 64, "two"), ""});
    replies["https://a.invalid/1.png"].TrySetResult({::Platform::WebOutcome::success, 200, Png(64, 64, "one"), ""});
    EXPECT_EQ(view->shown, (std::vector<std::string>{"two"}));
    EXPECT_FALSE(view->loading);
    EXPECT_FALSE(cache.GetFromCache("https://a.invalid/2.png")) << "a cache of one keeps the last address stored";
    EXPECT_TRUE(cache.GetFromCache("https://a.invalid/1.png"));
}

TEST_F(PlayerInfoTest, FailedAndOversizedDownloadsLeaveTheSpinner) {
    int requests = 0;
    std::string body;
    int status = 503;
    // The status and body are captured by reference, so the test steers later answers by assigning
    // to them. Each answer is an already finished task, so the GetResult calls below have nothing
    // outside to wait for.
    AvatarCache cache(4, [&](::Platform::WebRequestData) {
        ++requests;
        return ::Platform::Task<::Platform::WebResponse>::FromResult(
            ::Platform::WebResponse{status == 200 ? ::Platform::WebOutcome::success : ::Platform::WebOutcome::protocolError,
                                    status, body, ""});
    });
    auto view = std::make_shared<TestView>();
    ::Platform::LogCapture log;
    cache.LoadAvatarTo(view, std::make_shared<AvatarPicUrl>(std::string("https://a.invalid/x.jpg"), false)).GetResult();
    // A 503 is tried four times in all, the first request and three more, yet the whole failure
    // writes a single log line.
    EXPECT_EQ(requests, 4);
    EXPECT_TRUE(view->loading);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("AvatarCache: Unable to load avatar"));

    status = 200;
    // All three come with status 200, so only the content can refuse them: a width of 4096, a
    // signature of another format, and 3,145,728 bytes without any picture header. Asking again
    // would bring the same content, hence one request each.
    for (const std::string& picture : {Png(4096, 16, "big"), std::string("GIF89a......"), std::string(3 * 1024 * 1024, 'x')}) {
        requests = 0;
        body = picture;
        cache.LoadAvatarTo(view, std::make_shared<AvatarPicUrl>(std::string("https://a.invalid/y.png"), false)).GetResult();
        EXPECT_EQ(requests, 1) << "a refused picture is not asked for again";
        EXPECT_TRUE(view->shown.empty());
        EXPECT_EQ(cache.size(), 0u);
    }
}

}  // namespace
