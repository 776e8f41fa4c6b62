// Perft speed of the rules library, in leaf nodes per second on one core.
#include <benchmark/benchmark.h>

#include "chess/chess.h"

namespace {

void PerftFrom(benchmark::State& state, const char* fen, int depth) {
  Chess::Position pos;
  std::string reason;
  pos.SetFen(fen, reason);
  std::uint64_t nodes = 0;
  for (auto _ : state) nodes += Chess::Perft(pos, depth);
  state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(PerftFrom, Start5, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerftFrom, Kiwipete4,
                  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
