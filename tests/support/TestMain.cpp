#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"

// The log stays off the console in tests unless HOTEL_TEST_LOG is set; tests that
// look at log lines use Platform::LogCapture.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("HOTEL_TEST_LOG")) Platform::SetConsoleLogEnabled(false);
    return RUN_ALL_TESTS();
}
