/*
 * Runs the layer checker against the real repository, found from HOTEL_TEST_DIR, and against a
 * small tree in a temporary folder. The fixture writes a tree without problems before each test; a
 * test then adds or replaces files, or swaps the CMake text, and Check() writes CMakeLists.txt and
 * runs the checker over the result. The expected messages are compared whole and in sequence, so
 * both the wording and the order of the problems are held here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <unistd.h>

#include "LayerCheck.h"

namespace fs = std::filesystem;
using Hotel::Layers::CheckLayers;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const fs::path repositoryRoot = fs::path(HOTEL_TEST_DIR) / ".." / "..";

TEST(LayersOfTheGame, EveryIncludeAndEveryLibraryFollowsTheTableOfLayers) {
    const auto problems =
        CheckLayers(repositoryRoot, repositoryRoot / "docs" / "architecture.md", repositoryRoot / "src" / "CMakeLists.txt");
    // One problem to a line, which reads better in a failure than the matcher's own print of the
    // vector.
    std::string report;
    for (const auto& p : problems) report += p + "\n";
    EXPECT_THAT(problems, IsEmpty()) << report;
}

// HOTEL_LAYERS_LIST=1 prints every include between two rooms of the running level.
TEST(LayersOfTheGame, TheRunningLevelsRoomsAreListedWithTheArrowsThatRunUp) {
    const auto table = Hotel::Layers::ReadLayerTable(repositoryRoot / "docs" / "architecture.md");
    // Without rooms there would be no arrows, and an empty list of arrows would then make the last
    // comparison pass as 0 == 0.
    ASSERT_FALSE(table.levelRooms.empty());
    const auto arrows = Hotel::Layers::ListRoomArrows(repositoryRoot, table);
    std::size_t up = 0;
    // Being set is what counts, not the value: HOTEL_LAYERS_LIST=0 prints the list too.
    const bool list = std::getenv("HOTEL_LAYERS_LIST") != nullptr;
    for (const auto& arrow : arrows) {
        // up() also holds for two rooms on the same layer, so such an arrow has to be listed in
        // the document as well.
        up += arrow.up() ? 1 : 0;
        if (list)
            std::cout << arrow.file << ":" << arrow.line << ": " << arrow.from->name << " -> " << arrow.to->name
                      << (arrow.up() ? " up" : "") << "\n";
    }
    if (list) std::cout << arrows.size() << " arrows between rooms, " << up << " up\n";
    // Compares the counts alone. That each listed arrow matches a real include is checked by
    // CheckLayers in the test above.
    EXPECT_EQ(up, table.levelArrowsUp.size());
}

// A small tree: two modules (low below high), the platform with two parts.
class LayerCheckFixture : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder. Within
    // one process every test uses the same path, hence the clearing in SetUp and TearDown.
    fs::path root = fs::temp_directory_path() / ("hotel-layers-" + std::to_string(::getpid()));

    void SetUp() override {
        // A run that died before TearDown can leave files under a reused process id, and the
        // checker would report them as problems.
        fs::remove_all(root);
        // The folder of the room "door", src/high, contains those of "core" and "parts", so the
        // more specific folder has to win: src/high/core/Root.h is in core. src/higher belongs to
        // the module high but to no room. The row under "## Next" stands outside the tables and
        // must not be read.
        Write("docs.md",
              "# Doc\n"
              "## Table of layers\n"
              "| layer | module | folders | what |\n"
              "|---|---|---|---|\n"
              "| 1 | platform | src/platform | engine |\n"
              "| 2 | low | src/low | below |\n"
              "| 3 | high | src/high, src/higher | above |\n"
              "| 4 | programs | app | mains |\n"
              "### Parts of the platform\n"
              "| layer | part | folders |\n"
              "|---|---|---|\n"
              "| 1 | time | src/platform/time |\n"
              "| 2 | scene | src/platform/scene |\n"
              "### Rooms of the running level\n"
              "| layer | room | folders | door |\n"
              "|---|---|---|---|\n"
              "| 1 | core | src/high/core |  |\n"
              "| 2 | parts | src/high/parts |  |\n"
              "| 3 | door | src/high |  |\n"
              "## Next\n"
              "| 9 | ignored | src/ignored |\n");
        Write("src/platform/time/Loop.h", "#pragma once\n");
        Write("src/platform/scene/Object.h", "#pragma once\n#include \"platform/time/Loop.h\"\n");
        // Quoted paths are relative to src/, so "low/A.h" means src/low/A.h. The include in angle
        // brackets is there to be passed over.
        Write("src/low/A.h", "#pragma once\n#include \"platform/scene/Object.h\"\n#include <vector>\n");
        Write("src/high/B.h", "#pragma once\n#include \"low/A.h\"\n");
        Write("src/higher/C.cpp", "#include \"high/B.h\"\n");
        Write("src/high/core/Root.h", "#pragma once\n#include \"low/A.h\"\n");
        Write("src/high/parts/Part.cpp", "#include \"high/core/Root.h\"\n");
        Write("src/high/Door.h", "#pragma once\n#include \"high/parts/Part.h\"\n");
        Write("src/high/parts/Part.h", "#pragma once\n");
        // "dev/Own.h" names no file of this tree and must not count as a problem. The programs
        // also include high without any hotel_module call of their own.
        Write("app/main.cpp", "#include \"high/B.h\"\n#include \"dev/Own.h\"\n");
        // Three things the reader has to cope with: fmt::fmt is no hotel_ library and is dropped,
        // the commented call must not count, and the last call runs over two lines. high names low
        // but not platform, because its files include nothing of platform directly.
        cmake = "hotel_module(platform DIRS platform)\n"
                "hotel_module(low DIRS low DEPS hotel_platform fmt::fmt)\n"
                "# hotel_module(commented DIRS x DEPS hotel_high)\n"
                "hotel_module(high DIRS high higher\n  DEPS hotel_low)\n";
    }
    void TearDown() override { fs::remove_all(root); }

    // Replaces a file that already exists, which lets a test change what SetUp wrote. The
    // temporary stream closes at the end of its statement, so the text is on disk before the
    // checker reads it.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // Writes the CMake text at the last moment, so a test may assign `cmake` at any point before
    // this call.
    std::vector<std::string> Check() {
        Write("CMakeLists.txt", cmake);
        return CheckLayers(root, root / "docs.md", root / "CMakeLists.txt");
    }

    std::string cmake;
};

// The baseline: because the untouched tree gives no message, the messages in the other tests come
// from what those tests change.
TEST_F(LayerCheckFixture, ATreeThatFollowsItsTableHasNoProblem) { EXPECT_THAT(Check(), IsEmpty()); }

TEST_F(LayerCheckFixture, AnUpwardIncludeIsNamedWithItsFileAndLine) {
    Write("src/low/A.cpp", "#include \"low/A.h\"\n\n#include \"high/B.h\"\n");
    EXPECT_THAT(Check(), ElementsAre("src/low/A.cpp:3: low (layer 2) includes src/high/B.h of high (layer 3)",
                                     "CMakeLists.txt: hotel_low includes high but does not name hotel_high among "
                                     "its dependencies"));
}

TEST_F(LayerCheckFixture, AnIncludeBetweenPlatformPartsFollowsTheirOwnTable) {
    // Both files belong to the module platform, so neither the table of modules nor the libraries
    // object; the table of parts alone does.
    Write("src/platform/time/Loop.cpp", "#include \"platform/scene/Object.h\"\n");
    EXPECT_THAT(Check(), ElementsAre("src/platform/time/Loop.cpp:1: platform part time (layer 1) includes "
                                     "src/platform/scene/Object.h of part scene (layer 2)"));
}

TEST_F(LayerCheckFixture, AnIncludeFromALowerRoomToAHigherOneIsNamedUnlessListed) {
    Write("src/high/core/Root.cpp", "#include \"high/core/Root.h\"\n#include \"high/parts/Part.h\"\n");
    Write("src/high/parts/Other.h", "#pragma once\n#include \"high/Door.h\"\n");
    EXPECT_THAT(Check(), ElementsAre("src/high/core/Root.cpp:2: room core (layer 1) includes src/high/parts/Part.h of "
                                     "room parts (layer 2)",
                                     "src/high/parts/Other.h:2: room parts (layer 2) includes src/high/Door.h of room "
                                     "door (layer 3)"));

    // The list of arrows that still run up lets its own through, and names one that runs no more.
    std::ifstream in(root / "docs.md");
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first entry has a remark after the target, which must not become part of the path. The
    // second names an include that Root.h does not have.
    Write("docs.md", doc +
                         "### Arrows that still run up\n"
                         "- `src/high/core/Root.cpp` -> `src/high/parts/Part.h`: the core builds one part\n"
                         "- `src/high/core/Root.h` -> `src/high/Door.h`\n");
    EXPECT_THAT(Check(), ElementsAre("src/high/parts/Other.h:2: room parts (layer 2) includes src/high/Door.h of room "
                                     "door (layer 3)",
                                     "docs.md: src/high/core/Root.h -> src/high/Door.h is listed as running up but is "
                                     "no such include"));
}

TEST_F(LayerCheckFixture, FilesOutsideTheTableAreReported) {
    Write("src/stray/D.h", "#include \"low/A.h\"\n");
    Write("src/platform/input/E.h", "#pragma once\n#include \"platform/time/Loop.h\"\n");
    Write("src/platform/scene/G.h", "#include \"platform/input/E.h\"\n");
    EXPECT_THAT(Check(), ElementsAre("src/platform/input/E.h:2: the file belongs to no part of the platform's table",
                                     "src/platform/scene/G.h:1: src/platform/input/E.h belongs to no part of the "
                                     "platform's table",
                                     "src/stray/D.h:1: the file belongs to no module of the table of layers"));
}

// In the first case a private dependency counts like a public one: the single name hotel_high is
// an upward link, an unused name and a cycle at once. In the second, high reaches platform through
// low alone, so naming hotel_platform is one too many.
TEST_F(LayerCheckFixture, LibraryDependenciesMustEqualTheIncludesAndPointDown) {
    const std::map<std::string, std::vector<std::string>> cases{
        {"hotel_module(platform DIRS platform)\n"
         "hotel_module(low DIRS low DEPS hotel_platform PRIVATE_DEPS hotel_high)\n"
         "hotel_module(high DIRS high higher DEPS hotel_low)\n",
         {"CMakeLists.txt: hotel_low (layer 2) links hotel_high (layer 3)",
          "CMakeLists.txt: hotel_low names hotel_high but includes nothing of it",
          "CMakeLists.txt: the libraries form a cycle: high -> low -> high"}},
        {"hotel_module(platform DIRS platform)\n"
         "hotel_module(low DIRS low)\n"
         "hotel_module(high DIRS high higher DEPS hotel_low hotel_platform)\n"
         "hotel_module(extra DIRS extra)\n",
         {"CMakeLists.txt: hotel_low includes platform but does not name hotel_platform among its dependencies",
          "CMakeLists.txt: hotel_high names hotel_platform but includes nothing of it",
          "CMakeLists.txt: hotel_extra is no module of the table of layers"}},
    };
    for (const auto& [text, expected] : cases) {
        cmake = text;
        EXPECT_EQ(Check(), expected) << text;
    }
}

TEST_F(LayerCheckFixture, ARowWithoutALayerNumberIsAnError) {
    Write("bad.md", "## Table of layers\n| layer | module | folders |\n|---|---|---|\n| one | low | src/low |\n");
    Write("CMakeLists.txt", cmake);
    EXPECT_THROW(
        {
            try {
                CheckLayers(root, root / "bad.md", root / "CMakeLists.txt");
            } catch (const std::runtime_error& e) {
                // Checks the text here and throws on, since EXPECT_THROW looks at the type alone
                // and would fail if the exception ended in this handler.
                EXPECT_STREQ(e.what(), "bad.md:4: a row of the table of layers needs a layer number");
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace
