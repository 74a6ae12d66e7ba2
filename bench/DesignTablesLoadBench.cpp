// Start-up load of the design tables from the packed data bundle: the tables read
// at start-up, then the chapters and levels of every hotel as their first use reads them.
#include <benchmark/benchmark.h>

#include "data/tables/Chapters.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "platform/Log.h"

namespace {

// The skins table logs a line per outfit; the console would time the terminal, not the tables.
const bool consoleMuted = (Platform::SetConsoleLogEnabled(false), true);

void StartUpTables(benchmark::State& state) {
    for (auto _ : state) {
        Model::GameData::DesignTables::Reset();
        Model::GameData::DesignTables::Init();
    }
}
BENCHMARK(StartUpTables)->Unit(benchmark::kMillisecond);

void AllTables(benchmark::State& state) {
    for (auto _ : state) {
        Model::GameData::DesignTables::Reset();
        Model::GameData::DesignTables::Init();
        for (int hotelId = 1; hotelId <= 8; ++hotelId) {
            benchmark::DoNotOptimize(Model::Level::LevelMetas::Get(hotelId, 1));
            benchmark::DoNotOptimize(Model::GameData::Chapters::GetHotelChapters(hotelId));
        }
    }
}
BENCHMARK(AllTables)->Unit(benchmark::kMillisecond);

}  // namespace
