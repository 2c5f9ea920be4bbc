// What the About window does on its own thread at each activation and every second, on this
// computer: reading the facts, building the report or the memory panel and showing it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "about/frmAbout.h"
#include "controls/TextBox.h"
#include "support/Controls.h"
#include "support/about/AboutFakes.h"

namespace {

// A window of its own for each benchmark, gone before the application object is.
about::AboutContext measuredContext(RecordingMusic& music) {
    about::AboutContext context;
    context.music = &music;  // no device: no music while measuring
    return context;
}

void ReportBuild(benchmark::State& state) {
    RecordingMusic music;
    about::frmAbout about(measuredContext(music));
    for (auto _ : state) about.Form_Activate();
    if (control<controls::TextBox>(about, QStringLiteral("txtDatos"))->text().empty())
        state.SkipWithError("no report was shown");
}
BENCHMARK(ReportBuild)->Unit(benchmark::kMillisecond);

void PanelRefresh(benchmark::State& state) {
    RecordingMusic music;
    about::frmAbout about(measuredContext(music));
    for (auto _ : state) about.tmrAbout_Timer();
    if (control<controls::TextBox>(about, QStringLiteral("txtDatoVari"))->text().find("Minutos") == std::string::npos)
        state.SkipWithError("no panel was shown");
}
BENCHMARK(PanelRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
