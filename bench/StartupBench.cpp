// Start-up: from process start until the splash is first painted on screen, and the peak memory
// of that process, beside a bare Qt window that quits at its first paint. Each measurement starts
// this program again as a child that shows one window, tells the time of its first paint through a
// pipe and quits. The time is from the fork to that paint; until_exit_ms adds the child's way out.
// Each runs with the screen scaled by 100 % and by 200 % (the child's QT_SCALE_FACTOR), so the
// cost of a scaled screen shows beside the plain one; the screen must hold the splash at 200 %:
//   X11_SCREEN=2048x1536 tests/x11/run-in-x11.sh build/bench/bench_startup

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ratio>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AppSetup.h"
#include "startup/frmSplash.h"

namespace {

const char* const SplashChild = "--child-splash";
const char* const BareChild = "--child-bare";

using Clock = std::chrono::steady_clock;

// Writes the time of the window's first paint on screen to the pipe and quits the application.
class QuitAtFirstPaint : public QObject {
public:
    explicit QuitAtFirstPaint(int pipe) : pipe_(pipe) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget->isVisible() && !painted_) {
            painted_ = true;
            const std::int64_t at = Clock::now().time_since_epoch().count();
            if (write(pipe_, &at, sizeof at) != static_cast<ssize_t>(sizeof at)) std::exit(3);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    int pipe_;
    bool painted_ = false;
};

// argv[2] is the pipe's end for the time of the first paint.
int runChild(int argc, char** argv, bool splash) {
    QString why;
    if (!platform::prepareDisplay(why, QString::fromLocal8Bit(argv[0]))) return 2;
    QApplication app(argc, argv);
    QuitAtFirstPaint quitter(argc > 2 ? std::atoi(argv[2]) : -1);
    if (splash) {
        platform::configureApplication(app);
        auto* window = new startup::frmSplash(nullptr);
        window->installEventFilter(&quitter);
        window->show();
    } else {
        auto* window = new QWidget;
        window->resize(480, 380);
        window->installEventFilter(&quitter);
        window->show();
    }
    return app.exec();
}

// state.range(0) is the screen's scale in per cent.
void startAndWait(benchmark::State& state, const char* mode) {
    const std::string scale = std::to_string(static_cast<double>(state.range(0)) / 100.0);
    long peakKiB = 0;
    double untilExit = 0;
    for (auto _ : state) {
        int paint[2];
        if (pipe(paint) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const std::string paintEnd = std::to_string(paint[1]);
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            close(paint[0]);
            setenv("QT_SCALE_FACTOR", scale.c_str(), 1);
            execl("/proc/self/exe", "bench_startup", mode, paintEnd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(paint[1]);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const Clock::time_point exited = Clock::now();
        std::int64_t paintedAt = 0;
        const bool told = read(paint[0], &paintedAt, sizeof paintedAt) == static_cast<ssize_t>(sizeof paintedAt);
        close(paint[0]);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told) {
            state.SkipWithError("the child did not start a window (is there a display?)");
            break;
        }
        const Clock::time_point painted{Clock::duration(paintedAt)};
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
        untilExit += std::chrono::duration<double, std::milli>(exited - start).count();
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["until_exit_ms"] = benchmark::Counter(untilExit, benchmark::Counter::kAvgIterations);
}

void SplashUntilFirstPaint(benchmark::State& state) { startAndWait(state, SplashChild); }
void BareWindowUntilFirstPaint(benchmark::State& state) { startAndWait(state, BareChild); }

}  // namespace

BENCHMARK(BareWindowUntilFirstPaint)->ArgName("scale%")->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SplashUntilFirstPaint)->ArgName("scale%")->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], SplashChild) == 0) return runChild(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], BareChild) == 0) return runChild(argc, argv, false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
