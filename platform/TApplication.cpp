// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/desktop/DesktopBus.h"
#include "platform/desktop/FontConfiguration.h"
#include "platform/desktop/Headroom.h"
#include "platform/desktop/LostDisplay.h"
#include "Graphics.h"
#include "platform/desktop/ScreenDepth.h"
#include "TForm.h"
#include "platform/desktop/WindowSystem.h"
#include "runtime/BmpDecoder.h"

namespace {
// Owns the program's life cycle through one static object, reached by the Application pointer.
// Initialize creates the QApplication and must come before any form; each created form passes
// through Adopt, and the first becomes the main window. Run shows that window and blocks in the
// event loop; Adopt has tied its Closed signal to quit, so closing it lets Run tear everything
// down with Terminate. Work given to AfterFirstFrame waits in a list until the first frame is
// shown.
TApplication instance;

// The icon is a bitmap with a palette (runtime/BmpDecoder.h), stored uncompressed.
QIcon IconFromResource(const QString& resource)
{
    const QResource icon(resource);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(icon.data());
    // A compressed resource, or a bitmap the decoder refuses, gives a null icon.
    const auto decoded = icon.compressionAlgorithm() == QResource::NoCompression
                             ? DecodePaletteBmp(bytes, static_cast<std::size_t>(icon.size()))
                             : std::nullopt;
    if (!decoded)
        return {};
    QImage image(decoded->width, decoded->height, QImage::Format_RGB32);
    // Row y starts at y * width in the decoded pixels: with 32 columns, row 2 starts at 64.
    for (int y = 0; y < decoded->height; ++y)
        std::copy_n(decoded->rgb.data() + static_cast<std::size_t>(y) * decoded->width, decoded->width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return QIcon(QPixmap::fromImage(image));
}
}  // namespace
TApplication* const Application = &instance;

TApplication::TApplication() = default;

// The instance is static, so this runs at process exit, also after std::exit in Initialize, when
// qt_ is still null.
TApplication::~TApplication() { Terminate(); }

void TApplication::Initialize(const char* programName)
{
    // Short of memory or threads, the libraries beneath Qt crash or hang: say why and stop first.
    const char* slash = std::strrchr(programName, '/');
    const char* name = slash ? slash + 1 : programName;
    if (!HasMemoryToStart()) {
        SayOutOfMemory(name);
        std::exit(EXIT_FAILURE);
    }
    EndWhenOutOfMemory(name);
    ShareOneHeapAmongThreads();
    PrepareWindowSystem();
    // The fonts' configuration loads beside the asking of the buses and the making of Qt's
    // application object; its thread, started, has shown that Qt's own can start too.
    if (!StartLoadingFontConfiguration() && !CanStartAnotherTask()) {
        SayOutOfMemory(name);
        std::exit(EXIT_FAILURE);
    }
    const char* silentBus = KeepOffSilentDesktopBus(AwaitFontConfiguration);
    argv_[0] = const_cast<char*>(programName);
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    AwaitFontConfiguration();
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
    // Set before the steps run, or a step added by one of them would join a list that is not run
    // again.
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
    RunUntilQuitOrDisplayLost();
    Terminate();
    return 0;
}

// The order matters: widgets must be deleted while the QApplication still lives. Pending steps are
// dropped unrun. A second call, as by the destructor after Run, finds empty lists and a null qt_.
void TApplication::Terminate()
{
    afterFirstFrame_.clear();
    firstFrameShown_ = false;
    qDeleteAll(forms_);
    forms_.clear();
    mainForm_ = nullptr;
    qt_.reset();
}
