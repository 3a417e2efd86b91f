// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Placement.h"

#include <gtest/gtest.h>

namespace {

TEST(Placement, KeepsThePlaceWhenItFitsElseMovesTheLeast)
{
    const QRect screen(0, 0, 800, 600);
    const struct {
        QRect outer;
        QPoint place;
    } cases[] = {
        {{219, 171, 643, 318}, {157, 171}},  // the main window on 800 x 600: in by its right edge
        {{321, 180, 411, 239}, {321, 180}},  // the About window fits: it stays
        {{0, 0, 800, 600}, {0, 0}},          // exactly the screen
        {{1, 0, 800, 600}, {0, 0}},          // one pixel over
        {{-30, -5, 100, 100}, {0, 0}},       // off the top-left corner
        {{750, 580, 100, 100}, {700, 500}},  // off the bottom-right corner
        {{219, 171, 900, 700}, {0, 0}},      // larger than the screen: its top-left corner on it
        {{219, 171, 900, 100}, {0, 171}},    // wider only: moved across only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.outer.x()) + "," + std::to_string(c.outer.y()) + " " +
                     std::to_string(c.outer.width()) + "x" + std::to_string(c.outer.height()));
        EXPECT_EQ(FittedPosition(c.outer, screen), c.place);
    }

    // An area that does not start at the origin (a panel on the left and on top).
    EXPECT_EQ(FittedPosition({10, 10, 100, 100}, {40, 24, 760, 576}), QPoint(40, 24));
    EXPECT_EQ(FittedPosition({219, 171, 643, 318}, {40, 24, 1240, 1000}), QPoint(219, 171));
}

}  // namespace
