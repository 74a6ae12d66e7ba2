// The stock portraits of generated competitors: which addresses are pictures, the
// pictures themselves, their cache, and the game's loader fetching one over HTTP.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/App.h"
#include "common/PlayerProxy.h"
#include "common/ServiceSettings.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"
#include "server/PlayerStore.h"
#include "server/PortraitPainter.h"
#include "server/StockPortraits.h"
#include "services/playerinfo/AvatarCache.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "support/TempFolder.h"

namespace {

using Server::PortraitGender;
using Server::PortraitLook;
using Server::PortraitPainter;
using Server::StockPortraits;

// Three bytes per pixel, so rgb holds width * height * 3 of them: 49,152 for a portrait of 128 by
// 128.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// The decoded JPEG, or an empty picture when it does not decode.
Picture Decode(const std::string& jpeg) {
    Picture picture;
    int channels = 0;
    // The final 3 makes the decoder deliver RGB whatever the file holds; `channels` receives the
    // file's own count and is not needed further.
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(jpeg.data()), int(jpeg.size()),
                                                  &picture.width, &picture.height, &channels, 3);
    if (!pixels) return {};
    // The pixels belong to the decoder, so they are copied before being freed.
    picture.rgb.assign(pixels, pixels + size_t(picture.width) * size_t(picture.height) * 3);
    stbi_image_free(pixels);
    return picture;
}

// The share of pixels whose colour differs clearly (beyond JPEG's noise).
double ShareDiffering(const Picture& a, const Picture& b) {
    // Compares pixel by pixel, taking the largest difference among the three channels: (10, 30, 5)
    // counts as differing, (24, 24, 24) does not. Both pictures must have the same size, as b is
    // read at a's positions; callers check that first.
    size_t differing = 0;
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c])));
        if (largest > 24) ++differing;
    }
    // An empty picture gives 0 instead of a division by zero.
    return a.rgb.empty() ? 0 : double(differing) / double(a.rgb.size() / 3);
}

TEST(StockPortraits, EveryAddressOfAPoolIsAJpegOf128Pixels) {
    StockPortraits portraits;
    // Takes the first and last numbers of the pools, 1 to 695 and 1 to 896, with and without
    // leading zeros, and with different path parts before /avatars.
    for (const char* path : {"/static/avatars/male/0001.jpg", "/static/avatars/male/0695.jpg", "/avatars/female/0001.jpg",
                             "/avatars/female/896.jpg", "/cdn/v-2/static_1/avatars/male/12.jpg"}) {
        ASSERT_TRUE(portraits.Serves(path)) << path;
        const Server::Reply reply = portraits.Get(path);
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.contentType, "image/jpeg") << path;
        const Picture picture = Decode(reply.body);
        EXPECT_EQ(picture.width, 128) << path;
        EXPECT_EQ(picture.height, 128) << path;
    }
}

