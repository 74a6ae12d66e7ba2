// hotel-dev bundle: packs a folder into a data bundle and looks inside one.

#include <cstdio>
#include <string>

#include "dev/DevCommand.h"
#include "foundation/core/bundle/SecureBundleLib.h"
#include "foundation/core/bundle/SecureBundlePacker.h"
#include "foundation/core/files/FileUtils.h"

namespace Dev {
namespace {

using Core::Utils::FileUtils;
using Core::Utils::Secure::SecureBundleLib;
using Core::Utils::Secure::SecureBundlePacker;

// The subcommand itself is args[0], so three arguments mean two operands. The same counting holds
// for List and Cat.
int Pack(const Args& args) {
    if (args.size() != 3) return UsageError("bundle pack takes a source folder and an output file");
    SecureBundlePacker::MakeSecureBundle(args[1], args[2]);
    return 0;
}

int List(const Args& args) {
    if (args.size() != 2) return UsageError("bundle list takes a bundle file");
    const auto bundle = FileUtils::ReadAllBytes(args[1]);
    // The index and the contents are read from the same bytes in memory. Every entry is unpacked
    // just to learn its size, so listing a big bundle costs as much work as unpacking it.
    for (auto& entry : SecureBundleLib::ReadIndex(bundle)) {
        const auto content = SecureBundleLib::ReadEntry(bundle, entry);
        std::printf("%10zu  %s\n", content.size(), entry.name.c_str());
    }
    return 0;
}

int Cat(const Args& args) {
    if (args.size() != 3) return UsageError("bundle cat takes a bundle file and a file name");
    const auto bundle = FileUtils::ReadAllBytes(args[1]);
    const auto content = SecureBundleLib::ReadFromBundleBytes(bundle, args[2], args[1]);
    // Written by length, so zero bytes inside a file do not cut it short, and no newline is added
    // to the content.
    std::fwrite(content.data(), 1, content.size(), stdout);
    return 0;
}

// Passes the arguments on whole, subcommand included; each handler checks its own count.
int RunBundle(const Args& args) {
    if (args.empty()) return UsageError("bundle needs a subcommand: pack, list or cat");
    if (args[0] == "pack") return Pack(args);
    if (args[0] == "list") return List(args);
    if (args[0] == "cat") return Cat(args);
    return UsageError("unknown bundle subcommand '" + args[0] + "'");
}

// Constructing this static object registers the command before main uses it; nothing else in the
// code here calls RunBundle.
const DevCommand::Registrar bundleRegistrar({
    "bundle",
    "pack a folder into a data bundle, list one, print one of its files",
    "usage: hotel-dev bundle pack SOURCE_DIR OUT_FILE\n"
    "       hotel-dev bundle list BUNDLE_FILE\n"
    "       hotel-dev bundle cat BUNDLE_FILE NAME\n"
    "\n"
    "pack  packs every file under SOURCE_DIR (hidden files left out) into OUT_FILE,\n"
    "      as the build packs content/secure into the resources' Bundle.bytes\n"
    "list  prints each file of the bundle: its unpacked size in bytes and its name\n"
    "cat   writes the unpacked bytes of the file NAME to standard output",
    RunBundle,
});

}  // namespace
}  // namespace Dev
