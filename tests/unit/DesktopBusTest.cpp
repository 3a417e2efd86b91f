// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's buses asked before Qt asks them: a bus that takes the connection and never
// answers costs the start its deadline and no more, and keeps Qt off D-Bus; a bus that refuses
// at once is left to Qt, which is refused as quickly; an asker left waiting is harmless.
#include "platform/desktop/DesktopBus.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Room beyond the deadline for a loaded machine; Qt itself would wait 25 s a question.
constexpr auto kSlack = std::chrono::milliseconds(1000);

// What the start does before it changes the environment: counted.
int readersAwaited = 0;
void AwaitReaders() { ++readersAwaited; }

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
        readersAwaited = 0;
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            saved_[i].isNull() ? qunsetenv(kNames[i]) : qputenv(kNames[i], saved_[i]);
    }

    // The bus named silent, and how long the asking took; the environment's other readers are
    // awaited once before it changes, and not at all when it stays as it was.
    std::pair<const char*, std::chrono::milliseconds> Ask()
    {
        const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto start = std::chrono::steady_clock::now();
        const char* silent = KeepOffSilentDesktopBus(AwaitReaders, ask_);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(readersAwaited, qgetenv("DBUS_SESSION_BUS_ADDRESS") == session ? 0 : 1);
        return {silent, took};
    }

    static constexpr const char* kNames[] = {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
    QTemporaryDir runtime_;
    QList<QByteArray> saved_;
    AskBuses ask_ = AskDesktopBuses;
};

// Answering nothing, and not even taking the connection: either way the deadline holds.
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
}

TEST_F(DesktopBus, RefusingBusIsLeftToQt)
{
    const QByteArray nowhere = "unix:path=" + runtime_.filePath("nobody-listens").toUtf8();
    qputenv("DBUS_SESSION_BUS_ADDRESS", nowhere);
    const auto [silent, took] = Ask();
    EXPECT_EQ(silent, nullptr);
    EXPECT_LT(took, kSlack);
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), nowhere);
}

// A loaded machine's bus answers every question, each within the deadline but all of them
// together well past it: it is waited for, and Qt is left on it.
constexpr int kSlowStepMs = DesktopBusDeadlineMs * 3 / 4;
void AskSlowly(const char*, const char*, int, const TellAskerNews& tell)
{
    for (int question = 0; question < 4; ++question) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kSlowStepMs));
        tell(AskerNews::Answer);
    }
    tell(AskerNews::Answered);
}

TEST_F(DesktopBus, SlowBusAnsweringEachQuestionInTimeIsWaitedFor)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_.filePath("slow").toUtf8());
    ask_ = AskSlowly;
    const auto [silent, took] = Ask();
    EXPECT_EQ(silent, nullptr);
    EXPECT_GE(took, std::chrono::milliseconds(4 * kSlowStepMs));
    EXPECT_TRUE(qgetenv("DBUS_SESSION_BUS_ADDRESS").endsWith("/slow"));
}

// An asker that answers twice, moves on to the accessibility bus and is kept waiting there until
// the test lets it go on, when it tells the rest that nobody waits for any more.
std::atomic<bool> letGo = false;
std::atomic<bool> toldTheRest = false;
void StopMidway(const char*, const char*, int, const TellAskerNews& tell)
{
    tell(AskerNews::Answer);
    tell(AskerNews::Answer);
    tell(AskerNews::AskingAccessibility);
    while (!letGo)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    tell(AskerNews::Answer);
    tell(AskerNews::Answered);
    toldTheRest = true;
}

// Answers that stop coming cost the deadline after the last of them, and name the bus asked
// last; the asker left waiting may tell the rest later, into what only it still holds.
TEST_F(DesktopBus, BusFallingSilentMidwayCostsOneDeadlineMore)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_.filePath("stops").toUtf8());
    ask_ = StopMidway;
    const auto [silent, took] = Ask();
    ASSERT_NE(silent, nullptr);
    EXPECT_STREQ(silent, "the accessibility bus (AT-SPI)");
    EXPECT_GE(took, std::chrono::milliseconds(DesktopBusDeadlineMs) - std::chrono::milliseconds(10));
    EXPECT_LT(took, std::chrono::milliseconds(DesktopBusDeadlineMs) + kSlack);
    letGo = true;
    const auto deadline = std::chrono::steady_clock::now() + kSlack;
    while (!toldTheRest && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(toldTheRest);
}

TEST_F(DesktopBus, NoBusNamedStartsNone)
{
    const auto [silent, took] = Ask();
    EXPECT_EQ(silent, nullptr);
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

}  // namespace
