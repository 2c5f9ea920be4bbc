// What the About window does on its own thread at each activation and every second, on this
// computer: reading the facts, building the report or the memory panel and showing it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "SoundSystem.h"
#include "TextBox.h"
#include "frmAbout.h"

namespace {

// No music while measuring.
class SilentSound : public SoundSystem {
public:
    int deviceCount() override { return 0; }
    std::uint32_t PlayTune(std::uintptr_t, std::uintptr_t, std::uint32_t) override { return 0; }
    void PauseTune() override {}
    void ResumeTune() override {}
};

frmAbout& aboutWindow() {
    static SilentSound sound;
    static frmAbout window([] {
        AboutContext context;
        context.sound = &sound;
        return context;
    }());
    return window;
}

void ReportBuild(benchmark::State& state) {
    frmAbout& about = aboutWindow();
    for (auto _ : state) about.Form_Activate();
    if (about.txtDatos->text().empty()) state.SkipWithError("no report was shown");
}
BENCHMARK(ReportBuild)->Unit(benchmark::kMillisecond);

void PanelRefresh(benchmark::State& state) {
    frmAbout& about = aboutWindow();
    for (auto _ : state) about.tmrAbout_Timer();
    if (about.txtDatoVari->text().find("Minutos") == std::string::npos) state.SkipWithError("no panel was shown");
}
BENCHMARK(PanelRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
