// A message box's text label for an error about a file whose name is 255 bytes, 10,000 and 100,000
// bytes long: made, sized as the box sizes it, and drawn once. What is drawn is at most what the
// screen holds, so the cost must stay the same however long the name grows.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

#include "controls/WrappingLabel.h"

static void LabelOfALongName(benchmark::State& state) {
    const QString text = QStringLiteral("No se pudo abrir el archivo /tmp/%1: El nombre de archivo es demasiado largo")
                             .arg(QString(static_cast<qsizetype>(state.range(0)), u'n'));
    for (auto _ : state) {
        controls::WrappingLabel label(text);
        const QSize size = label.sizeHint();
        label.resize(size.width(), label.heightForWidth(size.width()));
        QImage drawn(label.size(), QImage::Format_ARGB32_Premultiplied);
        label.render(&drawn);
        benchmark::DoNotOptimize(drawn.bits());
    }
}
BENCHMARK(LabelOfALongName)->Arg(255)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
