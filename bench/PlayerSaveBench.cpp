// Saving the player record after a command: the stored record written from the
// record, its JSON text, the cipher and the safe replacement of the file, on a
// record that fills every sub-state; the frame thread's part and the whole.
#include <benchmark/benchmark.h>

#include <chrono>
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
#include "platform/files/AtomicFile.h"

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

// The save as a command makes it, on the frame thread: the stored record copied
// out of the record and the write queued (encode, encipher and the safe write run
// on the writer thread; each iteration waits for the previous write, so that the
// queue does not fold them).
void SavePlayerProgress(benchmark::State& state) {
    Player& player = RichPlayer();
    const std::string folder = TempDataFolder();
    Platform::DataFolder::SetPath(folder);
    Core::Constants::encryptPlayerFile = true;
    for (auto _ : state) {
        player.SavePlayerProgress(false, true, false);
        state.PauseTiming();
        PlayerFile::WaitOnDisk(player.lastWrite());
        state.ResumeTiming();
    }
    Platform::DataFolder::ResetPath();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SavePlayerProgress)->Unit(benchmark::kMicrosecond);

// The save until the file is on the disk: what a confirmation to the store waits for.
void SavePlayerProgressOnDisk(benchmark::State& state) {
    Player& player = RichPlayer();
    const std::string folder = TempDataFolder();
    Platform::DataFolder::SetPath(folder);
    Core::Constants::encryptPlayerFile = true;
    for (auto _ : state) {
        player.SavePlayerProgress(false, true, false);
        PlayerFile::WaitOnDisk(player.lastWrite());
    }
    Platform::DataFolder::ResetPath();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SavePlayerProgressOnDisk)->Unit(benchmark::kMicrosecond);

// A level's end: twenty saves in a row on a disk whose flushes take 50 ms. The
// time is the frame thread's; the writes fold into two behind it.
void LevelEndSavesOnASlowDisk(benchmark::State& state) {
    Player& player = RichPlayer();
    const std::string folder = TempDataFolder();
    Platform::DataFolder::SetPath(folder);
    Core::Constants::encryptPlayerFile = true;
    Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(50));
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) player.SavePlayerProgress(false, true, false);
        state.PauseTiming();
        PlayerFile::WaitOnDisk(player.lastWrite());
        state.ResumeTiming();
    }
    Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(0));
    Platform::DataFolder::ResetPath();
    std::filesystem::remove_all(folder);
}
BENCHMARK(LevelEndSavesOnASlowDisk)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
