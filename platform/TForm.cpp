// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "CaptionBar.h"
#include "Graphics.h"
#include "platform/desktop/FixedWindowSize.h"
#include "platform/desktop/Placement.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_StaticContents);
    setColor(color_);
    layoutFont_.ApplyTo(*this);
}

void TForm::setLeft(int left)
{
    left_ = left;
    ApplyFrame();
}

void TForm::setTop(int top)
{
    top_ = top;
    ApplyFrame();
}

void TForm::setClientWidth(int width)
{
    clientWidth_ = width;
    ApplyFrame();
}

void TForm::setClientHeight(int height)
{
    clientHeight_ = height;
    ApplyFrame();
}

void TForm::setColor(ColorKind color)
{
    color_ = color;
    QPalette p = palette();
    switch (color) {
    case clBtnFace: p.setColor(QPalette::Window, p.color(QPalette::Button)); break;
    }
    setPalette(p);
}

void TForm::setFontName(const QString& name) { layoutFont_.SetName(name, *this); }

void TForm::setFontHeight(int height) { layoutFont_.SetHeight(height, *this); }

void TForm::setBorderStyle(BorderStyleKind style)
{
    borderStyle_ = style;
    ApplyFrame();
}

void TForm::setBorderIcons(BorderIconSet icons)
{
    borderIcons_ = icons;
    ApplyFrame();
}

void TForm::ApplyFrame()
{
    // While the layout loads, Loaded applies the frame once, at the scaled size.
    if (!loaded_)
        return;
    const bool wasVisible = isVisible();
    switch (borderStyle_) {
    case bsSingle:
        // On Windows a thin fixed frame, with no sizing border. A window with a title bar of its
        // own has the buttons there: a button asked of the frame would make Qt frame it again.
        setWindowFlags(captionBar_ ? Qt::Window | Qt::FramelessWindowHint
                                   : Qt::Window | Qt::CustomizeWindowHint | ButtonHints() | Qt::WindowTitleHint |
                                         Qt::MSWindowsFixedSizeDialogHint);
        SetFixedWindowSize(this, ScaledClientSize());
        break;
    }
    Place();
    if (wasVisible)
        show();
}

Qt::WindowFlags TForm::ButtonHints() const
{
    Qt::WindowFlags hints;
    if (borderIcons_ & biSystemMenu)
        hints |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ & biMinimize)
        hints |= Qt::WindowMinimizeButtonHint;
    return hints;
}

void TForm::DrawOwnCaption()
{
    captionBar_ = new CaptionBar(this, ButtonHints());
    ScaleChildren(this);
    ApplyFrame();
}

int TForm::CaptionHeight() const { return captionBar_ ? captionBar_->Height() : 0; }

QSize TForm::ScaledClientSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {WholeDeviceLength(MulDiv(clientWidth_, scaleNumerator_, ScaleDenominator), ratio),
            WholeDeviceLength(MulDiv(clientHeight_, scaleNumerator_, ScaleDenominator), ratio) + CaptionHeight()};
}

void TForm::Place()
{
    // The frame counts once the window system has told it, after the window is first shown.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // The place is the screen's own pixels, as the layout's fonts follow the screen's dpi:
    // where Qt enlarges the window by a factor, the place is divided by it.
    const qreal ratio = devicePixelRatioF();
    const QRect outer(qRound(left_ / ratio), qRound(top_ / ratio), width() + frame.left() + frame.right(),
                      height() + frame.top() + frame.bottom());
    const QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(screen ? FittedPosition(outer, screen->availableGeometry()) : outer.topLeft());
    framePlaced_ = !frame.isNull();
}

void TForm::Loaded()
{
    layoutDpi_ = LayoutDpi(*this);
    scaleNumerator_ = QFontMetrics(font()).height();
    if (scaleNumerator_ != ScaleDenominator)
        ScaleChildren(this);
    // A label sized to a text in a face wider than the one laid out (a stand-in serif) may
    // reach a picture beside it: the picture stays whole above it.
    for (QWidget* image : findChildren<TImage*>())
        image->raise();
    loaded_ = true;
    ApplyFrame();
}

void TForm::ScaleChildren(QWidget* parent)
{
    auto scaled = [this](int v) { return MulDiv(v, scaleNumerator_, ScaleDenominator); };
    // The window's own title bar, where it draws one, is above the layout.
    const int top = parent == this ? CaptionHeight() : 0;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_"))
            continue;
        // Each scaling starts from the layout's own geometry, kept from the first.
        static constexpr const char* LaidOut = "geksagraf_laid_out";
        if (!child->property(LaidOut).isValid())
            child->setProperty(LaidOut, child->geometry());
        const QRect g = child->property(LaidOut).toRect();
        if (auto* label = qobject_cast<TLabel*>(child); label && label->AutoSize())
            child->move(scaled(g.x()), top + scaled(g.y()));
        else
            child->setGeometry(scaled(g.x()), top + scaled(g.y()), scaled(g.width()), scaled(g.height()));
        if (qobject_cast<TPanel*>(child))
            ScaleChildren(child);
    }
}

void TForm::Rescale()
{
    if (LayoutDpi(*this) == layoutDpi_)
        return;
    layoutDpi_ = LayoutDpi(*this);
    layoutFont_.ApplyTo(*this);
    // Labels with faces of their own scale them for the new screen too.
    for (TLabel* label : findChildren<TLabel*>())
        label->setFontHeight(label->FontHeight());
    scaleNumerator_ = QFontMetrics(font()).height();
    ScaleChildren(this);
    if (borderStyle_ == bsSingle)
        SetFixedWindowSize(this, ScaledClientSize());
}

void TForm::Show() { show(); }

void TForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Framed by Qt on Wayland: framed again by the window itself, before its first frame is drawn.
    if (visible && loaded_ && !captionBar_ && CaptionBar::QtFrames(this))
        DrawOwnCaption();
}

void TForm::SetFocus()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        emit OnActivate(this);
    // The window manager has framed the window: now it is known whether the frame fits too.
    if (event->type() == QEvent::Move && loaded_ && !framePlaced_ && isVisible())
        Place();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // A Wayland compositor tells a fractional scale once the window is shown: the size is
    // made whole at it.
    if (event->type() == QEvent::DevicePixelRatioChange && loaded_ && borderStyle_ == bsSingle) {
        if (captionBar_)
            ScaleChildren(this);  // below a title bar made whole at the new scale
        SetFixedWindowSize(this, ScaledClientSize());
    }
#endif
    return QWidget::event(event);
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window dragged to a screen of another dpi (Windows' per-monitor dpi, X11's screens)
    // takes that screen's layout, as one made there would have.
    if (!watchingScreen_ && windowHandle()) {
        watchingScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &TForm::Rescale);
    }
    if (!event->spontaneous())
        emit OnShow(this);
}

void TForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.end();
    emit OnPaint(this);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closing hides the window and keeps it, native window and all, for the next Show;
    // closing the main window ends the program (TApplication listens to Closed).
    event->ignore();
    hide();
    emit Closed();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (escapeCloses_ && event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