TEST(StockPortraits, AnythingButAPictureOfAPoolIsNotFound) {
    StockPortraits portraits;
    // 4294967297 is 2^32 + 1, which would turn into picture 1 if it were cut to 32 bits. Strings
    // with a zero byte inside are built with a length, because construction from a plain literal
    // stops at the first zero.
    const std::vector<std::string> paths{
        // out of the pools' ranges
        "/static/avatars/male/0000.jpg", "/static/avatars/male/0696.jpg", "/static/avatars/female/0897.jpg",
        "/static/avatars/male/999999.jpg", "/static/avatars/male/0000001.jpg", "/static/avatars/male/4294967297.jpg",
        // not digits, not the picture's form
        "/static/avatars/male/0012a", "/static/avatars/male/0012a.jpg", "/static/avatars/male/-1.jpg",
        "/static/avatars/male/+12.jpg", "/static/avatars/male/ 12.jpg", "/static/avatars/male/.jpg",
        "/static/avatars/male/12.png", "/static/avatars/male/12.jpg/", "/static/avatars/male/12.JPG",
        "/static/avatars/male/12.jpg.jpg", std::string("/static/avatars/male/12\0.jpg", 27),
        std::string("/static/avatars/male/12.jpg\0", 28),
        // not a pool
        "/static/avatars/other/12.jpg", "/static/avatars/Male/12.jpg", "/static/avatars//12.jpg",
        "/static/avatar/male/12.jpg", "/static/avatars/male", "/avatars/male/", "avatars/male/12.jpg", "",
        // traversal, decoded or not
        "/static/../avatars/male/0001.jpg", "/static/avatars/male/../male/0001.jpg", "/static/avatars/../avatars/male/1.jpg",
        "/static/%2e%2e/avatars/male/0001.jpg", "/static/avatars/male/%2e%2e/0001.jpg", "/static/avatars/male/..%2f0001.jpg",
        "/static/./avatars/male/0001.jpg", "//avatars/male/0001.jpg", "/static//avatars/male/0001.jpg",
        "/static\\..\\avatars/male/0001.jpg", "/static/avatars/male/0001.jpg?x=../../etc/passwd",
        // longer than any address
        std::string(300, 'a').insert(0, "/") + "/avatars/male/0001.jpg"};
    for (const std::string& path : paths) {
        EXPECT_FALSE(portraits.Serves(path)) << path;
        EXPECT_EQ(portraits.Get(path).status, 404) << path;
    }
    // A refused address must leave nothing in the cache, or requests for made-up addresses would
    // push out real pictures.
    EXPECT_EQ(portraits.keptCount(), 0u);
}

TEST(StockPortraits, ThePictureFollowsFromTheAddressAlone) {
    StockPortraits portraits;
    const std::string first = portraits.Get("/static/avatars/female/0042.jpg").body;
    EXPECT_EQ(portraits.Get("/static/avatars/female/0042.jpg").body, first) << "kept";
    // "42" and "0042" have to lead to one picture, so it depends on the number and not on its
    // spelling.
    EXPECT_EQ(portraits.Get("/avatars/female/42.jpg").body, first) << "the same number, written otherwise";
    // A new instance has nothing kept, so equal bytes prove that drawing and encoding give the
    // same result each time.
    EXPECT_EQ(StockPortraits().Get("/static/avatars/female/0042.jpg").body, first) << "drawn anew, the same bytes";

    // Other numbers and the other gender are other pictures.
    const Picture picture = Decode(first);
    for (const char* other : {"/static/avatars/female/0043.jpg", "/static/avatars/female/0041.jpg",
                              "/static/avatars/female/0500.jpg", "/static/avatars/male/0042.jpg"}) {
        const Picture otherPicture = Decode(portraits.Get(other).body);
        // Has to stop the test on a mismatch, since ShareDiffering indexes both pictures by the
        // size of the first.
        ASSERT_EQ(otherPicture.rgb.size(), picture.rgb.size()) << other;
        // More than a tenth of the 16,384 pixels, that is at least 1,639, must differ clearly,
        // even between neighbouring numbers.
        EXPECT_GT(ShareDiffering(picture, otherPicture), 0.1) << other;
    }
}

TEST(StockPortraits, KeepsAtMostItsBoundAndDrawsADroppedOneAlike) {
    // The last argument is how many pictures are kept. Five different ones pass through three
    // places, so two have been dropped by the first count.
    StockPortraits portraits(695, 896, 3);
    const std::string first = portraits.Get("/avatars/male/1.jpg").body;
    for (int n = 2; n <= 5; ++n) portraits.Get("/avatars/male/" + std::to_string(n) + ".jpg");
    EXPECT_EQ(portraits.keptCount(), 3u);
    // Whether number 1 was still kept or had to be drawn again, the bytes must be the same.
    EXPECT_EQ(portraits.Get("/avatars/male/1.jpg").body, first);
    EXPECT_EQ(portraits.keptCount(), 3u);
}

