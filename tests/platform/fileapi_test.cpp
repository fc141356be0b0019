// The old file functions on POSIX descriptors: _lread makes one read, as the
// name reader relies on (one read per design per rebuild), and makes it again
// only when a signal interrupted it.
#include "platform/fileapi.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "mekfixture.h"

namespace {

std::vector<std::uint8_t> pattern(std::size_t n)
{
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// A pipe whose two ends close with the test.
struct Pipe {
    int fd[2] = {-1, -1};
    explicit Pipe(int readFlags = 0)
    {
        EXPECT_EQ(::pipe(fd), 0);
        if (readFlags) ::fcntl(fd[0], F_SETFL, ::fcntl(fd[0], F_GETFL) | readFlags);
    }
    ~Pipe()
    {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
};

std::atomic<int> signalsCaught{0};
extern "C" void countSignal(int) { ++signalsCaught; }

}  // namespace

TEST(LreadTest, ReadsAFileUpToTheCountOrItsEndInOneCall)
{
    struct Case {
        std::size_t size;
        std::uint32_t count;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 1000, 0},        // empty file
        {600, 1000, 600},    // shorter than the buffer: what it holds, no second read needed
        {1000, 1000, 1000},  // exactly the buffer
        {1500, 1000, 1000},  // longer: the first 1,000 bytes
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const auto bytes = pattern(c.size);
        const auto file = folder / "drw00usr.mek";
        mekfixture::writeBytes(file, bytes);
        platform::OFSTRUCT record;
        const std::int32_t handle = platform::OpenFile(file.string(), record, platform::OF_READ);
        ASSERT_GE(handle, 0);
        std::vector<std::uint8_t> buffer(c.count, 0xEE);
        EXPECT_EQ(platform::_lread(handle, buffer.data(), c.count), c.expected);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + c.expected, buffer.begin()));
        // Nothing beyond what was read is touched.
        EXPECT_TRUE(std::all_of(buffer.begin() + c.expected, buffer.end(), [](std::uint8_t b) { return b == 0xEE; }));
        EXPECT_EQ(platform::CloseHandle(handle), 1);
    }
}

TEST(LreadTest, MakesOneReadAndReturnsWhatItGot)
{
    // A pipe holding 3 bytes with its writer still open: one read gets the 3;
    // a second read would find nothing yet (EAGAIN) and turn the call into a
    // failure, or block on a blocking pipe.
    Pipe p(O_NONBLOCK);
    ASSERT_EQ(::write(p.fd[1], "abc", 3), 3);
    char buffer[1000] = {};
    EXPECT_EQ(platform::_lread(p.fd[0], buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    // An empty pipe that would block is a failed read, not a wait.
    EXPECT_EQ(platform::_lread(p.fd[0], buffer, sizeof buffer), -1);
    // The writer gone: the end, 0 bytes.
    ::close(p.fd[1]);
    p.fd[1] = -1;
    EXPECT_EQ(platform::_lread(p.fd[0], buffer, sizeof buffer), 0);
}

TEST(LreadTest, ReadsAgainWhenASignalInterruptsTheRead)
{
    struct sigaction action {}, previous {};
    action.sa_handler = countSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the blocked read fails with EINTR
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
    signalsCaught = 0;

    Pipe p;
    const pthread_t reader = ::pthread_self();
    std::thread helper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::pthread_kill(reader, SIGUSR1);  // while the reader waits in its read
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)!::write(p.fd[1], "xyz", 3);
        ::close(p.fd[1]);  // a reader that wanted more would see the end, not wait
        p.fd[1] = -1;
    });
    char buffer[16] = {};
    const std::int32_t got = platform::_lread(p.fd[0], buffer, sizeof buffer);
    helper.join();
    ::sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_EQ(signalsCaught.load(), 1);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(std::string(buffer, 3), "xyz");
}
