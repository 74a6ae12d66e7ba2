#include <gtest/gtest.h>

#include "foundation/core/ServerTime.h"
#include "platform/time/Clock.h"

using Core::Utils::DateTimeOffset;
using Core::Utils::ServerTime;

class ServerTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Clock::SetUtcNow([this] { return deviceMillis; });
        Platform::Clock::SetLocalOffset([](int64_t) { return 120; });
        ServerTime::RunOnStart();
    }
    void TearDown() override {
        Platform::Clock::Reset();
        ServerTime::RunOnStart();
    }

    int64_t deviceMillis = 1'700'000'000'000;
};

TEST_F(ServerTimeTest, FollowsTheLastServerAnswer) {
    EXPECT_EQ(ServerTime::GetOffset(), 0);
    EXPECT_EQ(ServerTime::GetTimeUnixMillis(), deviceMillis);

    ServerTime::SetTime(deviceMillis + 90'000);
    EXPECT_EQ(ServerTime::GetOffset(), 90'000);
    deviceMillis += 500;
    EXPECT_EQ(ServerTime::GetTimeUnixMillis(), deviceMillis + 90'000);
    EXPECT_EQ(ServerTime::GetTimeUnixSeconds(), (deviceMillis + 90'000) / 1000);

    int64_t server = 0, local = 0, offset = 0;
    ServerTime::GetTimeUnixMillis(server, local, offset);
    EXPECT_EQ(local, deviceMillis);
    EXPECT_EQ(server, deviceMillis + 90'000);
    EXPECT_EQ(offset, 90'000);

    ServerTime::SetTime(deviceMillis - 1000);
    EXPECT_EQ(ServerTime::GetOffset(), -1000) << "a server behind the device gives a negative offset";
    ServerTime::RunOnStart();
    EXPECT_EQ(ServerTime::GetTimeUnixMillis(), deviceMillis);
}

TEST_F(ServerTimeTest, SecondsAreTruncated) {
    const std::pair<int64_t, int64_t> cases[] = {{1'999, 1}, {1'000, 1}, {999, 0}, {0, 0}, {-1'999, -1}};
    for (const auto& [millis, seconds] : cases) {
        deviceMillis = millis;
        EXPECT_EQ(ServerTime::GetTimeUnixSeconds(), seconds) << millis;
    }
}

TEST_F(ServerTimeTest, DateTimesOnTheServerAndTheDeviceClock) {
    ServerTime::SetTime(deviceMillis + 60'000);
    const DateTimeOffset utcNow = ServerTime::GetUtcNow();
    EXPECT_EQ(utcNow, (DateTimeOffset{deviceMillis + 60'000, 0}));

    const DateTimeOffset local = ServerTime::GetLocaltime(utcNow);
    EXPECT_EQ(local.unixMillis, deviceMillis) << "the device's own instant";
    EXPECT_EQ(local.offsetMinutes, 120);
    EXPECT_EQ(local.WallClockMillis(), deviceMillis + 120 * 60'000);
}
