// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window laid out by a .ui file: fixed client size, placed at its
// layout's screen position, scaled to the screen's density once loaded.
#pragma once

#include "Graphics.h"
#include "HandlerTypes.h"

#include <QWidget>

class CaptionBar;

class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE setClientHeight)
    Q_PROPERTY(ColorKind Color READ Color WRITE setColor)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
    Q_PROPERTY(BorderStyleKind BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(BorderIconSet BorderIcons READ BorderIcons WRITE setBorderIcons)
    Q_PROPERTY(bool EscapeCloses READ EscapeCloses WRITE setEscapeCloses)
    Q_PROPERTY(bool Dialog READ Dialog WRITE setDialog)
    Q_PROPERTY(QString Icon READ Icon WRITE setIcon)

public:
    // The layouts' one background: the desktop's face of buttons and windows.
    enum ColorKind { clBtnFace };
    Q_ENUM(ColorKind)
    // The layouts' one border: a caption and a fixed size.
    enum BorderStyleKind { bsSingle };
    Q_ENUM(BorderStyleKind)
    enum BorderIcon { biSystemMenu = 1, biMinimize = 2 };
    Q_DECLARE_FLAGS(BorderIconSet, BorderIcon)
    Q_FLAG(BorderIconSet)

    explicit TForm(QWidget* owner = nullptr);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    int Left() const { return left_; }
    void setLeft(int left);
    int Top() const { return top_; }
    void setTop(int top);
    int ClientWidth() const { return clientWidth_; }
    void setClientWidth(int width);
    int ClientHeight() const { return clientHeight_; }
    void setClientHeight(int height);
    ColorKind Color() const { return color_; }
    void setColor(ColorKind color);
    QString FontName() const { return layoutFont_.Name(); }
    void setFontName(const QString& name);
    int FontHeight() const { return layoutFont_.Height(); }
    void setFontHeight(int height);
    BorderStyleKind BorderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyleKind style);
    BorderIconSet BorderIcons() const { return borderIcons_; }
    void setBorderIcons(BorderIconSet icons);
    // Escape closes the window as its close box does: for windows that may have no frame to close.
    bool EscapeCloses() const { return escapeCloses_; }
    void setEscapeCloses(bool closes) { escapeCloses_ = closes; }
    // A screen reader meets the window as a dialog, and reads its texts when it opens. Only
    // what a reader is told: the frame, the taskbar entry and the modelessness stay a window's.
    bool Dialog() const { return dialog_; }
    void setDialog(bool dialog) { dialog_ = dialog; }
    // An image compiled into the program, by resource path; the application shows it once started.
    QString Icon() const { return icon_; }
    void setIcon(const QString& resource) { icon_ = resource; }

    // The ratio by which the layout is scaled: the window font's line height over 13. A window
    // moved to a screen of another density is scaled again, from its layout, for that one.
    int ScaleNumerator() const { return scaleNumerator_; }
    static constexpr int ScaleDenominator = 13;

    void Show();
    void SetFocus();

    void setVisible(bool visible) override;

signals:
    void OnShow(TObject* Sender);
    void OnActivate(TObject* Sender);
    void OnPaint(TObject* Sender);
    void Closed();

protected:
    // Called once the layout is loaded: scales positions and sizes to the screen.
    void Loaded();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyFrame();
    Qt::WindowFlags ButtonHints() const;  // the border icons' buttons, on whichever title bar
    void DrawOwnCaption();
    int CaptionHeight() const;       // of the title bar the window draws itself, if it does
    QSize ScaledClientSize() const;  // the layout's client area, a whole number of device pixels
    void Place();
    void ScaleChildren(QWidget* parent);
    void Rescale();  // for the density of the screen the window is on now

    int left_ = 0;
    int top_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    ColorKind color_ = clBtnFace;
    LayoutFont layoutFont_ {QStringLiteral("MS Sans Serif"), 11};
    BorderStyleKind borderStyle_ = bsSingle;
    BorderIconSet borderIcons_ = BorderIconSet(biSystemMenu | biMinimize);
    bool escapeCloses_ = false;
    bool dialog_ = false;
    QString icon_;
    CaptionBar* captionBar_ = nullptr;
    int scaleNumerator_ = ScaleDenominator;
    int layoutDpi_ = 0;  // the dpi the fonts are scaled for
    bool loaded_ = false;
    bool watchingScreen_ = false;
    bool framePlaced_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::BorderIconSet)
