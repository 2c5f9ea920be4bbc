// One keystroke into a text box that holds 6999 characters: the key event, the insertion, the
// byte mapping and the Change signal, on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QTextCursor>
#include <string>

#include "controls/TextBox.h"

static void KeystrokeAtTheLimit(benchmark::State& state) {
    controls::TextBox box;
    box.setMaxLength(7000);
    std::string text;
    while (text.size() < 6999) text += (text.size() % 60 == 58) ? std::string("\r\n") : std::string("x");
    text.resize(6999);
    int changes = 0;
    QObject::connect(&box, &controls::TextBox::Change, [&] { ++changes; });
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(text);
        box.moveCursor(QTextCursor::End);
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
    }
    if (box.text().size() != 7000) state.SkipWithError("the keystroke did not reach the box");
    benchmark::DoNotOptimize(changes);
}
BENCHMARK(KeystrokeAtTheLimit)->Unit(benchmark::kMicrosecond);
