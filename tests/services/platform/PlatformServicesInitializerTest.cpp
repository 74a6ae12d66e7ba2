// The platform services' start: actions wait for it in order, run at once after it,
// and never run when it fails.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "services/platform/PlatformServicesInitializer.h"

namespace {

using Core::Managers::PlatformServiceCore;
using Core::Managers::PlatformServicesInitializer;

// Checks the start of the platform services through a core whose Start stays suspended until a
// test completes its source with a result or an exception. Actions go in through WhenReady, frames
// are pumped to show that nothing runs early, and the outcome of the source then decides whether
// they run. The initializer's state is static, so the fixture resets it and the frame loop after
// each test.
class GatedCore final : public PlatformServiceCore {
public:
    Platform::CompletionSource<std::string> started;
    std::vector<std::string> environments;
    Platform::Task<std::string> Start(std::string environment) override {
        environments.push_back(environment);
        co_return co_await started.task();
    }
};

class PlatformServicesInitializerTest : public ::testing::Test {
protected:
    void TearDown() override {
        PlatformServicesInitializer::Reset();
        Platform::FrameLoop::Reset();
    }
    Platform::HeadlessPump pump;
};

TEST_F(PlatformServicesInitializerTest, ActionsWaitForTheStartInOrderAndRunAtOnceAfterIt) {
    auto core = std::make_shared<GatedCore>();
    PlatformServicesInitializer::SetCore(core);
    std::vector<int> ran;
    PlatformServicesInitializer::WhenReady([&] { ran.push_back(1); });
    PlatformServicesInitializer::WhenReady([&] { ran.push_back(2); });
    pump.Frames(2);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(core->environments, (std::vector<std::string>{"production"}));  // one object, one start
    // Completing the source resumes Start and runs the queued actions within this call. No frame
    // is pumped before the next check, so 1 and 2 must already be there.
    core->started.TrySetResult(std::string("Initialized"));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(PlatformServicesInitializer::initialized());
    PlatformServicesInitializer::WhenReady([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(PlatformServicesInitializerTest, AFailedStartRunsNothing) {
    auto core = std::make_shared<GatedCore>();
    PlatformServicesInitializer::SetCore(core);
    int ran = 0;
    PlatformServicesInitializer::WhenReady([&] { ++ran; });
    pump.Frames(1);
    core->started.TrySetException(std::make_exception_ptr(std::runtime_error("no service")));
    // One action was queued before the failure and this one comes after it. The two frames that
    // follow give a deferred run its chance, so a count of 0 covers both.
    PlatformServicesInitializer::WhenReady([&] { ++ran; });
    pump.Frames(2);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(PlatformServicesInitializer::initialized());
}

}  // namespace
