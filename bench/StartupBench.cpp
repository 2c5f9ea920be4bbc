// Start-up: from process start until the splash is first painted on screen, and the peak memory
// of that process, beside a bare Qt window that quits at its first paint. Each measurement starts
// this program again as a child that shows one window and quits once it has been painted.
// Needs a display (run it under xvfb-run or tests/x11/run-in-x11.sh).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AppSetup.h"
#include "startup/frmSplash.h"

namespace {

const char* const SplashChild = "--child-splash";
const char* const BareChild = "--child-bare";

// Quits the application right after the window's first paint on screen.
class QuitAtFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget->isVisible())
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

int runChild(int argc, char** argv, bool splash) {
    QString why;
    if (!appsetup::prepareDisplay(why, QString::fromLocal8Bit(argv[0]))) return 2;
    QApplication app(argc, argv);
    QuitAtFirstPaint quitter;
    if (splash) {
        appsetup::configure(app);
        auto* window = new frmSplash(nullptr);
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

void startAndWait(benchmark::State& state, const char* mode) {
    long peakKiB = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            execl("/proc/self/exe", "bench_startup", mode, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not start a window (is there a display?)");
            break;
        }
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

void SplashUntilFirstPaint(benchmark::State& state) { startAndWait(state, SplashChild); }
void BareWindowUntilFirstPaint(benchmark::State& state) { startAndWait(state, BareChild); }

}  // namespace

BENCHMARK(BareWindowUntilFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SplashUntilFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], SplashChild) == 0) return runChild(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], BareChild) == 0) return runChild(argc, argv, false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
