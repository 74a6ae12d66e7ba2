// The one reader of JSON text (platform/json/BoundedJson.h) is the only caller of
// the JSON library's parser: a new reader that called it directly would read
// outside text without the bounds on nesting and size.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path repositoryRoot = fs::path(HOTEL_TEST_DIR) / ".." / "..";

TEST(JsonReaderOfTheGame, NoSourceButTheBoundedReaderCallsTheLibrarysParser) {
    const std::regex parse(R"((json|Json)::parse\s*\()");
    std::vector<std::string> callers;
    for (const char* top : {"src", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(repositoryRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string relative = fs::relative(entry.path(), repositoryRoot).generic_string();
            if (relative.starts_with("src/platform/json/")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::regex_search(line, parse)) callers.push_back(relative + ":" + std::to_string(number));
        }
    }
    EXPECT_THAT(callers, testing::IsEmpty());
}

}  // namespace
