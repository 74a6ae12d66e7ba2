/*
 * Checks the HTTP client's retries, kinds of failure, simulated errors, log lines and cached
 * downloads against a scripted server. Replies are pushed before the request that takes them, and
 * a request without a pushed reply gets {}. The calls return tasks that finish only while frames
 * run, so Await pumps frames for a result and Failure pumps them for an exception. The fixture's
 * client tries three times; tests that script a single failure set attempts to 1. A LogCapture has
 * to exist before the request whose lines are searched.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "SyncFixture.h"
#include "TestServers.h"
#include "platform/Log.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/NetworkErrors.h"

namespace SyncTests {
namespace {

using Core::Managers::Network::HttpClient;
using Core::Managers::Network::HttpException;
using Core::Managers::Network::IsNetworkException;
using Core::Managers::Network::NetworkException;

class HttpClientTest : public SyncTest {
protected:
    // Hands the exception over as a pointer, so a test can classify it with IsNetworkException or
    // rethrow it to catch one type and read its fields.
    std::exception_ptr Failure(::Platform::Task<std::string> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.Error();
    }
};

TEST_F(HttpClientTest, TwoBusyRepliesThenSuccessAreThreeTriesWithThreeRequestIds) {
    ScriptedServer server;
    server.Push(503);
    server.Push(503);
    server.Push(200, R"({"ok":true})");
    ::Platform::LogCapture capture;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Await(http->GetText(server.url() + "/a", true)), R"({"ok":true})");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(950));  // two waits of 0.5 s
    EXPECT_EQ(server.Seen().size(), 3u);
    // A set drops duplicates, so a retry that used its predecessor's id again would leave fewer
    // than three.
    std::set<std::string> ids;
    const std::regex line(R"(\[req\] requestId: (\d+) GET )");
    for (const auto& entry : capture.Entries()) {
        std::smatch match;
        if (std::regex_search(entry.message, match, line)) ids.insert(match[1]);
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(HttpClientTest, FailuresEndWithTheirExceptionKindOnceTheTriesAreUsedUp) {
    ScriptedServer server;
    // One reply for each of the three tries: a 400 is tried again just as a 503 is.
    for (int i = 0; i < 3; ++i) server.Push(400, R"({"error":"bad"})");
    ::Platform::LogCapture capture;
    auto error = Failure(http->PostString(server.url() + "/p", R"({"auth":{"secret":"s3cr3t"},"x":1})", true));
    try {
        std::rethrow_exception(error);
    } catch (const HttpException& e) {
        EXPECT_EQ(e.responseCode, 400);
        EXPECT_FALSE(IsNetworkException(&e));
    }
    int warnings = 0;
    for (const auto& entry : capture.Entries())
        if (entry.message.find("Server responded with 400 Bad Request") != std::string::npos) ++warnings;
    // Each try logs its own warning. The scripted server sends another reason phrase, so the words
    // Bad Request come from the client.
    EXPECT_EQ(warnings, 3);
    EXPECT_FALSE(capture.Contains("s3cr3t"));

    // Nobody listens: no reply, a NetworkException.
    const RefusingPort refusing;
    // One try is enough for a refused connection and saves the waits between tries.
    http->attempts = 1;
    error = Failure(http->GetText(refusing.url() + "/", false));
    EXPECT_TRUE(IsNetworkException(error));
    try {
        std::rethrow_exception(error);
    } catch (const NetworkException& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot connect to destination host"), std::string::npos);
    }
}

TEST_F(HttpClientTest, TheSimulationFailsTheFirstRequestsToEachAddressWithoutSendingThem) {
    // The temporary stream closes at the end of this statement, so the number is on disk before
    // the new client is made.
    std::ofstream(folder / "simulate-network-errors") << "2";
    MakeClient();
    ASSERT_EQ(http->GetSimulateNetworkErrors(), 2);
    ScriptedServer server;
    const std::string a = server.url() + "/a";
    // The client may try three times, yet this call fails: a simulated error ends the call. Were
    // it just one failed try, the first call would use up both errors and succeed at its third.
    EXPECT_TRUE(IsNetworkException(Failure(http->GetText(a, true))));
    EXPECT_TRUE(IsNetworkException(Failure(http->GetText(a, true))));
    EXPECT_EQ(server.Seen().size(), 0u);
    EXPECT_EQ(Await(http->GetText(a, true)), "{}");
    // Each address has its own count; the query is part of the address.
    const std::string b = server.url() + "/a?x=1";
    EXPECT_TRUE(IsNetworkException(Failure(http->GetText(b, true))));
    EXPECT_TRUE(IsNetworkException(Failure(http->GetText(b, true))));
    EXPECT_EQ(Await(http->GetText(b, true)), "{}");
    // Six calls were made and four failed by simulation, so only the last call to each address
    // reached the server.
    EXPECT_EQ(server.Seen().size(), 2u);

    // Zero switches the simulation off and also removes its file, so a later run does not start
    // with it.
    http->SimulateNetworkErrors(0);
    EXPECT_FALSE(std::filesystem::exists(folder / "simulate-network-errors"));
    // The counts outlive the switch: /a already stands at two failures, so a limit of two leaves
    // it none.
    http->SimulateNetworkErrors(2);
    EXPECT_EQ(Await(http->GetText(a, true)), "{}") << "an address that had its failures has no more";
}

TEST_F(HttpClientTest, IsNetworkExceptionTellsTransportFailuresFromServerAnswers) {
    const HttpException noStatus("GET", "http://h/", 0, "");
    const HttpException notFound("GET", "http://h/", 404, "HTTP/1.1 404 Not Found");
    // A reply with a status is normally a server's answer, as the 404 shows; this timeout counts
    // as a transport failure although its status is 504.
    const HttpException timeoutText("GET", "http://h/", 504, "Request timeout");
    const NetworkException network("GET", "http://h/", "Failed to receive data", "");
    const std::runtime_error other("x");
    EXPECT_TRUE(IsNetworkException(&noStatus));
    EXPECT_FALSE(IsNetworkException(&notFound));
    EXPECT_TRUE(IsNetworkException(&timeoutText));
    EXPECT_TRUE(IsNetworkException(&network));
    EXPECT_FALSE(IsNetworkException(&other));
    // Null is accepted and answers false. The cast names the overload, as the function also takes
    // an exception_ptr.
    EXPECT_FALSE(IsNetworkException(static_cast<const std::exception*>(nullptr)));
}

TEST_F(HttpClientTest, LogLinesNeverHoldQueriesCredentialsIdsOrThePlayerRecord) {
    ScriptedServer server;
    server.Push(400, "{}");
    http->attempts = 1;
    ::Platform::LogCapture capture;
    // The player id appears twice, once as a plain member and once inside the record, which is
    // itself JSON in a string. Redaction by member name alone would miss the second if the record
    // were logged.
    const std::string body =
        R"({"auth":{"mobAuth":{"playerId":{"data":"id-123","signature":"1ab"}},"secret":"s3cr3t"},)"
        R"("accessToken":"tok","data":{"data":"{\"userId\":\"id-123\"}","signature":"1cd"},)"
        R"("deviceId":"dev-42","tracking":{"advertisingId":"ad-77","AdvertiserID":"ad-78"},"clientVersion":"1.2"})";
    auto error = Failure(http->PostString(server.url() + "/p?token=abc&version=2", body, true));
    // Logs the same failure once more while the capture is still open, so the search covers these
    // lines too.
    HttpClient::LogError(error, "Can't sync to server");
    // The quote after tok ties the search to the end of the token's value, so a harmless word such
    // as token does not match.
    for (const char* text : {"s3cr3t", "token=abc", "tok\"", "id-123", "version=2", "dev-42", "ad-77", "ad-78"})
        EXPECT_FALSE(capture.Contains(text)) << text;
    EXPECT_TRUE(capture.Contains("\"clientVersion\":\"1.2\"")) << "what names nobody is still logged";
    EXPECT_TRUE(capture.Contains("/p?[redacted]"));
}

TEST_F(HttpClientTest, GetAndSaveJsonKeepsTheCacheWhenTheReplyIsBadOrTheWriteFails) {
    ScriptedServer server;
    const std::string cache = (folder / "cache.json").string();
    std::ofstream(cache) << R"({"good":1})";
    // The status is 200, so the transfer itself succeeds and only the parsing can fail. The old
    // cache has to survive that, which means parsing comes before the file is replaced.
    server.Push(200, "not json");
    auto bad = Core::Managers::Network::GetAndSaveJson<nlohmann::json>(*http, server.url() + "/c", cache, false);
    EXPECT_TRUE(PumpUntil([&] { return bad.IsCompleted(); }));
    EXPECT_TRUE(bad.IsFaulted());
    std::ifstream in(cache);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"good":1})");

    server.Push(200, "{}");
    auto unwritable = http->GetAndSave(server.url() + "/d", (folder / "no-such-dir" / "x" / "f").string(), false);
    std::filesystem::create_directories(folder / "no-such-dir");
    // With a plain file named x, nothing can be created beneath it. Unlike withdrawn permissions,
    // this stops even a user with full rights.
    std::ofstream(folder / "no-such-dir" / "x") << "a file where a folder should be";
    EXPECT_TRUE(PumpUntil([&] { return unwritable.IsCompleted(); }));
    EXPECT_TRUE(unwritable.IsFaulted()) << "a failed write is reported";
    (void)unwritable.Error();
}

}  // namespace
}  // namespace SyncTests
