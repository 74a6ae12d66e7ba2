/*
 * Checks that a LogCapture keeps lines written while it exists, and that a listener may remove
 * itself during its own call.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"

using Platform::LogCapture;
using Platform::LogLevel;

TEST(EngineLog, CaptureSeesTaggedLinesWithTheirLevels) {
    LogCapture capture;
    Platform::LogWrite(LogLevel::warning, "FileUtils", "IOError");
    Platform::LogWrite(LogLevel::info, "", "plain");
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].Line(), "FileUtils: IOError");
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::warning);
    EXPECT_EQ(capture.Lines(LogLevel::info), std::vector<std::string>{"plain"});
}

TEST(EngineLog, ListenerRemovedDuringDeliveryDoesNotBreakIt) {
    int calls = 0;
    int id = 0;
    // The lambda holds id by reference because AddLogListener assigns it only after the lambda is
    // made; a copy would still be 0.
    id = Platform::AddLogListener([&](const Platform::LogEntry&) { ++calls; Platform::RemoveLogListener(id); });
    Platform::LogWrite(LogLevel::info, "t", "one");
    Platform::LogWrite(LogLevel::info, "t", "two");
    EXPECT_EQ(calls, 1);
}
