// Cost of painting one glass panel: with its backdrop reused (nothing behind it changed) and
// with a fresh saturate-and-blur pass (something behind it changed since the last paint).
#include "app/utils/theme_style.h"
#include "app/widgets/glass_panel.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace lumivanta;

namespace {

// Bars of colour behind the glass; `shift` moves them.
class Backdrop : public QWidget
{
public:
    int shift = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xED, 0xF0, 0xF6));
        const QColor colours[] = {QColor(0x3D, 0x6F, 0xE5), QColor(0x17, 0xA1, 0x84), QColor(0xC9, 0x86, 0x2A)};
        // Starts one period to the left so that bars enter from the edge: shift 0 begins at x =
        // -60, shift 30 at -30. The remainder makes the picture repeat every 60 pixels.
        for (int x = shift % 60 - 60, i = 0; x < width(); x += 60, ++i)
            p.fillRect(x, 0, 30, height(), colours[i % 3]);
    }
};

// An unshown window with the bars behind one glass panel, plus the image the panel is painted
// into. The window owns both widgets, so the raw pointers are valid only as long as it lives.
struct Stage
{
    Stage(GlassLevel level, QSize size)
    {
        window = std::make_unique<QWidget>();
        window->resize(1200, 800);
        // Created before the panel, because later siblings stack on top and the bars must lie
        // behind the glass.
        backdrop = new Backdrop;
        backdrop->setParent(window.get());
        backdrop->setGeometry(window->rect());
        panel = new GlassPanel(level, window.get());
        panel->setGeometry(QRect(QPoint(200, 200), size));
        target = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    void paint()
    {
        // render() draws over what the image already holds; without clearing, translucent paints
        // would pile up.
        target.fill(Qt::transparent);
        panel->render(&target);
    }
    std::unique_ptr<QWidget> window;
    Backdrop *backdrop;
    GlassPanel *panel;
    QImage target;
};

struct Case
{
    GlassLevel level;
    QSize size;
};

// The benchmarks pick a case by index, so their DenseRange(0, 2) has to change along with the
// number of entries.
const Case cases[] = {
    {GlassLevel::chrome, QSize(79, 800)},  // the navigation rail
    {GlassLevel::panel, QSize(460, 140)},  // a floating panel
    {GlassLevel::sheet, QSize(480, 520)},  // a modal sheet
};

// Reports the filter passes since `before`, divided by the iterations: 500 passes in 500
// iterations show as 1, and none as 0.
void report(benchmark::State &state, const Stage &stage, int before)
{
    state.counters["filters/paint"] =
        benchmark::Counter(stage.panel->backdropFilterCount() - before, benchmark::Counter::kAvgIterations);
    state.SetLabel(toString(stage.panel->level()).toStdString());
}

void cachedBackdrop(benchmark::State &state)
{
    const Case &c = cases[state.range(0)];
    Stage stage(c.level, c.size);
    // The first paint happens outside the loop, and the count is read after it, so neither the
    // timing nor the counter includes filling the cache.
    stage.paint();
    const int before = stage.panel->backdropFilterCount();
    for (auto _ : state)
        stage.paint();
    report(state, stage, before);
}

void freshBlur(benchmark::State &state)
{
    const Case &c = cases[state.range(0)];
    Stage stage(c.level, c.size);
    stage.paint();
    const int before = stage.panel->backdropFilterCount();
    for (auto _ : state) {
        // Half a period per step: consecutive paints see different bars, alternating between two
        // pictures.
        stage.backdrop->shift += 30; // the bars swap colours
        stage.paint();
    }
    report(state, stage, before);
}

} // namespace

BENCHMARK(cachedBackdrop)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(freshBlur)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the default must be set
    // before that; a platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyTheme(app, AppTheme::lightTheme());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
