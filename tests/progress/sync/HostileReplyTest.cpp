// Replies of a stand-in server that mean the client harm: sent a byte at a time,
// too long, cut, short of what the protocol requires, or carrying credentials
// and junk into the log.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "SyncFixture.h"
#include "TestServers.h"
#include "platform/Log.h"
#include "platform/http/WebRequest.h"
#include "progress/sync/LogRedaction.h"

namespace SyncTests {
namespace {

using Core::Managers::Network::LogRedaction;

class HostileReplyTest : public SyncTest {
protected:
    void SetUp() override {
        SyncTest::SetUp();
        service->Init(stand.url());
        // With one try, a single pushed reply decides the whole call. MakeClient builds a new
        // client, so a test that calls it has to set this again.
        http->attempts = 1;
    }

    // Looks for the word anywhere in a name, so a copy set aside under a longer name, such as
    // Player.json.unreadable-, counts as well.
    void ExpectNoPlayerFile() {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find("Player"), std::string::npos) << entry.path();
    }

    void ExpectNowhere(const ::Platform::LogCapture& capture, const std::string& message, const std::string& text) {
        EXPECT_EQ(message.find(text), std::string::npos) << message;
        for (const std::string& line : capture.Lines()) EXPECT_EQ(line.find(text), std::string::npos) << line;
    }

    ScriptedServer stand;
};

TEST_F(HostileReplyTest, AReplySentAByteAtATimeEndsAtTheTimeOut) {
    // The body is whole and well formed, so only its pace can make the load fail.
    stand.Push(ScriptStep{ScriptStep::dribble, 200, R"({"userId":"dribbled","time":1,"showFbConnect":true})", 200});
    auto load = manager->InitialLoadPlayer();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }, 8)) << "the load outlived its time-out";
    // The fixture's time-out is 2 s. A second try would take the load to at least 4 s, so the
    // bound of 3.5 s also shows that there was just one.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3500));
    const auto outcome = load.GetResult();
    ASSERT_TRUE(outcome.isLeft);
    EXPECT_TRUE(outcome.left.isNetworkError);
    EXPECT_NE(outcome.left.message.find("Request timeout"), std::string::npos) << outcome.left.message;
}

TEST_F(HostileReplyTest, AGetOrCreateReplyWithoutAUserIdFailsTheLoad) {
    // An id can be missing in four ways: absent, empty, JSON null, or the word null as text. One
    // manager takes all four, so a reply that wrongly set it up would show in the check of
    // initialized().
    for (const char* reply : {"{}", R"({"userId":""})", R"({"userId":null,"time":5})", R"({"userId":"null"})"}) {
        SCOPED_TRACE(reply);
        stand.Push(200, reply);
        const auto outcome = Load();
        EXPECT_TRUE(outcome.isLeft);
        EXPECT_FALSE(manager->initialized());
        // A file left by a failed load would be taken for a local player at the next start.
        ExpectNoPlayerFile();
    }
}

TEST_F(HostileReplyTest, ARepliesTextReachesNoErrorAndNoLogLine) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        const char* secret;
    };
    const Case cases[] = {
        {"a cut reply", 200, R"({"userId":"u1","secret":"S3CRET-cut","time":12)", "S3CRET-cut"},
        {"a reply of the wrong form", 200, R"({"userId":{"secret":"S3CRET-form"}})", "S3CRET-form"},
        {"an error status", 503, R"({"error":"busy","secret":"S3CRET-503"})", "S3CRET-503"},
        // An envelope beside a credential: the credential goes, whatever else is there.
        {"an envelope with a secret beside it", 200,
         R"({"userId":"u1","payload":{"data":"{}","signature":"x","secret":"S3CRET-env"},"time":1})", "S3CRET-env"},
        {"a reply too long", 200, R"({"userId":"u1","junk":")" + std::string(9 * 1024 * 1024, 'J') + R"("})", "JJJJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // State held in memory by one case must not reach the next. The new service has no address
        // yet, hence the Init after it.
        MakeClient();
        service->Init(stand.url());
        http->attempts = 1;
        stand.Push(c.status, c.body);
        ::Platform::LogCapture capture;
        const auto outcome = Load();
        // A case may also load without an error. The message is then empty and the checks on the
        // log lines alone count.
        const std::string message = outcome.isLeft ? outcome.left.message : "";
        ExpectNowhere(capture, message, c.secret);
        ExpectNowhere(capture, message, "Scripted");  // the stand-in's reason phrase
        // Bounds the whole line, prefix included, so the reply of 9 MiB cannot fill the log even
        // in a form the search for its text would miss.
        for (const std::string& line : capture.Lines()) EXPECT_LT(line.size(), 2 * LogRedaction::maxBodyChars);
    }
}

