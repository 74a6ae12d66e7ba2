// The store's update check as the reference server stands in for it: the program
// sets the offer, the GET path answers it, anything else is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "server/AppUpdateSetting.h"

namespace ServerTests {
namespace {

class AppUpdateSettingTest : public ServerTest {
protected:
    // The program and the test's own setting open this same file, which is how an offer set by one
    // process reaches the other.
    std::string Db() const { return (folder / "server.db").string(); }
    // Runs the real program through the shell and answers its exit code. The arguments are not
    // quoted, so the shell splits them into words and an empty string passes none.
    int Program(const std::string& arguments) const {
        const std::string command = std::string(HOTEL_SERVER_PATH) + " app-update --db " + Db() + " " + arguments +
                                    " 2>/dev/null";
        return WEXITSTATUS(std::system(command.c_str()));
    }
};

TEST_F(AppUpdateSettingTest, TheProgramSetsTheOfferTheGetPathAnswers) {
    // Stays open while the program writes, so each answer must be read afresh from the database.
    Server::AppUpdateSetting setting(Db());
    EXPECT_EQ(nlohmann::json::parse(setting.Handle(Server::AppUpdatePaths::setting).body),
              nlohmann::json({{"update", "none"}, {"versionCode", 0}, {"totalBytes", 0}}));
    ASSERT_EQ(Program("flexible 8 5000"), 0);
    EXPECT_EQ(nlohmann::json::parse(setting.Handle(Server::AppUpdatePaths::setting).body),
              nlohmann::json({{"update", "flexible"}, {"versionCode", 8}, {"totalBytes", 5000}}));
    ASSERT_EQ(Program("none"), 0);
    EXPECT_EQ(setting.Get().update, "none");
    EXPECT_EQ(setting.Handle("/api/v1/stand-in/app-update/x").status, 404);

    const struct {
        // An unknown kind, a missing size, a word for a number, a negative size and no arguments
        // at all.
        const char* arguments;
        int exit;
    } wrong[] = {{"sideways", 2}, {"flexible 8", 2}, {"flexible eight 5000", 2}, {"immediate 8 -1", 2}, {"", 2}};
    for (const auto& c : wrong) EXPECT_EQ(Program(c.arguments), c.exit) << c.arguments;
    // A refused command leaves the stored offer as it was.
    EXPECT_EQ(setting.Get().update, "none");
    EXPECT_THROW(setting.Set({"sideways", 1, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace ServerTests
