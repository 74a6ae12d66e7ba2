#pragma once
// A fresh folder under the system's temporary folder, removed with everything in
// it when the object goes (after the queued writes, which could make it again).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/files/WriteQueue.h"

namespace TestSupport {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hotel-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = pattern;
    }
    ~TempFolder() {
        Platform::Files::WriteQueue::Shared().WaitAll();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string operator/(const std::string& relative) const { return (path / relative).string(); }

    // Writes a file (creating its folders) and returns its path.
    std::string Write(const std::string& relative, const std::string& content) const {
        auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path;
};

}  // namespace TestSupport