TEST(StockPortraits, ManyRequestsAtOnceGetTheSamePictures) {
    // Eight pictures compete for four places, so the threads keep causing drops and new drawings
    // while others read.
    StockPortraits portraits(695, 896, 4);
    std::vector<std::string> expected;
    // Each expected picture comes from an instance of its own, untouched by the shared cache under
    // test.
    for (int n = 1; n <= 8; ++n) expected.push_back(StockPortraits().Get("/avatars/female/" + std::to_string(n) + ".jpg").body);
    // Sized before the threads start, and each thread appends only to its own element, so the
    // results need no lock.
    std::vector<std::vector<std::string>> got(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&portraits, &got, t] {
            for (int round = 0; round < 3; ++round)
                for (int n = 1; n <= 8; ++n) got[size_t(t)].push_back(portraits.Get("/avatars/female/" + std::to_string(n) + ".jpg").body);
        });
    }
    for (auto& thread : threads) thread.join();
    // Each thread asked for pictures 1 to 8 three times in order, so result i belongs to
    // expected[i % 8]: result 9 is picture 2, from the second round.
    for (const auto& bodies : got)
        for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(bodies[i], expected[i % 8]);
    EXPECT_LE(portraits.keptCount(), 4u);
}

// The portraits vary: across a pool every skin tone, hair colour and hair style of
// its gender shows, and each extra is worn by some but not most.
TEST(PortraitPainter, APoolShowsEveryLook) {
    for (const auto& [gender, pictures] : {std::pair{PortraitGender::male, 695}, std::pair{PortraitGender::female, 896}}) {
        std::set<int> skins, hairColours, backdrops, shirts, styles;
        int glasses = 0, beards = 0, earrings = 0;
        for (int n = 1; n <= pictures; ++n) {
            // Asks for the look only and draws nothing, which makes it cheap to go through a whole
            // pool.
            const PortraitLook look = PortraitPainter::LookOf(gender, n);
            skins.insert(look.skin);
            hairColours.insert(look.hairColour);
            backdrops.insert(look.backdrop);
            shirts.insert(look.shirt);
            styles.insert(int(look.hair));
            // The flags add 0 or 1, so these end as the number of wearers.
            glasses += look.glasses;
            beards += look.beard;
            earrings += look.earrings;
            // For the last picture this asks one number past the pool, 696 or 897. LookOf has to
            // answer that too, although no such address is served.
            EXPECT_NE(look.backdrop, PortraitPainter::LookOf(gender, n + 1).backdrop) << "neighbours " << n;
        }
        // The sets drop duplicates, so a size equal to the painter's constant means that many
        // different values turned up.
        EXPECT_EQ(skins.size(), size_t(PortraitPainter::skinTones));
        EXPECT_EQ(hairColours.size(), size_t(PortraitPainter::hairColours));
        EXPECT_EQ(backdrops.size(), size_t(PortraitPainter::backdrops));
        EXPECT_EQ(shirts.size(), size_t(PortraitPainter::shirts));
        EXPECT_EQ(styles.size(), gender == PortraitGender::male ? 7u : 8u);
        // Integer division sets the limits: of 695 men 58 to 230 may wear glasses, of 896 women 75
        // to 297.
        EXPECT_GT(glasses, pictures / 12);
        EXPECT_LT(glasses, pictures / 3);
        if (gender == PortraitGender::male) {
            EXPECT_GT(beards, pictures / 12);
            EXPECT_LT(beards, pictures / 3);
            EXPECT_EQ(earrings, 0);
        } else {
            EXPECT_EQ(beards, 0);
            // At least 150 of the 896; earrings have no upper limit here.
            EXPECT_GT(earrings, pictures / 6);
        }
    }
}

// A view of the game that keeps the bytes it was given.
struct KeptView : Core::AppModule::PlayerInfos::AvatarView {
    // Holds what was shown last; Clear empties it, so bytes found after a load were shown since
    // the last Clear.
    std::vector<uint8_t> bytes;
    bool loading = false;
    // Ignored on purpose: a picture shown from the game's resources leaves the bytes alone and
    // cannot be mistaken for the download.
    void ShowResource(const std::string&) override {}
    void ShowBytes(const std::vector<uint8_t>& shown) override { bytes = shown; }
    void Clear() override { bytes.clear(); }
    void SetLoading(bool value) override { loading = value; }
};

