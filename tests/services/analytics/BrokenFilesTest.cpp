// Files of the analytics folder that a crash, a full disk or a hand left broken:
// nested deeper than any batch, or holding numbers no field can take. The game
// starts over each, and the queue goes on from the files it can read.

#include <gmock/gmock.h>

#include "AnalyticsFixture.h"
#include "platform/Log.h"

namespace AnalyticsTests {
namespace {

using ::testing::ElementsAre;

std::string Nested(size_t levels) {
    std::string text;
    for (size_t i = 0; i < levels; ++i) text += R"({"a":)";
    return text;
}

using BrokenFilesTest = AnalyticsTest;

TEST_F(BrokenFilesTest, ABrokenBatchFileIsMovedAsideAndTheOthersAreSent) {
    const std::pair<const char*, std::string> broken[] = {
        {"2", R"({"batchId":2,"attempt":0,"events":[)" + Nested(100'000)},
        {"3", R"({"batchId":3,"attempt":0,"events":[)" + std::string(100'000, '[')},
        {"4", R"({"batchId":1e300,"attempt":0,"events":[{"uuid":"u"}]})"},
        {"6", R"({"batchId":6,"attempt":1e10,"events":[{"uuid":"u"}]})"},
    };
    WriteBatchFile(1, 3);
    std::filesystem::create_directories(StatFolder());
    for (const auto& [name, text] : broken) std::ofstream(StatFolder() + name) << text;
    WriteBatchFile(5, 2);
    ::Platform::LogCapture log;
    auto queue = Make();
    auto taken = queue->GetNextBatchesToSend();
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->size(), 2u);
    EXPECT_EQ((*taken)[0].fileName, "1");
    EXPECT_EQ((*taken)[1].fileName, "5");
    for (const auto& [name, text] : broken)
        EXPECT_TRUE(log.Contains("File " + StatFolder() + name + " is not a readable batch. Moving it aside.")) << name;
    EXPECT_THAT(Files(), ElementsAre("1", "2.unreadable", "3.unreadable", "4.unreadable", "5", "6.unreadable"));
}

TEST_F(BrokenFilesTest, ABrokenStateFileIsDroppedAndTheIdsComeFromTheBatchFiles) {
    const std::string states[] = {
        R"({"currentBatch":)" + Nested(100'000),
        R"({"lastBatchId":1e300,"lastEventId":4})",
        R"({"lastBatchId":2,"lastEventId":-1e300})",
        R"({"lastBatchId":2,"lastEventId":4.5})",
    };
    for (const std::string& state : states) {
        SCOPED_TRACE(state.substr(0, 40));
        std::filesystem::remove_all(StatFolder());
        WriteBatchFile(9, 1);
        std::ofstream(StatFolder() + "current") << state;
        ::Platform::LogCapture log;
        auto queue = Make();
        EXPECT_TRUE(log.Contains("Got exception deserializing current state from file: "));
        EXPECT_EQ(queue->lastBatchId(), 9);
    }
}

}  // namespace
}  // namespace AnalyticsTests
