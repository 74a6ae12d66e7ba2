/*
 * Tests the logger, the requirement checks and the two-sided Either value. Log lines are read back
 * through a capture that has to exist before they are written, and failures are compared by error
 * type and message. The Either tests fix how the side that is held affects printing, mapping,
 * equality and hash.
 */
#include <gtest/gtest.h>

#include "foundation/core/Either.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/log/Requirements.h"
#include "platform/Log.h"

using namespace Core::Utils;

namespace Core::Utils { class DelayedActionExecutor {}; }

// The class declared above lies in Core::Utils, so the namespace must be gone from the facility.
TEST(Log, FacilityOfATypeIsItsShortName) {
    EXPECT_EQ(Log::create<Core::Utils::DelayedActionExecutor>()->Facility(), "DelayedActionExecutor");
}

TEST(Log, LinesCarryFacilityLevelAndException) {
    Platform::LogCapture capture;
    auto log = Log::create("Sync");
    log->info("hello");
    log->warn("careful", InvalidOperationError("boom"));
    // A null exception is allowed. The blank that separates it from the message is still written,
    // hence the trailing space expected below.
    log->error("bad", nullptr);
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0].Line(), "Sync: hello");
    EXPECT_EQ(capture.Entries()[1].level, Platform::LogLevel::warning);
    EXPECT_EQ(capture.Entries()[1].Line(), "Sync: careful InvalidOperationError: boom");
    EXPECT_EQ(capture.Entries()[2].Line(), "Sync: bad ");
}

TEST(Requirements, ChecksThrowWithTheirMessageAndCallMessageFunctionsOnlyOnFailure) {
    EXPECT_NO_THROW(Requirements::FalseOrFail(false, "never"));
    try {
        Requirements::FalseOrFail(true, "was true");
        // FAIL() returns from the test rather than throwing, so the catch below cannot mistake it
        // for the expected error.
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "was true");
    }
    bool called = false;
    Requirements::Require(true, [&] { called = true; return std::string("x"); });
    EXPECT_FALSE(called);
    int* none = nullptr;
    EXPECT_THROW(Requirements::RequireNotNull(none, "null!"), NullReferenceError);
}

TEST(Either, SidesPrintMatchAndCompare) {
    // A literal could also become a bool, since pointers convert to it; the checks show that it
    // lands on the string side.
    Either<std::string, bool> left = "no room";
    EXPECT_TRUE(left.IsLeft());
    EXPECT_EQ(left.ToString(), "Either(left:no room)");
    try {
        left.GetRight();
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Cannot get right");
    }
    bool mapped = false;
    // The left value passes through although the right type changes from bool to int, and the
    // function is not run.
    auto stillLeft = left.MapRight<int>([&](bool) { mapped = true; return 1; });
    EXPECT_FALSE(mapped);
    EXPECT_EQ(stillLeft.GetLeft(), "no room");

    EXPECT_EQ((Either<std::string, bool>("a")), (Either<std::string, bool>("a")));
    // With the same type and text on both sides, only the side held tells the two apart.
    auto l = Either<std::string, std::string>::Left("same");
    auto r = Either<std::string, std::string>::Right("same");
    EXPECT_FALSE(l == r);
    Either<std::string, bool> right = true;
    EXPECT_EQ(right.Match([](const std::string&) { return 0; }, [](bool) { return 1; }), 1);
}

// A left value is multiplied by 397 twice and a right value once, the side not held counts as 0,
// and a left side flips the last bit. Left(5) gives 788045 ^ 1 = 788044, Right(3) gives 1191. For
// 100000 the product 15760900000 wraps to -1418969184, and the flipped bit makes it -1418969183.
TEST(Either, HashFollowsTheFormulaWithDefaultSidesAsZero) {
    EXPECT_EQ((Either<int, int>::Left(5).GetHashCode()), 5 * 397 * 397 ^ 1);
    EXPECT_EQ((Either<int, int>::Right(3).GetHashCode()), 3 * 397);
    EXPECT_EQ((Either<int, int>::Left(100000).GetHashCode()), -1418969183);  // wraps in 32 bits
    EXPECT_EQ((Either<std::string, bool>::Left("").GetHashCode()), 1);
    EXPECT_EQ((Either<std::string, bool>(false).GetHashCode()), 0);
    EXPECT_EQ((Either<std::string, bool>(true).ToString()), "Either(right:true)");
    EXPECT_EQ((Either<std::string, int>(42).ToString()), "Either(right:42)");
}
