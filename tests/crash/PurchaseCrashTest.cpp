#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Held {
    bool clean = false;
    bool killed = false;
    long long start = 0;
    long long writes = 0;
    int ruby = 0;
    double total = 0;
    int marker = 0;
};

// Runs the driver in a child process (SIGKILL at the chosen write) and reads its one line.
Held run(const std::filesystem::path& dir, const char* mode, long long killAt) {
    const std::string command = std::string(TALVORIN_PURCHASE_CRASH_DRIVER) + " " + TALVORIN_ASSETS_DIR +
                                " " + dir.string() + " " + mode + " " + std::to_string(killAt) +
                                " 2>/dev/null";
    Held held;
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return held;
    std::array<char, 256> line{};
    const bool read = std::fgets(line.data(), line.size(), out) != nullptr;
    const int status = pclose(out);
    // The shell between may report the kill as its own exit status 128 + 9.
    held.killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                  (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
    held.clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 && read;
    if (held.clean)
        std::sscanf(line.data(), "start=%lld writes=%lld ruby=%d total=%lf marker=%d", &held.start,
                    &held.writes, &held.ruby, &held.total, &held.marker);
    return held;
}

} // namespace

// The game killed at every write of a purchase, from the request to the payment: the next start holds the
// purchase paid exactly once when the store's confirmation was recorded, and not at all before.
TEST(PurchaseCrashTest, AKillBetweenConfirmationAndPaymentPaysExactlyOnceAtTheNextStart) {
    const auto root =
        std::filesystem::temp_directory_path() / ("talvorin-iap-crash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // A clean purchase on a save whose first start is done, for the numbers.
    ASSERT_TRUE(run(root / "base", "start", 0).clean);
    const Held base = run(root / "base", "start", 0);
    ASSERT_TRUE(base.clean);
    std::filesystem::copy(root / "base", root / "clean");
    const Held clean = run(root / "clean", "buy", 0);
    ASSERT_TRUE(clean.clean);
    const int paid = clean.ruby - base.ruby;
    ASSERT_GT(paid, 0);
    ASSERT_EQ(clean.marker, 1);
    // The request is write start+1, the recorded confirmation start+2, then the payment.
    const long long recorded = clean.start + 2;
    ASSERT_GT(clean.writes, recorded);

    int paidAfterRestart = 0;
    for (long long k = clean.start + 1; k <= clean.writes; ++k) {
        SCOPED_TRACE("killed at write " + std::to_string(k));
        const auto dir = root / std::to_string(k);
        std::filesystem::copy(root / "base", dir);
        const Held killed = run(dir, "buy", k);
        ASSERT_TRUE(killed.killed);
        const Held next = run(dir, "start", 0);
        ASSERT_TRUE(next.clean);
        const bool expectPaid = k > recorded;
        EXPECT_EQ(next.ruby, base.ruby + (expectPaid ? paid : 0));
        EXPECT_EQ(next.total, expectPaid ? clean.total : base.total);
        EXPECT_EQ(next.marker, expectPaid ? 1 : 0);
        paidAfterRestart += expectPaid;
        // And never again.
        const Held again = run(dir, "start", 0);
        EXPECT_EQ(again.ruby, next.ruby);
        EXPECT_EQ(again.total, next.total);
    }
    EXPECT_GT(paidAfterRestart, 0);
    std::filesystem::remove_all(root);
}
