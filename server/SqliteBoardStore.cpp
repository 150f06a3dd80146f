/*
 * Stores players, tickets, replays, runs and best results in SQLite, through statements that
 * Prepared compiles once for each connection and Run binds and steps. Open sets up a connection,
 * Migrate then updates the tables on the writer, and the reader is opened last. Methods that
 * change data lock the writer, those that just read lock the reader. The order of the standings,
 * higher result first and then lower run id, is built into Top, Ahead and RaiseBest alike, so a
 * change to one must be made to the others.
 */
#include "server/SqliteBoardStore.h"

#include <array>
#include <string_view>
#include <variant>

#include <sqlite3.h>

namespace voltrix::board {

namespace {

// The schema, one migration a version; a new version is appended, a released one never changes.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE players (id TEXT PRIMARY KEY, token_hash TEXT NOT NULL, name TEXT NOT NULL,"
        " registered_ms INTEGER NOT NULL)",
        "CREATE TABLE tickets (ticket TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players (id),"
        " issued_ms INTEGER NOT NULL, used INTEGER NOT NULL)",
        "CREATE TABLE replays (hash TEXT PRIMARY KEY)",
        "CREATE TABLE runs (id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, ticket TEXT NOT NULL,"
        " replay_hash TEXT NOT NULL, claimed INTEGER NOT NULL, reached INTEGER, accepted INTEGER NOT NULL,"
        " reason TEXT NOT NULL, second INTEGER, seconds REAL NOT NULL, submitted_ms INTEGER NOT NULL)",
        "CREATE TABLE bests (player TEXT PRIMARY KEY REFERENCES players (id), result INTEGER NOT NULL,"
        " run_id INTEGER NOT NULL)",
        "CREATE INDEX bests_by_rank ON bests (result DESC, run_id)",
        "CREATE INDEX runs_by_player ON runs (player)",
    },
};

} // namespace

// Each value is an index into kQueries and into a connection's statements, so both must keep this
// order: FindPlayer is 3 and picks the fourth text. Open checks that the counts agree, not the
// order. Count comes last and is no query.
enum class SqliteBoardStore::Query : int {
  Begin,
  Commit,
  Rollback,
  FindPlayer,
  InsertPlayer,
  SetName,
  AddTicket,
  ClaimTicket,
  TicketKnown,
  ClaimReplay,
  AddRun,
  RaiseBest,
  Top,
  Standing,
  Ahead,
  RunCount,
  Count
};

namespace {

// Adjacent literals join into one text, so only a comma parts two queries. A number such as ?2 is
// the position in the list given to Run.
constexpr std::array<const char*, 16> kQueries = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT token_hash, name FROM players WHERE id = ?1",
    "INSERT INTO players (id, token_hash, name, registered_ms) VALUES (?1, ?2, '', ?3) ON CONFLICT (id) DO NOTHING",
    "UPDATE players SET name = ?2 WHERE id = ?1",
    "INSERT INTO tickets (ticket, player, issued_ms, used) VALUES (?1, ?2, ?3, 0)",
    "UPDATE tickets SET used = 1 WHERE ticket = ?1 AND player = ?2 AND used = 0 RETURNING issued_ms",
    "SELECT 1 FROM tickets WHERE ticket = ?1 AND player = ?2",
    "INSERT INTO replays (hash) VALUES (?1) ON CONFLICT (hash) DO NOTHING",
    "INSERT INTO runs (player, ticket, replay_hash, claimed, reached, accepted, reason, second, seconds, submitted_ms)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) RETURNING id",
    "INSERT INTO bests (player, result, run_id) VALUES (?1, ?2, ?3) ON CONFLICT (player) DO UPDATE"
    " SET result = excluded.result, run_id = excluded.run_id WHERE bests.result < excluded.result",
    "SELECT p.name, b.result FROM bests b JOIN players p ON p.id = b.player ORDER BY b.result DESC, b.run_id ASC"
    " LIMIT ?1",
    "SELECT p.name, b.result, b.run_id FROM players p LEFT JOIN bests b ON b.player = p.id WHERE p.id = ?1",
    "SELECT COUNT(*) FROM bests WHERE result > ?1 OR (result = ?1 AND run_id < ?2)",
    "SELECT COUNT(*) FROM runs WHERE accepted = ?1",
};

} // namespace

// A prepared statement, reset and cleared after each use (Run).
class SqliteBoardStore::Statement {
public:
  using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;

