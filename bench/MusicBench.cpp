// The tune player: how much faster than real time the tune renders, and how much of one processor
// core the player takes while the tune plays (targets: at least 1,000 x real time; under 1 %).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <ios>
#include <iterator>
#include <span>
#include <stdlib.h>
#include <thread>
#include <time.h>
#include <vector>

#include "music/TunePlayer.h"
#include "music/TuneRenderer.h"
#include "system/sound/SdlSoundOutput.h"
#include "system/sound/SoundOutput.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::byte> tuneFile() {
    std::ifstream file(VELNORA_TUNE_FILE, std::ios::binary);
    std::vector<std::byte> bytes;
    for (std::istreambuf_iterator<char> it(file), end; it != end; ++it) bytes.push_back(std::byte(*it));
    return bytes;
}

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Rendering alone: one second of sound per iteration, in the player's chunks. The rate counter
// "x_real_time" is seconds of sound per second of work.
void RenderTune(benchmark::State& state) {
    const std::vector<std::byte> tune = tuneFile();
    auto renderer = music::TuneRenderer::load(tune, false);
    std::vector<std::byte> chunk(music::TunePlayer::ChunkBytes);
    constexpr std::size_t ChunksPerSecond = sound::BytesPerSecond / music::TunePlayer::ChunkBytes;
    for (auto _ : state) {
        for (std::size_t i = 0; i < ChunksPerSecond; ++i) renderer->render(chunk);
        benchmark::DoNotOptimize(chunk.data());
    }
    const double soundSeconds = static_cast<double>(state.iterations() * ChunksPerSecond * chunk.size())
                                / sound::BytesPerSecond;
    state.counters["x_real_time"] = benchmark::Counter(soundSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(RenderTune)->Unit(benchmark::kMillisecond);

// A device that plays the queue at exactly the output rate, by the clock, and waits as long as
// SdlSoundOutput does (one device buffer of 1,024 frames).
class ClockPacedOutput final : public sound::SoundOutput {
public:
    bool open() override {
        start_ = Clock::now();
        queued_ = 0;
        return true;
    }
    bool queue(std::span<const std::byte> sound) override {
        queued_ += sound.size();
        return true;
    }
    std::size_t queuedBytes() override {
        const double played = std::chrono::duration<double>(Clock::now() - start_).count() * sound::BytesPerSecond;
        return played >= static_cast<double>(queued_) ? 0 : queued_ - static_cast<std::size_t>(played);
    }
    void waitForPlayback() override { std::this_thread::sleep_for(std::chrono::microseconds(21'333)); }
    void clear() override {}
    void close() override {}
    int deviceCount() override { return 1; }

private:
    Clock::time_point start_;
    std::size_t queued_ = 0;
};

// Plays the tune for a few seconds while this thread sleeps; every other thread's processor time is
// the player's. Counter "cpu_percent": percent of one core.
void measurePlaying(benchmark::State& state, sound::SoundOutput& output) {
    const std::vector<std::byte> tune = tuneFile();
    music::TunePlayer player(output);
    for (auto _ : state) {
        const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double thisThreadBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto wallBefore = Clock::now();
        if (!player.play(tune, {})) {
            state.SkipWithError("the tune did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        player.stop();
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        const double others = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore)
                              - (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thisThreadBefore);
        state.counters["cpu_percent"] = 100.0 * others / wall;
    }
}

// The player thread alone, on a device paced by the clock.
void PlayerThreadCpu(benchmark::State& state) {
    ClockPacedOutput output;
    measurePlaying(state, output);
}
BENCHMARK(PlayerThreadCpu)->Arg(5)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The player thread and SDL's own audio thread, on SDL's dummy device (which plays in real time).
void PlayerAndSdlCpu(benchmark::State& state) {
    sound::SdlSoundOutput output;
    measurePlaying(state, output);
}
BENCHMARK(PlayerAndSdlCpu)->Arg(5)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    // Benchmarks make no sound: SDL plays to its dummy device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
