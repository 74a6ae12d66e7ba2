// Building the navigation mesh of a hotel-sized floor, making it again from the tile
// data a prepared scene keeps, and the queries a level makes most: snapping a point
// (most often one well inside the floor, as routes are resampled) and finding a path
// across the floor.
#include <benchmark/benchmark.h>

#include "platform/navigation/NavMesh.h"

using Platform::NavMesh;
using Platform::WalkableArea;

namespace {

// A 30 x 16 floor: a lobby, a corridor and six rooms opening onto it.
WalkableArea HotelFloor() {
    WalkableArea area;
    area.polygons.push_back({{0, 0}, {30, 0}, {30, 6}, {0, 6}});
    area.polygons.push_back({{0, 6}, {30, 6}, {30, 8}, {0, 8}});
    for (int i = 0; i < 6; ++i) {
        float x = 1 + i * 5.f;
        area.polygons.push_back({{x, 8}, {x + 1, 8}, {x + 1, 10}, {x - 0.5f, 10}, {x - 0.5f, 16}, {x + 3.7f, 16},
                                 {x + 3.7f, 10}, {x + 2, 10}, {x + 2, 9.3f}, {x + 1.3f, 8.6f}});
    }
    return area;
}

void BuildHotelFloor(benchmark::State& state) {
    WalkableArea area = HotelFloor();
    for (auto _ : state) {
        NavMesh mesh(area);
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
}
BENCHMARK(BuildHotelFloor)->Unit(benchmark::kMillisecond);

void LoadHotelFloorFromTileData(benchmark::State& state) {
    const NavMesh built(HotelFloor());
    for (auto _ : state) {
        auto mesh = NavMesh::FromTileData(built.TileData());
        benchmark::DoNotOptimize(mesh->PolygonCount());
    }
}
BENCHMARK(LoadHotelFloorFromTileData)->Unit(benchmark::kMicrosecond);

// Points along the corridor, as a resampled route has them, and one just off the floor.
void SampleInnerAndEdgePoints(benchmark::State& state) {
    NavMesh mesh(HotelFloor());
    const bool inner = state.range(0) != 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const float x = 0.5f + 0.29f * float(i);
            benchmark::DoNotOptimize(mesh.SamplePosition({x, inner ? 7.1f : 16.05f, 0}, 1.0f));
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(SampleInnerAndEdgePoints)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void SampleAndPathAcrossTheFloor(benchmark::State& state) {
    NavMesh mesh(HotelFloor());
    for (auto _ : state) {
        auto a = mesh.SamplePosition({1.2f, 13, 0}, 1.0f);
        auto b = mesh.SamplePosition({27.5f, 14, 0}, 1.0f);
        auto path = mesh.CalculatePath(*a, *b);
        benchmark::DoNotOptimize(path.path.corners.data());
    }
}
BENCHMARK(SampleAndPathAcrossTheFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
