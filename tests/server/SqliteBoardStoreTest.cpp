// The SQLite board as a file: its schema is migrated once and what it holds outlives the server.
#include <gtest/gtest.h>

#include <filesystem>

#include <sqlite3.h>

#include "server/Identity.h"
#include "server/SqliteBoardStore.h"

namespace voltrix::board {
namespace {

namespace fs = std::filesystem;

// Opens a second, read-only connection to the file, so the count comes from the database itself
// and not from the store. The row count is returned only if the highest version is 1, otherwise
// -1: one migration gives 1, a repeated insert of version 1 would give 2.
std::int64_t SchemaRows(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT COUNT(*), MAX(version) FROM schema_version", -1, &count, nullptr);
  std::int64_t rows = -1;
  // If the prepare failed, count is null; stepping it is an error rather than a row, so -1
  // remains.
  if (sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int64(count, 1) == 1) rows = sqlite3_column_int64(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
  return rows;
}

TEST(SqliteBoardStore, MigratesOnceAndKeepsTheBoardAcrossRestarts) {
  const fs::path folder = fs::temp_directory_path() / ("voltrix-board-store-" + RandomHex(6));
  fs::create_directories(folder);
  const fs::path file = folder / "board.sqlite";
  const std::string player = RandomHex(16);
  {
    // The inner scope destroys this store before the second one opens the same file, which stands
    // in for a server restart.
    SqliteBoardStore store(file);
    store.RegisterPlayer(player, Sha256Hex("token"), 1000);
    store.SetName(player, "Ada");
    store.AddTicket("t1", player, 1000);
    EXPECT_EQ(store.ClaimTicket("t1", player).claim, TicketClaim::Claimed);
    store.AddRun({player, "t1", "run-hash", 42, 42, true, "", std::nullopt, 60.0, 2000});
  }
  SqliteBoardStore reopened(file);
  EXPECT_EQ(SchemaRows(file), 1);
  const std::optional<Standing> standing = reopened.StandingOf(player);
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->name, "Ada");
  EXPECT_EQ(standing->best, 42);
  EXPECT_EQ(standing->rank, 1);
  // The claim made before the restart must still count.
  EXPECT_EQ(reopened.ClaimTicket("t1", player).claim, TicketClaim::Used);
  EXPECT_TRUE(reopened.ClaimReplay("run-hash"));
  EXPECT_FALSE(reopened.ClaimReplay("run-hash"));
  std::error_code error;
  fs::remove_all(folder, error);
}

} // namespace
} // namespace voltrix::board
