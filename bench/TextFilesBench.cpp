// Loading a 100 MiB file into a pane, which stops once the pane is known to be full, and saving a
// full pane. Each load reports the process's peak memory before and after its runs.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <sys/resource.h>

#include "textfiles/PaneRules.h"
#include "textfiles/TextFiles.h"

namespace {

constexpr qint64 HugeFileBytes = 100 * 1024 * 1024;

double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// Lines of text with CR LF, written a line at a time so that making it costs no memory.
const QString& hugeFile() {
    static const QString path = [] {
        const QString name = folder().filePath(QStringLiteral("grande.txt"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly)) return QString();
        const std::string line = std::string(78, 'x') + "\r\n";
        for (qint64 written = 0; written < HugeFileBytes; written += static_cast<qint64>(line.size()))
            file.write(line.data(), static_cast<qint64>(line.size()));
        return name;
    }();
    return path;
}

void LoadHugeFile(benchmark::State& state, textfiles::Pane pane) {
    const QString& path = hugeFile();
    const double before = peakMemoryMiB();
    for (auto _ : state) {
        textfiles::LoadResult loaded = textfiles::loadPane(pane, path);
        if (loaded.error || !loaded.pane.truncated) state.SkipWithError("the file did not fill the pane");
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["peak_MiB_before"] = before;
    state.counters["peak_MiB_after"] = peakMemoryMiB();
}

void LoadHugeFileIntoSourcePane(benchmark::State& state) { LoadHugeFile(state, textfiles::Pane::Source); }
void LoadHugeFileIntoResultPane(benchmark::State& state) { LoadHugeFile(state, textfiles::Pane::Result); }

void SaveFullPane(benchmark::State& state) {
    const QString path = folder().filePath(QStringLiteral("guardado.txt"));
    std::string text;
    while (text.size() < textfiles::PaneLimit) text += std::string(58, 'y') + "\r\n";
    text.resize(textfiles::PaneLimit);
    for (auto _ : state) {
        if (textfiles::savePane(path, text)) state.SkipWithError("the save failed");
    }
}

}  // namespace

BENCHMARK(LoadHugeFileIntoSourcePane)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadHugeFileIntoResultPane)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFullPane)->Unit(benchmark::kMicrosecond);
