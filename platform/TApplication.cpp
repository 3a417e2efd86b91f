// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/desktop/DesktopBus.h"
#include "Graphics.h"
#include "platform/desktop/ScreenDepth.h"
#include "TForm.h"
#include "platform/desktop/WindowSystem.h"

namespace {
TApplication instance;

// Read by the built-in decoder its name calls for: left to guess, Qt loads every image plugin to ask.
QIcon IconFromResource(const QString& resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
}  // namespace
TApplication* const Application = &instance;

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // Only exit() called inside the message loop gets here while it runs: Qt ends so a program
    // whose display went away. Closing windows on that display waits for ever (Qt 6.8), and
    // nothing outside the process is left to tidy: end now, as Qt meant to.
    if (inLoop_)
        std::_Exit(EXIT_FAILURE);
    Terminate();
}

void TApplication::Initialize(const char* programName)
{
    // Layout pixels are device pixels: fonts follow the screen's dpi, and the
    // forms scale positions by the font's line height themselves.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Qt needs a UTF-8 locale and takes C.UTF-8 when none is set, warning on every start;
    // a session that names no locale at all gets the same without the warning.
    if (qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LC_CTYPE") &&
        qEnvironmentVariableIsEmpty("LANG"))
        qputenv("LC_CTYPE", "C.UTF-8");
    ChooseWindowSystem();
    const char* silentBus = KeepOffSilentDesktopBus();
    argv_[0] = const_cast<char*>(programName);
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    if (silentBus)
        std::fprintf(stderr,
                     "%s: %s does not answer; starting without it, so screen readers cannot reach the program.\n",
                     qPrintable(QCoreApplication::applicationName()), silentBus);
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFontSubstitutes();
}

void TApplication::Adopt(TForm* form)
{
    forms_.append(form);
    if (mainForm_)
        return;
    mainForm_ = form;
    QObject::connect(form, &TForm::Closed, qt_.get(), &QCoreApplication::quit);
    // Queued behind the paint, so that it runs once the frame is flushed to the screen.
    QObject::connect(
        form, &TForm::OnPaint, qt_.get(), [this] { QTimer::singleShot(0, qt_.get(), [this] { FirstFrameShown(); }); },
        Qt::SingleShotConnection);
}

void TApplication::AfterFirstFrame(std::function<void()> step)
{
    if (firstFrameShown_)
        step();
    else
        afterFirstFrame_.append(std::move(step));
}

void TApplication::FirstFrameShown()
{
    firstFrameShown_ = true;
    // A step may add another: it runs at once.
    const QList<std::function<void()>> steps = std::exchange(afterFirstFrame_, {});
    for (const auto& step : steps)
        step();
}

void TApplication::SetIconFromMainForm()
{
    if (mainForm_ && !mainForm_->Icon().isEmpty())
        QApplication::setWindowIcon(IconFromResource(mainForm_->Icon()));
}

int TApplication::Run()
{
    // Qt's widgets crash painting on such a screen: better to say so and stop.
    if (const int depth = ScreenDepth(); depth > 0 && depth < LeastPaintableDepth) {
        std::fprintf(stderr, "%s: the screen has %d bits per pixel; the program needs at least %d.\n",
                     qPrintable(QCoreApplication::applicationName()), depth, LeastPaintableDepth);
        Terminate();
        return 1;
    }
    if (mainForm_)
        mainForm_->Show();
    inLoop_ = true;
    QApplication::exec();
    inLoop_ = false;
    Terminate();
    return 0;
}

void TApplication::Terminate()
{
    afterFirstFrame_.clear();
    firstFrameShown_ = false;
    qDeleteAll(forms_);
    forms_.clear();
    mainForm_ = nullptr;
    qt_.reset();
}
