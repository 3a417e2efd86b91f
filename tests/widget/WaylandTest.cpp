// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a Wayland compositor: a maximise request leaves each at its fixed size, and
// where the compositor leaves the frame to the program (weston), each window draws its own title
// bar, with no maximise. A compositor that takes offence ends the connection and the test.
#include "FreshStart.h"

#include "platform/CaptionBar.h"

#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

// The states the window system has put a window in, in order.
class StateLog : public QObject {
public:
    explicit StateLog(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~StateLog() override { window_->removeEventFilter(this); }

    std::vector<Qt::WindowStates> states;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            states.push_back(window_->windowState());
        return false;
    }

private:
    QWidget* window_;
};

class OnWayland : public FreshStart { };

// Shown, with its first frame on screen: only then has a user a title bar to maximise it by, and
// only then is its largest size no longer its own (FixedWindowSize.cpp).
bool ShownWithItsFirstFrame(TForm* form)
{
    form->show();
    return QTest::qWaitForWindowExposed(form) &&
           QTest::qWaitFor([form] { return form->maximumSize() != form->minimumSize(); });
}

TEST_F(OnWayland, AMaximiseRequestLeavesTheFixedSize)
{
    for (TForm* form : std::initializer_list<TForm*> {MainForm, AboutForm}) {
        // Shown a second time, as the About window is: each Show maps the window anew.
        ASSERT_TRUE(ShownWithItsFirstFrame(form));
        form->hide();
        ASSERT_TRUE(ShownWithItsFirstFrame(form));
        const QSize fixed = form->size();
        for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            const std::string what =
                form->objectName().toStdString() + (state == Qt::WindowMaximized ? " maximised" : " full screen");
            StateLog log(form);
            form->windowHandle()->setWindowState(state);
            // Granted by the compositor, then restored: by then it has judged the maximised frame.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return log.states.size() >= 2 && log.states.front() == state && log.states.back() == Qt::WindowNoState;
            })) << what;
            EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == fixed; }))
                << what << ": " << form->width() << "x" << form->height();
        }
        // As a drag on the frame's edge leaves it.
        form->resize(fixed + QSize(50, 40));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == fixed; })) << form->objectName().toStdString();
    }
}

// The buttons along the middle of `bar`, from left to right, each once.
std::vector<QStyle::SubControl> ButtonsAlong(const CaptionBar& bar, std::vector<QPoint>* centres)
{
    std::vector<QStyle::SubControl> buttons;
    std::vector<int> from, to;
    for (int x = 0; x < bar.width(); ++x) {
        const QStyle::SubControl hit = bar.ButtonAt({x, bar.height() / 2});
        if (hit == QStyle::SC_None)
            continue;
        if (buttons.empty() || buttons.back() != hit || to.back() != x - 1) {
            buttons.push_back(hit);
            from.push_back(x);
            to.push_back(x);
        }
        to.back() = x;
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        centres->push_back({(from[i] + to[i]) / 2, bar.height() / 2});
    return buttons;
}

TEST_F(OnWayland, TheWindowsTitleBarIsItsOwnWithNoMaximise)
{
    for (TForm* form : std::initializer_list<TForm*> {MainForm, AboutForm}) {
        const std::string name = form->objectName().toStdString();
        ASSERT_TRUE(ShownWithItsFirstFrame(form)) << name;
        const auto* bar = form->findChild<CaptionBar*>();
        // Qt draws no title bar of its own either way: the compositor frames the window, or
        // the window has its own bar.
        EXPECT_TRUE(form->windowHandle()->frameMargins().isNull()) << name;
        if (!bar) {
            form->hide();
            continue;
        }
        EXPECT_EQ(bar->geometry(), QRect(0, 0, form->width(), bar->Height())) << name;
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control != bar && !control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_")) {
                EXPECT_GE(control->y(), bar->height()) << name << ": " << control->objectName().toStdString();
            }
        }
        std::vector<QPoint> centres;
        const std::vector<QStyle::SubControl> minimiseAndClose {QStyle::SC_TitleBarMinButton,
                                                                QStyle::SC_TitleBarCloseButton};
        ASSERT_EQ(ButtonsAlong(*bar, &centres), minimiseAndClose) << name;
        // Shown again, it is still the window's own bar that frames it.
        form->hide();
        ASSERT_TRUE(ShownWithItsFirstFrame(form)) << name;
        EXPECT_TRUE(form->windowHandle()->frameMargins().isNull()) << name;
        EXPECT_EQ(form->findChildren<CaptionBar*>().size(), 1) << name;
        if (form != AboutForm) {
            form->hide();
            continue;
        }
        // A press that leaves the button before its release does nothing, as a button's.
        auto* target = const_cast<CaptionBar*>(bar);
        QTest::mousePress(target, Qt::LeftButton, {}, centres[1]);
        QTest::mouseRelease(target, Qt::LeftButton, {}, {centres[1].x(), bar->height() + 5});
        EXPECT_TRUE(form->isVisible());
        QTest::mouseClick(target, Qt::LeftButton, {}, centres[0]);
        EXPECT_TRUE(form->isMinimized());
        form->showNormal();
        QTest::mouseClick(target, Qt::LeftButton, {}, centres[1]);
        EXPECT_FALSE(form->isVisible()) << "the close button left the window up";
    }
}

// What a tiling compositor is shown each time a window maps; wayland_e2e.py reads its answer.
TEST_F(OnWayland, EachShowMapsTheWindowAtItsFixedSize)
{
    for (TForm* form : std::initializer_list<TForm*> {MainForm, AboutForm}) {
        QSize fixed;
        for (int shown = 1; shown <= 2; ++shown) {
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
            if (fixed.isEmpty())
                fixed = form->size();
            QTest::qWait(200);  // up long enough for the compositor's answer to be read
            EXPECT_EQ(form->size(), fixed) << form->objectName().toStdString() << " shown " << shown;
            form->hide();
        }
    }
}

}  // namespace
