// Changes handed in together share one commit, and each keeps its own result: one
// that fails leaves nothing and fails alone, a commit that fails acknowledges none
// of its changes, and a server killed while it answers uploads has stored every
// upload it answered.
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "TestServers.h"
#include "server/GroupCommit.h"
#include "server/Sqlite.h"

namespace ServerTests {
namespace {

using Server::Sqlite::Statement;

class GroupCommitTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        db = Server::Sqlite::Open((folder / "group.db").string(), true, 5000);
        Server::Sqlite::Exec(db, "PRAGMA foreign_keys=ON", "test");
        Server::Sqlite::CreateSchema(db,
                                     {"CREATE TABLE rows (k INTEGER PRIMARY KEY, v TEXT NOT NULL)",
                                      "CREATE TABLE links (k INTEGER REFERENCES rows(k) DEFERRABLE INITIALLY DEFERRED)"},
                                     "test");
        Server::Sqlite::Exec(db, "PRAGMA synchronous=FULL", "test");
        commits = std::make_unique<Server::GroupCommit>(db, "test store");
    }
    void TearDown() override {
        commits.reset();
        sqlite3_close(db);
        ServerTest::TearDown();
    }

    void Insert(int k, const char* v) {
        Statement s(db, "INSERT INTO rows (k, v) VALUES (?, ?)");
        s.Bind(1, int64_t{k});
        if (v) s.Bind(2, std::string(v));
        else s.BindNull(2);
        s.Step();
    }
    std::set<int> StoredRows() {
        std::set<int> rows;
        Statement s(db, "SELECT k FROM rows");
        while (s.Step()) rows.insert(int(s.Int(0)));
        return rows;
    }

