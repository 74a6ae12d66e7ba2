// Reading a tap script: the level's taps and the window's hotel view steps each keep
// their own clock, pictures are taken, and a bad line names its file and line.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "level/runtime/headless/LevelTapScript.h"
#include "support/TempFolder.h"

namespace {

using Model::Game::LevelTapScript;

TEST(LevelTapScriptTest, LevelTapsHotelViewStepsAndWinScreenTapsKeepClocksOfTheirOwn) {
    struct Case {
        const char* what;
        const char* text;
        std::optional<std::string> problem;  // after "FILE:"
        size_t taps;
    };
    const std::vector<Case> cases{
        {"view steps before the level's taps, later than them", "1 view:bank\n9.5 view:shot-bank.png\n2 room:1\n3 shot:level.png\n",
         std::nullopt, 4},
        {"a view step going back", "2 view:bank\n1 view:close\n", "2: times start at 0 and do not go back", 0},
        {"a level tap going back", "1 view:bank\n3 room:1\n2 desk:checkIn\n", "3: times start at 0 and do not go back", 0},
        {"win screen taps after the level's, earlier than them", "2 room:1\n40 desk:checkOut\n0.5 win:continue\n0.8 win:continue\n",
         std::nullopt, 4},
        {"a win screen tap on what it does not have", "1 win:double\n", "1: the win screen has continue, not double", 0},
        {"an unknown kind", "1 door:1\n",
         "1: unknown target kind door (guest, room, seat, station, desk, view, shot, win, player)", 0},
        {"a player's levels after the level's taps", "5 room:1\n0 player:10\n", std::nullopt, 2},
        {"a player's levels through no level", "0 player:0\n", "1: a player plays through a level's number, not 0", 0},
    };
    TestSupport::TempFolder folder;
    const std::string path = (folder.Path() / "script.clicks").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, closed and flushed at the end of this statement, so the
        // reader finds the whole text. Opening it also empties the file of the previous case.
        std::ofstream(path) << c.text;
        // A new list for each case, so taps from an earlier script cannot add to the count.
        std::vector<LevelTapScript::Tap> taps;
        const auto problem = LevelTapScript::Read(path, taps);
        if (c.problem) {
            ASSERT_TRUE(problem);
            EXPECT_EQ(*problem, path + ":" + *c.problem);
        } else {
            EXPECT_EQ(problem, std::nullopt);
            EXPECT_EQ(taps.size(), c.taps);
        }
    }
}

}  // namespace
