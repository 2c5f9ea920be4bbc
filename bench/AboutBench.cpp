// The About window: from creating it until it is shown and first painted (without the report and
// without sound), and one torch tick including the update of the window's shape. Runs on the
// offscreen platform unless another is chosen (QT_QPA_PLATFORM=xcb under Xvfb measures a real one).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "about/frmAbout.h"
#include "support/about/AboutFakes.h"

namespace {

RecordingMusic music;  // no device: the window plays nothing
RecordingLinks links;

AboutContext quietContext() {
    AboutContext context;
    context.music = &music;
    context.links = &links;
    return context;
}

// Notes the window's first paint once it is on screen.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && static_cast<QWidget*>(watched)->isVisible()) painted = true;
        return false;
    }
};

void OpenUntilPainted(benchmark::State& state) {
    for (auto _ : state) {
        FirstPaint paint;
        frmAbout about(quietContext());
        about.installEventFilter(&paint);
        about.show();
        while (!paint.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        about.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenUntilPainted)->Unit(benchmark::kMillisecond);

void TorchTick(benchmark::State& state) {
    frmAbout about(quietContext());
    about.show();
    QApplication::processEvents();
    for (auto _ : state) about.tmrImg_Timer();
}
BENCHMARK(TorchTick)->Unit(benchmark::kMicrosecond);

}  // namespace
