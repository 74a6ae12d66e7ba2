// Saving the player record after a command: the stored record written from the
// record, its JSON text, the cipher and the safe replacement of the file, on a
// record that fills every sub-state.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/crypto/EncryptHelper.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"

namespace {

using Model::Players::Player;
using Model::Players::PlayerFile;

const bool consoleMuted = (Platform::SetConsoleLogEnabled(false), true);

// The full record of the tests, built once with the shipped tables.
Player& RichPlayer() {
    static const std::unique_ptr<Player> player = [] {
        using Model::GameData::TableSource;
        TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
        const std::string fixture =
            std::string(HOTEL_CONTENT_DIR) + "/../tests/data/player/fixtures/rich-player.json";
        return Player::Deserialize(Core::Utils::FileUtils::ReadAllText(fixture));
    }();
    return *player;
}

std::string TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hotel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void EncodeRecord(benchmark::State& state) {
    const Player& player = RichPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerFile::ToJsonText(player.ToDto()));
}
BENCHMARK(EncodeRecord)->Unit(benchmark::kMicrosecond);

void EncipherText(benchmark::State& state) {
    const std::string text = PlayerFile::ToJsonText(RichPlayer().ToDto());
    for (auto _ : state) benchmark::DoNotOptimize(Core::Utils::Crypto::EncryptHelper::Encrypt(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(EncipherText)->Unit(benchmark::kMicrosecond);

// The whole save as a command makes it: encode, encipher, write through the safe write.
void SavePlayerProgress(benchmark::State& state) {
    Player& player = RichPlayer();
    const std::string folder = TempDataFolder();
    Platform::DataFolder::SetPath(folder);
    Core::Constants::encryptPlayerFile = true;
    for (auto _ : state) player.SavePlayerProgress(false, true, false);
    Platform::DataFolder::ResetPath();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SavePlayerProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