TEST_F(HostileReplyTest, UnknownMembersAreLoggedByNameAndSize) {
    stand.Push(200, R"({"userId":"u1","time":1,"junk":")" + std::string(5000, 'J') + R"(","extra":{"deep":[1,2,3]}})");
    ::Platform::LogCapture capture;
    const auto outcome = Load();
    ASSERT_FALSE(outcome.isLeft) << outcome.left.message;
    // The size is that of the member written as JSON: 5000 letters and two quotes make 5002. For
    // extra, {"deep":[1,2,3]} is 16 characters long.
    EXPECT_TRUE(capture.Contains(R"("junk":"[5002 bytes]")"));
    EXPECT_TRUE(capture.Contains(R"("extra":"[16 bytes]")"));
    EXPECT_TRUE(capture.Contains(R"("userId":"u1")")) << "the protocol's members are shown";
    EXPECT_FALSE(capture.Contains("JJJJ"));
}

// A program that ends while a request still waits for its reply ends at once.
TEST_F(HostileReplyTest, AnExitDoesNotWaitForARequestStillRunning) {
    stand.Push(ScriptStep{ScriptStep::hang, 0, "", 0});
    const auto started = std::chrono::steady_clock::now();
    // std::exit ends the whole process, so it runs in a child while the parent takes the time and
    // collects the status.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::Platform::WebRequestData request;
        request.url = stand.url() + "/slow";
        // Far above the 2 s allowed below, so an exit that waits for the request cannot pass by
        // way of the time-out.
        request.timeoutSeconds = 30;
        auto pending = ::Platform::WebRequest::Send(request);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // std::exit still runs the destructors of static objects, where a wait for the request
        // could hide. Status 3 tells the parent that the request had already ended and nothing was
        // tested.
        std::exit(pending.IsCompleted() ? 3 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit status has a meaning only if the child ended by itself, so WIFEXITED is asked
    // first; a child killed by a signal fails here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000)) << "the exit waited";
}

TEST(LogRedactionTest, BodiesKeepNoCredentialAtAnyLevelAndAddressesNoRawControlCharacter) {
    struct Case {
        std::string body;
        std::string shown;
    };
    // A credential loses name and value at any depth, while data and error keep their name and
    // show a size. The text {"a":1} counts 7 bytes, without its quotes or escapes. Text that is
    // not JSON is shown by size alone: eight characters and the control byte make 9.
    const Case cases[] = {
        {R"({"data":"{\"a\":1}","signature":"s","secret":"S"})", R"({"data":"[7 bytes]","signature":"s"})"},
        {R"({"player":[{"data":"x","signature":"s","authKey":"K","time":2}]})",
         R"({"player":[{"data":"[1 bytes]","signature":"s","time":2}]})"},
        {R"({"error":")" + std::string(300, 'e') + R"("})", R"({"error":"[300 bytes]"})"},
        {R"({"updatePopup":{"localizedText":{"en":"Update","ru":"Обновить"},"blockApp":true}})",
         R"({"updatePopup":{"localizedText":{"en":"Update","ru":"Обновить"},"blockApp":true}})"},
        {"no json \x01", "[9 bytes]"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogRedaction::Body(c.body), c.shown) << c.body;
    // The expected text is a raw string, so \r and \n are a backslash and a letter each: the
    // address cannot start a new log line.
    EXPECT_EQ(LogRedaction::Url("/a\r\nb?secret=1"), R"(/a\r\nb?[redacted])");
}

}  // namespace
}  // namespace SyncTests
