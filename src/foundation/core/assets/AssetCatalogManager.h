#pragma once
// The asset loader's start and its two-valued mode, kept in the data folder's file
// "asset-catalog-mode": the file exists, holding "dev", only for the development mode.
// The mode is read once, when first asked for; the admin panel may change it.

#include <cstdint>
#include <string>

namespace Core::Managers {

class AssetCatalogManager {
public:
    enum class Mode : int32_t { prod = 0, dev = 1 };
    static constexpr const char* modeFileName = "asset-catalog-mode";

    // Reads the mode and installs the asset loader's handler of failed loads, which logs
    // each at info level after failurePrefix (the callers of a load report it as theirs).
    static void Init();
    static constexpr const char* failurePrefix = "[AssetCatalog]";
    static Mode mode();
    // What the file says now: dev only for exactly "dev".
    static Mode GetMode();
    // dev writes the file, prod deletes it; the folder is flushed.
    static void AdmSetMode(Mode mode);
    // Forgets the mode read (tests).
    static void Reset();

private:
    static std::string ModePath();
};

}  // namespace Core::Managers
