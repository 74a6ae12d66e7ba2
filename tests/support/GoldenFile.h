#pragma once
// The golden files of the tests: the text a test makes is compared with its file.
// With HOTEL_UPDATE_GOLDEN=1 (that value only) a file that differs is rewritten
// instead, and the test prints "rewrote PATH (WHERE)".

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace TestSupport {

inline bool UpdatingGoldenFiles() {
    const char* value = std::getenv("HOTEL_UPDATE_GOLDEN");
    return value != nullptr && std::string_view(value) == "1";
}

// A failure naming `where` when the file is missing or holds another text.
inline void CheckGoldenFile(const std::string& path, const std::string& text, const std::string& where) {
    std::ifstream file(path, std::ios::binary);
    const bool found = static_cast<bool>(file);
    const std::string golden = found ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
    if (UpdatingGoldenFiles()) {
        if (found && golden == text) return;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            ADD_FAILURE() << "cannot rewrite " << path;
            return;
        }
        std::printf("rewrote %s (%s)\n", path.c_str(), where.c_str());
        return;
    }
    ASSERT_TRUE(found) << "missing " << path << " (HOTEL_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(text, golden) << where;
}

}  // namespace TestSupport
