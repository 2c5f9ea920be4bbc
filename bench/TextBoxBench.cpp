// One keystroke into a text box that holds 6999 characters: the key event, the insertion, the
// byte mapping and the Change signal, on the offscreen platform. And a paste of fifty million
// characters (100 MB of text) into an empty box, which keeps 7000 of them: ASCII, accented
// letters, ideographs; its cost must not grow with what was offered.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QString>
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

static void PasteOfFiftyMillionCharacters(benchmark::State& state) {
    const QChar units[] = {QChar(u'x'), QChar(0x00E9), QChar(0x4E2D)};
    QApplication::clipboard()->setText(QString(50'000'000, units[state.range(0)]));
    controls::TextBox box;
    box.setMaxLength(7000);
    for (auto _ : state) {
        state.PauseTiming();
        box.setText("");
        state.ResumeTiming();
        box.paste();
    }
    if (box.text().size() != 7000) state.SkipWithError("the paste did not fill the box");
    QApplication::clipboard()->clear();
}
BENCHMARK(PasteOfFiftyMillionCharacters)->ArgName("ascii_accented_ideographs")->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
