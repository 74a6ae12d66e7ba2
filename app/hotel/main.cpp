// The game. For now it opens the packed data bundle and lists the design files
// it holds.

#include <cstdio>
#include <exception>

#include "common/Constants.h"
#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/bundle/SecureBundleLib.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"

int main() {
    using Core::Utils::Secure::SecureBundle;
    using Core::Utils::Secure::SecureBundleLib;
    Platform::SetConsoleLogEnabled(false);
    try {
        Core::Constants::Initialize();
        auto bundle = Platform::Resources::LoadBytes(SecureBundle::resourcePath);
        if (!bundle) {
            std::fprintf(stderr, "hotel: the data bundle is missing (build the project first)\n");
            return 1;
        }
        const auto entries = SecureBundleLib::ReadIndex(*bundle);
        std::printf("hotel: the data bundle holds %zu design files\n", entries.size());
        for (auto& entry : entries) {
            std::printf("%10zu  %s\n", SecureBundleLib::ReadEntry(*bundle, entry).size(), entry.name.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel: %s\n", e.what());
        return 1;
    }
}