  // SQLite leaves the handle null when a prepare fails, so there is nothing to finalize although
  // the destructor does not run after a throw here.
  Statement(sqlite3* db, const char* sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail("prepare");
  }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds the values to ?1, ?2, ... and steps to the first row: false when there is none.
  bool Run(std::initializer_list<Value> values) {
    // A statement still on a row takes no new bindings, and a reset keeps the old ones, hence both
    // calls.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    int index = 1;
    for (const Value& value : values) Bind(index++, value);
    return Step();
  }
  // False means that the statement ran to its end, the normal result of a write without RETURNING.
  // Any other code, such as a lock still held after the busy timeout, becomes a StoreError.
  bool Step() {
    const int rc = sqlite3_step(_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail("step");
    return false;
  }
  bool IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }
  std::string Text(int column) const {
    // The text is fetched before its length, because the fetch may convert the value and the byte
    // count is that of the converted form. NULL becomes an empty string, so a caller that must
    // tell them apart asks IsNull.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
  }
  int Changes() const { return sqlite3_changes(_db); }
  // Ends a statement left on a row, so that it holds no read of the file.
  void Reset() { sqlite3_reset(_statement); }

private:
  void Bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value))
      rc = sqlite3_bind_null(_statement, index);
    else if (const auto* integer = std::get_if<std::int64_t>(&value))
      rc = sqlite3_bind_int64(_statement, index, *integer);
    else if (const auto* real = std::get_if<double>(&value))
      rc = sqlite3_bind_double(_statement, index, *real);
    else {
      const std::string_view text = std::get<std::string_view>(value);
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the viewed string need not outlive
      // this call.
      rc = sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) Fail("bind");
  }
  // The message is that of the connection's latest failed call, so this must run before the
  // connection is used again.
  [[noreturn]] void Fail(const char* what) const {
    throw StoreError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(_db));
  }

  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
};

// NOMUTEX turns off SQLite's own locking of the connection, so the Connection's mutex has to do
// that work. After a failure the handle stays in connection.db, for its message here and for the
// constructor to close.
void SqliteBoardStore::Open(Connection& connection, const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string reason = connection.db != nullptr ? sqlite3_errmsg(connection.db) : "out of memory";
    throw StoreError(file.string() + ": " + reason);
  }
  sqlite3_busy_timeout(connection.db, 5000);
  static_assert(kQueries.size() == static_cast<std::size_t>(Query::Count));
  connection.statements.resize(static_cast<std::size_t>(Query::Count));
  Statement(connection.db, "PRAGMA journal_mode = WAL").Run({});
  // This setting belongs to the connection, not to the file, so each open repeats it. With it, a
  // ticket for an unregistered player is refused.
  Statement(connection.db, "PRAGMA foreign_keys = ON").Run({});
}

SqliteBoardStore::SqliteBoardStore(const std::filesystem::path& file) {
  try {
    Open(_writer, file);
    Migrate();
    // Opened after the migration, so the reader starts on a finished schema.
    Open(_reader, file);
  } catch (...) {
    sqlite3_close(_writer.db);
    sqlite3_close(_reader.db);
    throw;
  }
}

SqliteBoardStore::~SqliteBoardStore() {
  for (Connection* connection : {&_writer, &_reader}) {
    // Statements go first: sqlite3_close refuses a connection that still has some.
    connection->statements.clear();
    sqlite3_close(connection->db);
  }
}

// Preparing late matters: a query cannot be compiled before its tables exist, and Migrate itself
// takes Begin from here. The caller holds the connection's mutex. When the prepare throws, the
// slot stays empty and the next call tries again.
SqliteBoardStore::Statement& SqliteBoardStore::Prepared(Connection& connection, Query query) {
  std::unique_ptr<Statement>& slot = connection.statements[static_cast<std::size_t>(query)];
  if (!slot) slot = std::make_unique<Statement>(connection.db, kQueries[static_cast<std::size_t>(query)]);
  return *slot;
}