// A generated competitor's picture, as the game's loader downloads it from the server.
TEST(StockPortraitsServer, TheGamesLoaderShowsACompetitorsPortrait) {
    using namespace Core::AppModule::PlayerInfos;
    // Declared first and so destroyed last, after the store whose file lies in it.
    TestSupport::TempFolder folder;
    Model::GameData::TableSource::SetReader(
        Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
    // The tables, their reader, the frame loop and the service settings belong to the whole
    // process, which is why the end of the test resets each of them. The reader has to be in place
    // before the tables are set up.
    Model::GameData::DesignTables::Init();
    Platform::FrameLoop::Reset();

    Server::PlayerStore store((folder.Path() / "players.db").string());
    Server::GameServer game(store);
    Server::HttpListener http(game);
    StockPortraits portraits;
    // The first function decides whether a path is a portrait, the second answers it. Both hold
    // `portraits` by reference and run while the server does, so it must live until the serving
    // thread is joined.
    http.ServeGet([&portraits](const std::string& path) { return portraits.Serves(path); },
                  [&portraits](const std::string& path) { return portraits.Get(path); });
    // Port 0 lets the system choose a free one, so parallel runs do not collide; Bind returns the
    // port chosen.
    const int port = http.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    // Run does not return until the server is stopped, so it gets a thread of its own. The loop
    // after it waits until requests can be accepted.
    std::thread serving([&http] { http.Run(); });
    while (!http.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Core::ServiceSettings settings = Core::ServiceSettings::Current();
    // Possible only now that the port is known. The other settings are kept as they were.
    settings.staticContentHost = "http://127.0.0.1:" + std::to_string(port) + "/static";
    Core::ServiceSettings::Set(settings);
    {
        // This inner scope ends the app, the manager, the cache and the HTTP client while the
        // server still runs and before the global state is reset.
        auto app = std::make_shared<Core::App>();
        app->playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("me-1"));
        PlayerInfoManager manager(app, [] { return false; });
        const PlayerInfo competitor = manager.GetFakeCompetitor("player-42");
        AvatarCache cache(100);
        auto view = std::make_shared<KeptView>();
        auto load = cache.LoadAvatarTo(view, competitor.avatar);
        // The reply comes on a worker thread: frames in real time until it is in.
        Platform::HeadlessPump pump(0.1f);
        // At most 500 turns of 10 ms, about five seconds; after that the assertion below fails and
        // the test does not hang.
        for (int i = 0; i < 500 && !load.IsCompleted(); ++i) {
            pump.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(load.IsCompleted());
        EXPECT_FALSE(view->loading);
        // Checked on the bytes the view received, so the loader must have passed on a complete
        // picture.
        EXPECT_EQ(AvatarCache::PictureSize(view->bytes), (std::pair<int32_t, int32_t>{128, 128}));
        // The download must match byte for byte what the same object gives when asked directly, so
        // nothing on the way may encode the picture again.
        EXPECT_EQ(std::string(view->bytes.begin(), view->bytes.end()),
                  portraits.Get("/static/avatars/female/0829.jpg").body)
            << "player-42 is female picture 829";

        // Over HTTP a traversal is not found either, and the picture says what it is.
        httplib::Client client("127.0.0.1", port);
        const auto picture = client.Get("/static/avatars/female/0829.jpg");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200);
        EXPECT_EQ(picture->get_header_value("Content-Type"), "image/jpeg");
        // %2e%2e is ".." in percent-encoding. Both spellings are tried, because the server may see
        // the path decoded.
        for (const char* path : {"/static/avatars/female/%2e%2e/0829.jpg", "/static/avatars/female/0829a.jpg",
                                 "/static/avatars/female/../female/0829.jpg"}) {
            const auto refused = client.Get(path);
            // The result is empty when no reply came at all, so this has to hold before the status
            // is read.
            ASSERT_TRUE(refused) << path;
            EXPECT_EQ(refused->status, 404) << path;
        }
    }
    // Stopping makes Run return, so the join can finish; the server, the portraits and the store
    // are destroyed only after that.
    http.Stop();
    serving.join();
    Core::ServiceSettings::Reset();
    Platform::FrameLoop::Reset();
    Model::GameData::DesignTables::Reset();
    Model::GameData::TableSource::ResetReader();
}

}  // namespace
