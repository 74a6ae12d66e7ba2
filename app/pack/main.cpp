// hotel-pack SOURCE_DIR RESOURCES_DIR
// The build step that packs the design tables and texts into the data bundle:
// writes RESOURCES_DIR/Bundle.bytes and Bundle.hash when the sources changed.

#include <cstdio>
#include <exception>

#include "foundation/core/bundle/SecureBundlePacker.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hotel-pack SOURCE_DIR RESOURCES_DIR\n");
        return 2;
    }
    Platform::SetConsoleLogEnabled(false);
    using Core::Utils::Secure::SecureBundlePacker;
    try {
        if (SecureBundlePacker::MaybeRebuildBundle(argv[1], argv[2])) {
            std::printf("hotel-pack: packed %s into %s/%s\n", argv[1], argv[2], SecureBundlePacker::bundleFileName);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-pack: %s\n", e.what());
        return 1;
    }
}
