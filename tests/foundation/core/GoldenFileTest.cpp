/*
 * Checks when CheckGoldenFile rewrites a stored file and when it reports a difference as a test
 * failure. For several values of the update variable, a file with an old text is compared with a
 * new one, and then the file and the printed output are examined.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/GoldenFile.h"
#include "support/TempFolder.h"

namespace {

using TestSupport::TempFolder;

// Puts HOTEL_UPDATE_GOLDEN back as it was when the test ends.
class UpdateVariable {
public:
    // The value is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable stays an empty optional, distinct from an empty text.
    UpdateVariable() {
        if (const char* value = std::getenv(name)) saved = value;
    }
    ~UpdateVariable() { Set(saved ? saved->c_str() : nullptr); }
    static void Set(const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }

private:
    static constexpr const char* name = "HOTEL_UPDATE_GOLDEN";
    std::optional<std::string> saved;
};

TEST(GoldenFileTest, OnlyTheValueOneRewritesAFileThatDiffersAndSaysSo) {
    // Must be created before the loop first changes the variable, or it would save a test value.
    UpdateVariable restore;
    struct Case {
        const char* value;
        bool rewrites;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"true", false}, {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? std::string("HOTEL_UPDATE_GOLDEN=\"") + c.value + "\"" : "unset");
        TempFolder folder;
        const std::string path = folder.Write("plan.txt", "old plan");
        UpdateVariable::Set(c.value);
        testing::internal::CaptureStdout();
        if (c.rewrites) {
            TestSupport::CheckGoldenFile(path, "new plan", "level 3 seed 1");
            // A file that already holds the text is left alone, silently.
            TestSupport::CheckGoldenFile(path, "new plan", "level 3 seed 1");
        } else {
            // Passes only if the call gives exactly one non-fatal failure whose message contains
            // the label.
            EXPECT_NONFATAL_FAILURE(TestSupport::CheckGoldenFile(path, "new plan", "level 3 seed 1"), "level 3 seed 1");
        }
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(TempFolder::Read(path), c.rewrites ? "new plan" : "old plan");
        // Two calls in the rewriting case must print one line in total.
        EXPECT_EQ(said, c.rewrites ? "rewrote " + path + " (level 3 seed 1)\n" : "");
    }
}

}  // namespace
