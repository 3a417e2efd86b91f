// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a Wayland compositor: a maximise request, as Qt's title bar makes it, leaves
// each at its fixed size. A compositor that takes offence ends the connection and the test.
#include "FreshStart.h"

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
