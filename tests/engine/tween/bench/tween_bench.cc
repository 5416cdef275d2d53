// tween_bench: the cost of one animation phase with many live tweens, as a busy screen has them
// (moves, punches, paths and sequences on a few thousand nodes). Not a test: it asserts nothing.
// Build it against a build without sanitizers for the timings, e.g.
//   clang++-19 -std=c++20 -O2 -I src tests/engine/tween/bench/tween_bench.cc <the engine_tween,
//   engine_scene, engine_async and engine_platform libraries> -lfmt -lsqlite3
#include <fmt/format.h>

#include <chrono>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

double MsPerFrame(Engine& engine, SimulatedClock& clock, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        clock.Advance(1.0 / 60);
        engine.Frame(1.0 / 60, false);
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

}  // namespace

int main() {
    for (int count : {250, 1000, 4000}) {
        SimulatedClock clock(0);
        EngineServices services;
        services.clock = &clock;
        services.seed = 1;
        Engine engine(services);
        std::vector<Node*> nodes;
        for (int i = 0; i < count; ++i) nodes.push_back(Node::Create("n"));
        double idle = MsPerFrame(engine, clock, 60);
        for (int i = 0; i < count; ++i) {
            Node* n = nodes[i];
            switch (i % 4) {
                case 0:
                    tween::MoveLocal(n, {5, 5, 0}, 100).SetLoops(-1, LoopType::Yoyo);
                    break;
                case 1:
                    tween::PunchScale(n, {0.3f, 0.3f, 0}, 100).SetLoops(-1);
                    break;
                case 2:
                    tween::Path(n, {{1, 2, 0}, {3, 0, 0}, {5, 4, 0}}, 100).SetLoops(-1);
                    break;
                case 3: {
                    Sequence seq = tween::NewSequence();
                    seq.Append(tween::Scale(n, 1.1f, 0.3f))
                        .Append(tween::Scale(n, 1.f, 0.3f))
                        .AppendInterval(1);
                    seq.Join(tween::ShakeRotation(n, 0.5f, 10.f)).SetLoops(-1);
                    break;
                }
            }
        }
        MsPerFrame(engine, clock, 10);  // every tween has begun
        double busy = MsPerFrame(engine, clock, 300);
        fmt::print("{:5} tweens: {:.3f} ms a frame ({:.2f} us a tween), {} live\n", count, busy - idle,
                   1000 * (busy - idle) / count, tween::ActiveCount());
    }
}
