// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Many Shows and many About open-close cycles in one process: memory must settle.
#include "ui/AboutFormUnit.h"
#include "ui/MainFormUnit.h"

#include "hexagrams/Hexagrams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Takes the second number of statm, the resident pages, and turns it into KiB: with 4096-byte
// pages, 300 pages give 300 * 4 = 1200. A failed open or parse gives 0.
long ResidentKib()
{
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Unset, the variable gives the fallback; set to text that does not start with a number, it gives
// 0, as atoi does.
int Count(const char* variable, int fallback)
{
    const char* v = std::getenv(variable);
    return v ? std::atoi(v) : fallback;
}

TEST(Soak, ShowsAndAboutCyclesDoNotGrowMemory)
{
    const int shows = Count("SOAK_SHOWS", 10000);
    const int cycles = Count("SOAK_ABOUT_CYCLES", 1000);
    BuildHexagramIndex();
    MainForm = NewForm<TMainForm>();
    AboutForm = NewForm<TAboutForm>();
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));

    auto show = [](int i) {
        // Numbers run 1 to 64 and wrap: i = 63 shows 64, i = 64 shows 1 again.
        MainForm->ValueEdit->setText(QString::number(i % 64 + 1));
        QTest::keyClick(MainForm->ValueEdit, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    auto aboutCycle = [] {
        MainForm->AboutButton->click();
        QCoreApplication::processEvents();
        AboutForm->close();
        QCoreApplication::processEvents();
    };

    // The first tenth runs before the baseline is read, so memory taken once on first use does not
    // count as growth. It is part of the total: of 10000 Shows, 1000 warm up and 9000 are
    // measured.
    const int warmShows = shows / 10, warmCycles = cycles / 10;
    for (int i = 0; i < warmShows; ++i)
        show(i);
    for (int i = 0; i < warmCycles; ++i)
        aboutCycle();
    const long warm = ResidentKib();

    for (int i = warmShows; i < shows; ++i)
        show(i);
    for (int i = warmCycles; i < cycles; ++i)
        aboutCycle();
    const long after = ResidentKib();

    // The last index is shows - 1: for 10000 Shows, 9999 % 64 + 1 = 16.
    EXPECT_EQ(CurrentNumber, (shows - 1) % 64 + 1);
    EXPECT_FALSE(AboutForm->isVisible());
    if (std::getenv("SOAK_SKIP_MEMORY") == nullptr) {  // under valgrind the figures are valgrind's own
        EXPECT_LT(after - warm, 1024) << "resident memory grew from " << warm << " KiB to " << after << " KiB";
    }
    std::printf("soak: %d Shows and %d About cycles; resident %ld KiB after warm-up, %ld KiB at the end\n", shows,
                cycles, warm, after);
    delete AboutForm;
    delete MainForm;
}

}  // namespace