    // Runs `first` alone (it holds the committing thread until the others have
    // been handed in), then the changes of `changes` from a thread each, which all
    // meet in the next commit; each result is the error's text, or "" when stored.
    std::vector<std::string> RunTogether(const std::function<void()>& first,
                                         const std::vector<std::function<void()>>& changes) {
        std::atomic<bool> holding{false}, release{false};
        std::thread holder([&] {
            commits->Run([&] {
                first();
                holding = true;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
        });
        while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<std::string> results(changes.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < changes.size(); ++i) {
            threads.emplace_back([&, i] {
                try {
                    commits->Run(changes[i]);
                } catch (const std::exception& e) {
                    results[i] = e.what();
                    if (results[i].empty()) results[i] = "?";
                }
            });
        }
        // Every change handed in before the first lets the committing thread go, however
        // slowly a loaded machine starts their threads.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (commits->waiting() < changes.size() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(commits->waiting(), changes.size());
        release = true;
        holder.join();
        for (auto& thread : threads) thread.join();
        return results;
    }

    sqlite3* db = nullptr;
    std::unique_ptr<Server::GroupCommit> commits;
};

TEST_F(GroupCommitTest, AFailedChangeLeavesNothingAndFailsAloneInItsGroup) {
    enum Kind { stores, throws, breaksAConstraint };
    std::vector<std::function<void()>> changes;
    std::vector<Kind> kinds;
    std::mutex groupsMutex;
    std::map<int, uint64_t> groupOf;  // the commits before the one each change ran in
    for (int k = 1; k <= 40; ++k) {
        const Kind kind = k % 5 == 0 ? throws : k % 5 == 1 ? breaksAConstraint : stores;
        kinds.push_back(kind);
        changes.push_back([&, k, kind] {
            {
                std::lock_guard lock(groupsMutex);
                groupOf[k] = commits->commits();
            }
            Insert(k, kind == breaksAConstraint ? nullptr : "value");
            if (kind == throws) throw std::runtime_error("refused " + std::to_string(k));
        });
    }
    const auto results = RunTogether([&] { Insert(0, "first"); }, changes);

    std::set<int> expected{0};
    for (int k = 1; k <= 40; ++k) {
        SCOPED_TRACE(k);
        const std::string& result = results[size_t(k - 1)];
        switch (kinds[size_t(k - 1)]) {
            case stores:
                EXPECT_EQ(result, "");
                expected.insert(k);
                break;
            case throws: EXPECT_EQ(result, "refused " + std::to_string(k)); break;
            case breaksAConstraint: EXPECT_NE(result.find("NOT NULL"), std::string::npos) << result; break;
        }
    }
    EXPECT_EQ(StoredRows(), expected) << "the stored changes, and nothing of the failed ones";
    // Each failed change ran in a transaction whose other changes were committed.
    std::map<uint64_t, int> storedIn;
    for (int k : expected)
        if (k > 0) ++storedIn[groupOf[k]];
    for (int k = 1; k <= 40; ++k) {
        if (kinds[size_t(k - 1)] != stores) {
            EXPECT_GT(storedIn[groupOf[k]], 0) << k;
        }
    }
    // All 40 were handed in while the first held the committing thread: they share
    // its next commit.
    EXPECT_EQ(commits->commits(), 2u);
}

TEST_F(GroupCommitTest, ACommitThatFailsAcknowledgesNoneOfItsChangesAndTheNextOneCommits) {
    std::vector<std::function<void()>> changes;
    for (int k = 1; k <= 10; ++k) changes.push_back([this, k] { Insert(k, "value"); });
    // A link to a row that is not there fails only when its transaction commits.
    changes.push_back([this] { Server::Sqlite::Exec(db, "INSERT INTO links (k) VALUES (99)", "test"); });
    const auto results = RunTogether([] {}, changes);
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(results[i].find("FOREIGN KEY"), std::string::npos) << results[i];
    }
    EXPECT_TRUE(StoredRows().empty());
    commits->Run([this] { Insert(11, "value"); });
    EXPECT_EQ(StoredRows(), std::set<int>{11});
}

// hotel-server is killed while 16 players upload one record after the other as
// fast as it answers: the store holds, for each, at least the last record answered.
TEST_F(GroupCommitTest, AServerKilledWhileItAnswersUploadsKeepsEveryUploadItAnswered) {
    SyncTests::ServerProcess server;
    const std::string dbPath = (folder / "program.db").string();
    server.Start(dbPath);
    constexpr int players = 16;
    std::vector<int> answered(players, 0);
    std::atomic<int> answers{0}, ended{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < players; ++p) {
        threads.emplace_back([&, p] {
            struct End {
                std::atomic<int>& ended;
                ~End() { ++ended; }
            } end{ended};
            const std::string id = "killed-" + std::to_string(p);
            httplib::Client client("127.0.0.1", server.port());
            const auto created = client.Post(SyncPaths::get, GetBody(id), "application/json");
            if (!created || created->status != 200) return;
            const std::string secret = ParseJson<GetResp>(created->body).secret.value_or("");
            for (int level = 1;; ++level) {
                const auto reply = client.Post(SyncPaths::update, UpdateBody(id, secret, Record(id, level)), "application/json");
                if (!reply || reply->status != 200) return;
                answered[size_t(p)] = level;
                ++answers;
            }
        });
    }
    while (answers < 400 && ended < players) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ended, 0) << "every player uploads until the server dies";
    server.Kill();
    for (auto& thread : threads) thread.join();

    Server::PlayerStore reopened(dbPath);
    for (int p = 0; p < players; ++p) {
        SCOPED_TRACE(p);
        const auto player = reopened.Find("killed-" + std::to_string(p));
        ASSERT_TRUE(player && player->record);
        const int stored = HotelLevel(*player->record);
        // The upload on its way when the server died may have been stored unanswered.
        EXPECT_GE(stored, answered[size_t(p)]);
        EXPECT_LE(stored, answered[size_t(p)] + 1);
        EXPECT_EQ(player->version, stored);
    }
}

}  // namespace
}  // namespace ServerTests
