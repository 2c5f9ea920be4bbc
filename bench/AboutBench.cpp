// The About window: from creating it until it is shown and first painted (without the report and
// without sound), beside a plain frameless dialog of the same size that is not colour-keyed, and one
// torch tick including the update of the window's shape. Runs on the offscreen platform unless
// another is chosen (QT_QPA_PLATFORM=xcb under Xvfb measures a real one). A scaled screen is
// measured by running it again with another scale, beside the plain one:
//   X11_SCREEN=2048x1536 QT_SCALE_FACTOR=1 QT_QPA_PLATFORM=xcb tests/x11/run-in-x11.sh build/bench/bench_about
//   X11_SCREEN=2048x1536 QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb tests/x11/run-in-x11.sh build/bench/bench_about
// (or X11_XFT_DPI=192 for the desktop's way to 200 %).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QSize>

#include "about/frmAbout.h"
#include "support/about/AboutFakes.h"

namespace {

RecordingMusic music;  // no device: the window plays nothing
RecordingLinks links;

about::AboutContext quietContext() {
    about::AboutContext context;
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
        about::frmAbout about(quietContext());
        about.installEventFilter(&paint);
        about.show();
        while (!paint.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        about.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenUntilPainted)->Unit(benchmark::kMillisecond);

// What any window of that size costs to open on this screen: Qt's part of the figure above.
void PlainDialogUntilPainted(benchmark::State& state) {
    const QSize size = about::frmAbout(quietContext()).size();
    for (auto _ : state) {
        FirstPaint paint;
        QDialog plain(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        plain.setFixedSize(size);
        plain.installEventFilter(&paint);
        plain.show();
        while (!paint.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        plain.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(PlainDialogUntilPainted)->Unit(benchmark::kMillisecond);

void TorchTick(benchmark::State& state) {
    about::frmAbout about(quietContext());
    about.show();
    QApplication::processEvents();
    for (auto _ : state) about.tmrImg_Timer();
}
BENCHMARK(TorchTick)->Unit(benchmark::kMicrosecond);

}  // namespace
