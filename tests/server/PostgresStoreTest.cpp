#include <gtest/gtest.h>

#include <cstdlib>

#include "ServerHarness.h"
#include "server/BackupStore.h"
#include "server/Tokens.h"

namespace {

// scripts/check --with-postgres starts a throwaway cluster and gives its URL here.
const char* postgresUrl() {
    const char* url = std::getenv("TALVORIN_TEST_POSTGRES_URL");
    return url != nullptr && *url != '\0' ? url : nullptr;
}

TEST(PostgresStore, RoundTripAcrossTwoServersOnOneDatabase) {
    if (postgresUrl() == nullptr)
        GTEST_SKIP() << "no PostgreSQL: set TALVORIN_TEST_POSTGRES_URL or run scripts/check --with-postgres";
    const auto first = BackupStore::open(postgresUrl());
    const auto second = BackupStore::open(postgresUrl()); // a second stateless server process
    ServerHarness one({}, first.get());
    ServerHarness two({}, second.get());
    BackupClient a = one.client();
    BackupClient b = two.client();

    const std::string token = a.registerDevice();
    ASSERT_TRUE(Tokens::wellFormed(token));
    ASSERT_EQ(a.backup(token, "talvorin", playerRecord(5000))->status, 200);
    ASSERT_EQ(b.backup(token, "talvorin", playerRecord(6000))->status, 200)
        << "the other server knows the token";
    const auto restored = a.restore(token, "talvorin");
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->status, 200);
    EXPECT_EQ(restored->body, playerRecord(6000));
    EXPECT_EQ(b.restore(token, "never-saved")->status, 404);
    EXPECT_EQ(b.restore(Tokens::generate(), "talvorin")->status, 401);

    // Quotes and the like in a record are data, never SQL.
    const std::string hash = Tokens::hash(token);
    const std::string tricky = "'); DROP TABLE backups; --";
    first->saveBackup(hash, tricky, tricky);
    EXPECT_EQ(second->loadBackup(hash, tricky), tricky);
    EXPECT_EQ(first->loadBackup(hash, "talvorin"), playerRecord(6000));
}

} // namespace
