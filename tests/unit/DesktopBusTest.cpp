// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's buses asked before Qt asks them: a bus that takes the connection and never
// answers costs the start its deadline and no more, leaves nothing running behind it, and keeps
// Qt off D-Bus; a bus that refuses at once is left to Qt, which is refused as quickly.
#include "platform/desktop/DesktopBus.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Room beyond the deadline for a loaded machine; Qt itself would wait 25 s a question.
constexpr auto kSlack = std::chrono::milliseconds(1000);

// What the start does while the buses are asked: counted, and as long as a test makes it.
int worked = 0;
std::chrono::milliseconds workTakes {0};
void Work()
{
    ++worked;
    std::this_thread::sleep_for(workTakes);
}

// A socket where a bus would be, that takes connections and never says a word; or, full, one
// whose queue of connections is full, so that connecting to it waits.
class HungBus {
public:
    HungBus(const QString& path, bool full) : address_("unix:path=" + path.toUtf8())
    {
        sockaddr_un where {};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, path.toUtf8().constData(), sizeof where.sun_path - 1);
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        bind(fd_, reinterpret_cast<sockaddr*>(&where), sizeof where);
        listen(fd_, full ? 0 : 16);
        // Connections that nobody accepts, until the next one would wait.
        while (full) {
            const int queued = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            queued_.push_back(queued);
            full = connect(queued, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
        }
    }
    ~HungBus()
    {
        for (const int fd : queued_)
            close(fd);
        close(fd_);
    }
    const QByteArray& Address() const { return address_; }

private:
    QByteArray address_;
    int fd_ = -1;
    QList<int> queued_;
};

class DesktopBus : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kNames)
            saved_.push_back(qgetenv(name));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("AT_SPI_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        worked = 0;
        workTakes = std::chrono::milliseconds(0);
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            saved_[i].isNull() ? qunsetenv(kNames[i]) : qputenv(kNames[i], saved_[i]);
    }

    // The bus named silent, and how long the asking took; the work meanwhile is done once.
    std::pair<const char*, std::chrono::milliseconds> Ask()
    {
        const auto start = std::chrono::steady_clock::now();
        const char* silent = KeepOffSilentDesktopBus(asker_, Work);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(worked, 1);
        return {silent, took};
    }

    static bool NothingLeftRunning() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

    static constexpr const char* kNames[] = {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
    QTemporaryDir runtime_;
    QList<QByteArray> saved_;
    std::string asker_ = GEKSAGRAF_TEST_ASKER;
};

// Answering nothing, and not even taking the connection: either way the deadline holds, and the
// one asking is ended with it.
class HungSessionBus : public DesktopBus, public testing::WithParamInterface<bool> { };

TEST_P(HungSessionBus, CostsTheDeadlineAndKeepsQtOffDBus)
{
    const HungBus bus(runtime_.filePath("hung"), GetParam());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    const auto [silent, took] = Ask();
    ASSERT_NE(silent, nullptr);
    EXPECT_STREQ(silent, "the session bus (D-Bus)");
    EXPECT_GE(took, std::chrono::milliseconds(DesktopBusDeadlineMs) - std::chrono::milliseconds(10));
    EXPECT_LT(took, std::chrono::milliseconds(DesktopBusDeadlineMs) + kSlack);
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_TRUE(NothingLeftRunning());
}

// The work meanwhile is part of the wait, not added to it: work as long as the deadline, beside
// a bus that answers nothing, costs the start the deadline once, where one after the other
// would cost it twice.
TEST_F(DesktopBus, WorkMeanwhileCountsTowardsTheDeadline)
{
    const HungBus bus(runtime_.filePath("hung"), false);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    const std::chrono::milliseconds deadline(DesktopBusDeadlineMs);
    workTakes = deadline;
    const auto [silent, took] = Ask();
    EXPECT_NE(silent, nullptr);
    EXPECT_LT(took, 2 * deadline - deadline / 4);
    EXPECT_TRUE(NothingLeftRunning());
}

INSTANTIATE_TEST_SUITE_P(Buses, HungSessionBus, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "NotTakingConnections" : "NotAnswering";
                         });