void SqliteBoardStore::Migrate() {
  const std::lock_guard lock(_writer.mutex);
  sqlite3* db = _writer.db;
  Statement(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)").Run({});
  // BEGIN IMMEDIATE takes the write lock before the version is read, so two processes opening one
  // file cannot both apply the same migration.
  Prepared(_writer, Query::Begin).Run({});
  try {
    Statement current(db, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
    current.Run({});
    const std::int64_t version = current.Integer(0);
    current.Reset();
    // The stored version is the number of migrations applied, and so the index of the next one. A
    // new file reads 0, runs entry 0 and stores 1; the next open starts at 1 and, with one entry,
    // does nothing.
    for (std::size_t next = static_cast<std::size_t>(version); next < kMigrations.size(); ++next) {
      for (const char* sql : kMigrations[next]) Statement(db, sql).Run({});
      Statement(db, "INSERT INTO schema_version (version) VALUES (?1)").Run({static_cast<std::int64_t>(next + 1)});
    }
    Prepared(_writer, Query::Commit).Run({});
  } catch (...) {
    Prepared(_writer, Query::Rollback).Run({});
    throw;
  }
}

std::optional<PlayerRecord> SqliteBoardStore::FindPlayer(const std::string& id) {
  const std::lock_guard lock(_reader.mutex);
  Statement& find = Prepared(_reader, Query::FindPlayer);
  if (!find.Run({id})) return std::nullopt;
  PlayerRecord record{find.Text(0), find.Text(1)};
  find.Reset();
  return record;
}

// An id that is already stored keeps its row, so the record returned may hold an earlier token
// hash than the one passed in.
PlayerRecord SqliteBoardStore::RegisterPlayer(const std::string& id, const std::string& tokenHash, std::int64_t nowMs) {
  {
    const std::lock_guard lock(_writer.mutex);
    Prepared(_writer, Query::InsertPlayer).Run({id, tokenHash, nowMs});
  }
  // The insert has committed by now, so the reader's connection sees it.
  std::optional<PlayerRecord> stored = FindPlayer(id);
  if (!stored) throw StoreError("a registered player cannot be read back");
  return *stored;
}

void SqliteBoardStore::SetName(const std::string& id, const std::string& name) {
  const std::lock_guard lock(_writer.mutex);
  Prepared(_writer, Query::SetName).Run({id, name});
}

void SqliteBoardStore::AddTicket(const std::string& ticket, const std::string& player, std::int64_t issuedMs) {
  const std::lock_guard lock(_writer.mutex);
  Prepared(_writer, Query::AddTicket).Run({ticket, player, issuedMs});
}

// The test and the claim are one UPDATE that matches only while used is 0: the first call gets the
// issue time, a second finds no row.
TicketUse SqliteBoardStore::ClaimTicket(const std::string& ticket, const std::string& player) {
  const std::lock_guard lock(_writer.mutex);
  Statement& claim = Prepared(_writer, Query::ClaimTicket);
  if (claim.Run({ticket, player})) {
    const TicketUse use{TicketClaim::Claimed, claim.Integer(0)};
    claim.Step(); // to the statement's end, so that its update is done
    return use;
  }
  // Tells a spent ticket from an unknown one. Another player's ticket counts as Unknown, since
  // both queries match the player too.
  Statement& known = Prepared(_writer, Query::TicketKnown);
  const bool used = known.Run({ticket, player});
  known.Reset();
  return {used ? TicketClaim::Used : TicketClaim::Unknown, 0};
}

bool SqliteBoardStore::ClaimReplay(const std::string& hash) {
  const std::lock_guard lock(_writer.mutex);
  Statement& claim = Prepared(_writer, Query::ClaimReplay);
  claim.Run({hash});
  // A new hash gives 1, a repeated one 0. The count belongs to the connection, so it is read
  // before the lock is released.
  return claim.Changes() == 1;
}

void SqliteBoardStore::AddRun(const RunRecord& run) {
  const std::lock_guard lock(_writer.mutex);
  // Outside the try, since a failed begin leaves no transaction to roll back.
  Prepared(_writer, Query::Begin).Run({});
  try {
    using Value = Statement::Value;
    Statement& add = Prepared(_writer, Query::AddRun);
    add.Run({run.player, run.ticket, run.replayHash, run.claimed, run.reached ? Value(*run.reached) : Value(nullptr),
             static_cast<std::int64_t>(run.accepted), run.reason, run.second ? Value(*run.second) : Value(nullptr),
             run.seconds, run.submittedMs});
    const std::int64_t id = add.Integer(0);
    // The insert must reach its end, as SQLite refuses to commit while a writing statement is
    // still on a row.
    add.Step();
    // Only a higher result replaces a best: with 900 stored from run 4, another 900 in run 7
    // changes nothing, and the earlier run keeps its place.
    if (run.accepted) Prepared(_writer, Query::RaiseBest).Run({run.player, run.reached.value_or(run.claimed), id});
    Prepared(_writer, Query::Commit).Run({});
  } catch (...) {
    Prepared(_writer, Query::Rollback).Run({});
    throw;
  }
}

std::vector<TopRow> SqliteBoardStore::Top(int count) {
  const std::lock_guard lock(_reader.mutex);
  std::vector<TopRow> rows;
  Statement& top = Prepared(_reader, Query::Top);
  for (bool row = top.Run({static_cast<std::int64_t>(count)}); row; row = top.Step())
    rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, top.Text(0), top.Integer(1)});
  top.Reset();
  return rows;
}

std::optional<Standing> SqliteBoardStore::StandingOf(const std::string& id) {
  const std::lock_guard lock(_reader.mutex);
  Statement& find = Prepared(_reader, Query::Standing);
  if (!find.Run({id})) return std::nullopt;
  Standing standing;
  standing.name = find.Text(0);
  // The LEFT JOIN gives a registered player without a best a row with NULLs. Such a player gets
  // best 0 and no computed rank.
  const bool ranked = !find.IsNull(1);
  standing.best = ranked ? find.Integer(1) : 0;
  const std::int64_t runId = ranked ? find.Integer(2) : 0;
  find.Reset();
  if (!ranked) return standing;
  // Counts the bests that Top would list earlier. With 900 from run 4, 900 from run 7 and 500 from
  // run 2, the player of run 7 has one ahead and ranks 2.
  Statement& ahead = Prepared(_reader, Query::Ahead);
  ahead.Run({standing.best, runId});
  standing.rank = ahead.Integer(0) + 1;
  ahead.Reset();
  return standing;
}

std::int64_t SqliteBoardStore::RunCount(bool accepted) {
  const std::lock_guard lock(_reader.mutex);
  Statement& count = Prepared(_reader, Query::RunCount);
  // COUNT gives a row even when nothing matches, so the result needs no check.
  count.Run({static_cast<std::int64_t>(accepted)});
  const std::int64_t runs = count.Integer(0);
  count.Reset();
  return runs;
}

} // namespace voltrix::board
