// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In-process timings of the windows on Qt's offscreen platform.
#include "ui/AboutFormUnit.h"
#include "ui/MainFormUnit.h"

#include "platform/desktop/Beep.h"
#include "platform/TApplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {

// Counts the paint events a widget has finished.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int painted = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        painted += e->type() == QEvent::Paint;
        return false;
    }
};

void WaitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// From Enter in the field to the figure box repainted on screen.
void BM_EnterToFigurePainted(benchmark::State& state)
{
    MainForm = NewForm<TMainForm>();
    AboutForm = NewForm<TAboutForm>();
    MainForm->show();
    (void)QTest::qWaitForWindowExposed(MainForm);
    MainForm->ValueEdit->setFocus();
    PaintCounter counter(MainForm->DrawBox);
    int n = 1;
    for (auto _ : state) {
        state.PauseTiming();
        MainForm->ValueEdit->setText(QString::number(n));
        n = n % 64 + 1;
        QCoreApplication::processEvents();
        const int before = counter.painted;
        state.ResumeTiming();
        QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return);
        WaitUntil([&] { return counter.painted > before; });
    }
    delete AboutForm;
    delete MainForm;
}

// From the About click to both pictures painted: the first time decodes them.
void BM_AboutClickToPainted(benchmark::State& state)
{
    const bool first = state.range(0) == 1;
    MainForm = NewForm<TMainForm>();
    MainForm->show();
    (void)QTest::qWaitForWindowExposed(MainForm);
    AboutForm = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        if (first || !AboutForm) {
            delete AboutForm;
            AboutForm = NewForm<TAboutForm>();
        }
        AboutForm->hide();
        QCoreApplication::processEvents();
        PaintCounter one(AboutForm->Image1), two(AboutForm->Image2);
        state.ResumeTiming();
        MainForm->AboutButton->click();
        WaitUntil([&] { return one.painted > 0 && two.painted > 0; });
    }
    delete AboutForm;
    delete MainForm;
}

}  // namespace

BENCHMARK(BM_EnterToFigurePainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AboutClickToPainted)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SetBeepListener([] { /* silent: a beep is not what is measured */ });
    Application->Initialize("geksagraf-bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Terminate();
    return 0;
}
