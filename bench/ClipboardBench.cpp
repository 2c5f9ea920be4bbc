// A paste of ten megabytes of text that another program owns, sent in parts (INCR): the X11
// reader from the request to the answer on the windows' thread, and a pane's paste from the key to
// its text. On an X server only:
//   tests/x11/run-in-x11.sh build/bench/bench_clipboard

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLatin1String>
#include <optional>
#include <utility>

#include "controls/TextBox.h"
#include "support/x11/SelectionOwner.h"
#include "system/clipboard/ClipboardReader.h"
#include "system/clipboard/X11ClipboardReader.h"

namespace {

// Ten MiB (10 << 20 = 10,485,760 bytes) of lowercase letters cycling a to z, with a newline at
// every index where i % 81 == 80, so each line holds 80 letters.
QByteArray tenMegabytes() {
    QByteArray text(10 << 20, 'x');
    for (qsizetype i = 0; i < text.size(); ++i) text[i] = (i % 81 == 80) ? '\n' : char('a' + i % 26);
    return text;
}

// A platform other than xcb marks the benchmark skipped with the reason, and callers return at
// once on false, so an offscreen run reports why nothing was measured.
bool onX11(benchmark::State& state) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return true;
    state.SkipWithError("needs an X server (QT_QPA_PLATFORM=xcb)");
    return false;
}

}  // namespace

static void ReadTenMegabytes(benchmark::State& state) {
    if (!onX11(state)) return;
    const QByteArray text = tenMegabytes();
    // The owner serves this text on CLIPBOARD as UTF8_STRING for the whole benchmark, so every
    // iteration reads the same ten megabytes from it.
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", text}});
    clipboard::X11ClipboardReader reader;
    for (auto _ : state) {
        std::optional<clipboard::Answer> got;
        // The answer comes through the callback, so the loop below pumps events until it sets got;
        // a fresh optional each iteration keeps an earlier answer from ending the wait.
        reader.read({}, [&](clipboard::Answer answer) { got = std::move(answer); });
        while (!got) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A missing or short text ends the run with an error instead of timing a partial transfer.
        if (!got->text || got->text->size() != text.size()) {
            state.SkipWithError("the text did not come whole");
            break;
        }
    }
    // Iterations times 10,485,760 bytes, so the reported rate is bytes per second of real time,
    // which UseRealTime makes the clock.
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(ReadTenMegabytes)->Unit(benchmark::kMillisecond)->UseRealTime();

static void PasteTenMegabytesIntoAPane(benchmark::State& state) {
    if (!onX11(state)) return;
    SelectionOwner owner("CLIPBOARD", {{"UTF8_STRING", tenMegabytes()}});
    controls::TextBox pane;
    // The box may keep 7000 of the roughly ten million characters offered; the check below
    // requires exactly 7000.
    pane.setMaxLength(7000);
    for (auto _ : state) {
        // Emptied each iteration so every paste fills the pane from nothing.
        pane.setText("");
        QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(&pane, &ctrlV);
        while (pane.clipboardReader().pending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (pane.text().size() != 7000) {
            state.SkipWithError("the pane was not filled");
            break;
        }
    }
}
BENCHMARK(PasteTenMegabytesIntoAPane)->Unit(benchmark::kMillisecond)->UseRealTime();