TEST_F(DesktopBus, HungAccessibilityBusIsNamedAndUnset)
{
    const HungBus bus(runtime_.filePath("hung-a11y"), false);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_.filePath("no-session").toUtf8());
    qputenv("AT_SPI_BUS_ADDRESS", bus.Address());
    const auto [silent, took] = Ask();
    ASSERT_NE(silent, nullptr);
    EXPECT_STREQ(silent, "the accessibility bus (AT-SPI)");
    EXPECT_LT(took, std::chrono::milliseconds(DesktopBusDeadlineMs) + kSlack);
    EXPECT_FALSE(qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS"));
    EXPECT_TRUE(NothingLeftRunning());
}

TEST_F(DesktopBus, RefusingBusIsLeftToQt)
{
    const QByteArray nowhere = "unix:path=" + runtime_.filePath("nobody-listens").toUtf8();
    qputenv("DBUS_SESSION_BUS_ADDRESS", nowhere);
    const auto [silent, took] = Ask();
    EXPECT_EQ(silent, nullptr);
    EXPECT_LT(took, kSlack);
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), nowhere);
    EXPECT_TRUE(NothingLeftRunning());
}

// An answer that came in time is taken though the work meanwhile went on past the deadline:
// the buses are not judged by how long the start was busy.
TEST_F(DesktopBus, AnswerInTimeCountsAfterLongWorkMeanwhile)
{
    const QByteArray nowhere = "unix:path=" + runtime_.filePath("nobody-listens").toUtf8();
    qputenv("DBUS_SESSION_BUS_ADDRESS", nowhere);
    workTakes = std::chrono::milliseconds(DesktopBusDeadlineMs) + std::chrono::milliseconds(100);
    const auto [silent, took] = Ask();
    EXPECT_EQ(silent, nullptr);
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), nowhere);
    EXPECT_TRUE(NothingLeftRunning());
}

// An asker that tells what `script`, a shell script, has it tell.
std::string FakeAsker(const QTemporaryDir& folder, const char* name, const std::string& script)
{
    const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fprintf(file, "#!/bin/sh\n%s\n", script.c_str());
    std::fclose(file);
    chmod(path.c_str(), 0700);
    return path;
}

// A loaded machine's bus answers every question, each within the deadline but all of them
// together well past it: it is waited for, and Qt is left on it.
TEST_F(DesktopBus, SlowBusAnsweringEachQuestionInTimeIsWaitedFor)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_.filePath("slow").toUtf8());
    const int step = DesktopBusDeadlineMs * 3 / 4;
    const std::string pause = "sleep " + std::to_string(step / 1000.0);
    asker_ = FakeAsker(runtime_, "slow-asker", "for question in 1 2 3 4; do " + pause + "; printf .; done; printf y");
    const auto [silent, took] = Ask();
    EXPECT_EQ(silent, nullptr);
    EXPECT_GE(took, std::chrono::milliseconds(4 * step));
    EXPECT_TRUE(qgetenv("DBUS_SESSION_BUS_ADDRESS").endsWith("/slow"));
    EXPECT_TRUE(NothingLeftRunning());
}

// Answers that stop coming cost the deadline after the last of them, and name the bus asked last.
TEST_F(DesktopBus, BusFallingSilentMidwayCostsOneDeadlineMore)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_.filePath("stops").toUtf8());
    asker_ = FakeAsker(runtime_, "stopping-asker", "printf ..a; exec sleep 30");
    const auto [silent, took] = Ask();
    ASSERT_NE(silent, nullptr);
    EXPECT_STREQ(silent, "the accessibility bus (AT-SPI)");
    EXPECT_GE(took, std::chrono::milliseconds(DesktopBusDeadlineMs) - std::chrono::milliseconds(10));
    EXPECT_LT(took, std::chrono::milliseconds(DesktopBusDeadlineMs) + kSlack);
    EXPECT_TRUE(NothingLeftRunning());
}

// A program installed without its asker starts as one that does not ask: on the buses as named.
TEST_F(DesktopBus, MissingAskerLeavesTheBusesToQt)
{
    const HungBus bus(runtime_.filePath("hung"), false);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    asker_ = runtime_.filePath("no-asker").toStdString();
    testing::internal::CaptureStderr();
    const auto [silent, took] = Ask();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(silent, nullptr);
    EXPECT_LT(took, std::chrono::milliseconds(DesktopBusDeadlineMs));
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    EXPECT_NE(said.find(asker_), std::string::npos) << said;
    EXPECT_TRUE(NothingLeftRunning());
}

TEST_F(DesktopBus, NoBusNamedStartsNone)
{
    const auto [silent, took] = Ask();
    EXPECT_EQ(silent, nullptr);
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

}  // namespace
