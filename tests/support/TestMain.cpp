#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"
#include "platform/files/WriteQueue.h"

namespace {

// Each test ends with the file writes it queued: their failures, unread, end with it.
class QueuedWritesEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        Platform::Files::WriteQueue::Shared().WaitAll();
        Platform::Files::WriteQueue::Shared().TakeFailures();
    }
};

}  // namespace

// The log stays off the console in tests unless HOTEL_TEST_LOG is set; tests that
// look at log lines use Platform::LogCapture.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("HOTEL_TEST_LOG")) Platform::SetConsoleLogEnabled(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new QueuedWritesEnd);
    return RUN_ALL_TESTS();
}
