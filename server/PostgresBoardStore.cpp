/*
 * Keeps the board in PostgreSQL through a fixed pool of libpq connections. The constructor opens
 * them, migrates the schema on the first under a lock, and only then prepares the queries on all
 * of them. A call borrows a connection through a Lease, runs queries by their number, reads the
 * rows from a Result that owns them, and gives the connection back when the Lease ends. The mutex
 * guards the free list only; a borrowed connection belongs to one call, so its queries run without
 * a lock. Failures surface as StoreError.
 */
#include "server/PostgresBoardStore.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include <libpq-fe.h>

namespace voltrix::board {

namespace {

// The schema, one migration a version; a new version is appended, a released one never changes.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE players (id TEXT PRIMARY KEY, token_hash TEXT NOT NULL, name TEXT NOT NULL,"
        " registered_ms BIGINT NOT NULL)",
        "CREATE TABLE tickets (ticket TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players (id),"
        " issued_ms BIGINT NOT NULL, used INTEGER NOT NULL)",
        "CREATE TABLE replays (hash TEXT PRIMARY KEY)",
        "CREATE TABLE runs (id BIGSERIAL PRIMARY KEY, player TEXT NOT NULL, ticket TEXT NOT NULL,"
        " replay_hash TEXT NOT NULL, claimed BIGINT NOT NULL, reached BIGINT, accepted INTEGER NOT NULL,"
        " reason TEXT NOT NULL, second BIGINT, seconds DOUBLE PRECISION NOT NULL, submitted_ms BIGINT NOT NULL)",
        "CREATE TABLE bests (player TEXT PRIMARY KEY REFERENCES players (id), result BIGINT NOT NULL,"
        " run_id BIGINT NOT NULL)",
        "CREATE INDEX bests_by_rank ON bests (result DESC, run_id)",
        "CREATE INDEX runs_by_player ON runs (player)",
    },
};

// The migrations' advisory lock: servers starting together on one database migrate one after the other.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7364512)";

// Each value is both an index into kQueries and the number in the prepared statement's name, so
// the two lists must keep the same order. kQueryCount stays last, because it sizes the array and
// ends the loop that prepares.
enum Query : int {
  kBegin,
  kCommit,
  kRollback,
  kFindPlayer,
  kInsertPlayer,
  kSetName,
  kAddTicket,
  kClaimTicket,
  kTicketKnown,
  kClaimReplay,
  kAddRun,
  kRaiseBest,
  kTop,
  kStanding,
  kAhead,
  kRunCount,
  kQueryCount
};

// An entry out of place still compiles and runs the wrong SQL under a right-looking name. The $1,
// $2 of each text are filled in the order in which the caller lists its parameters.
constexpr std::array<const char*, kQueryCount> kQueries = {
    "BEGIN",
    "COMMIT",
    "ROLLBACK",
    "SELECT token_hash, name FROM players WHERE id = $1",
    "INSERT INTO players (id, token_hash, name, registered_ms) VALUES ($1, $2, '', $3) ON CONFLICT (id) DO NOTHING",
    "UPDATE players SET name = $2 WHERE id = $1",
    "INSERT INTO tickets (ticket, player, issued_ms, used) VALUES ($1, $2, $3, 0)",
    "UPDATE tickets SET used = 1 WHERE ticket = $1 AND player = $2 AND used = 0 RETURNING issued_ms",
    "SELECT 1 FROM tickets WHERE ticket = $1 AND player = $2",
    "INSERT INTO replays (hash) VALUES ($1) ON CONFLICT (hash) DO NOTHING",
    "INSERT INTO runs (player, ticket, replay_hash, claimed, reached, accepted, reason, second, seconds, submitted_ms)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) RETURNING id",
    "INSERT INTO bests (player, result, run_id) VALUES ($1, $2, $3) ON CONFLICT (player) DO UPDATE"
    " SET result = excluded.result, run_id = excluded.run_id WHERE bests.result < excluded.result",
    "SELECT p.name, b.result FROM bests b JOIN players p ON p.id = b.player ORDER BY b.result DESC, b.run_id ASC"
    " LIMIT $1",
    "SELECT p.name, b.result, b.run_id FROM players p LEFT JOIN bests b ON b.player = p.id WHERE p.id = $1",
    "SELECT COUNT(*) FROM bests WHERE result > $1 OR (result = $1 AND run_id < $2)",
    "SELECT COUNT(*) FROM runs WHERE accepted = $1",
};

using Parameter = std::optional<std::string>; // nothing: NULL

Parameter Number(std::int64_t value) { return std::to_string(value); }
// 17 significant digits bring a double back unchanged, where std::to_string would keep only six
// decimals. The longest such text, like -1.7976931348623157e+308, has 24 characters and fits the
// buffer.
Parameter Real(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return std::string(text);
}

// The only owner of a query's result.
class Result {
public:
  explicit Result(PGresult* result) : _result(result) {}
  // The source is left with null, which PQclear accepts, so the result is freed once.
  Result(Result&& other) noexcept : _result(std::exchange(other._result, nullptr)) {}
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  Result& operator=(Result&&) = delete;
  ~Result() { PQclear(_result); }

  int Rows() const { return PQntuples(_result); }
  bool IsNull(int row, int column) const { return PQgetisnull(_result, row, column) != 0; }
  std::string Text(int row, int column) const { return PQgetvalue(_result, row, column); }
  // Check IsNull first where a column can be NULL: libpq gives an empty text for it, and
  // std::stoll throws on that.
  std::int64_t Integer(int row, int column) const { return std::stoll(PQgetvalue(_result, row, column)); }
  // For an INSERT with ON CONFLICT DO NOTHING, the count is "1" when the row was new and "0" when
  // it was already there.
  bool ChangedOne() const { return std::string_view(PQcmdTuples(_result)) == "1"; }

private:
  PGresult* _result;
};

} // namespace

// One connection with every query prepared on it.
class PostgresBoardStore::Connection {
public:
  explicit Connection(const std::string& url) : _connection(PQconnectdb(url.c_str())) {
    if (PQstatus(_connection) != CONNECTION_OK) Fail("connect");
    // The schema's "already exists, skipping" and the like are no news to the server's log.
    PQsetNoticeProcessor(_connection, [](void*, const char*) {}, nullptr);
  }
  ~Connection() { PQfinish(_connection); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Needs the tables to exist, since PostgreSQL resolves their names while preparing. No parameter
  // types are passed; the server infers them from each statement.
  void PrepareAll() {
    for (int i = 0; i < kQueryCount; ++i)
      Checked(PQprepare(_connection, Name(i).c_str(), kQueries[static_cast<std::size_t>(i)], 0, nullptr), "prepare");
  }

  // An empty Parameter is sent as a null pointer, which is SQL NULL. The pointers lead into the
  // caller's parameter list, which lives until the call returns.
  Result Run(int query, std::initializer_list<Parameter> parameters) {
    std::vector<const char*> values;
    for (const Parameter& p : parameters) values.push_back(p ? p->c_str() : nullptr);
    // Without lengths and formats every parameter goes as zero-terminated text, and the last 0
    // asks for text results, which is what Result parses.
    PGresult* result = PQexecPrepared(_connection, Name(query).c_str(), static_cast<int>(values.size()),
                                      values.data(), nullptr, nullptr, 0);
    return Checked(result, kQueries[static_cast<std::size_t>(query)]);
  }
  // A statement without parameters that is run once (the schema's), through the same extended protocol.
  Result RunOnce(const char* sql) {
    return Checked(PQexecParams(_connection, sql, 0, nullptr, nullptr, nullptr, nullptr, 0), sql);
  }
  Result RunOnce(const char* sql, const std::string& parameter) {
    const char* value = parameter.c_str();
    return Checked(PQexecParams(_connection, sql, 1, nullptr, &value, nullptr, nullptr, 0), sql);
  }

  // After a failure: a connection the server lost is opened again, with its statements.
  void Recover() {
    // A refused statement leaves the connection itself OK, so only a broken link goes on to the
    // reset.
    if (PQstatus(_connection) == CONNECTION_OK) return;
    PQreset(_connection);
    // Prepared statements belong to the server's session, so the new one starts with none. If the
    // reset failed, the connection stays as it is and the end of a later lease tries again.
    if (PQstatus(_connection) == CONNECTION_OK) PrepareAll();
  }

private:
  static std::string Name(int query) { return "q" + std::to_string(query); }

  // Takes ownership of `result`: it goes into the returned Result on success and is cleared here
  // on failure. Success is COMMAND_OK for a statement without rows and TUPLES_OK for one that
  // returns rows, even zero of them.
  Result Checked(PGresult* result, const char* what) {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return Result(result);
    // libpq returns no result at all when it could not send the query or ran out of memory; the
    // connection then holds the message. The text is copied before PQclear frees it.
    const std::string message = result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(_connection);
    PQclear(result);
    throw StoreError(std::string("postgresql: ") + what + ": " + message);
  }
  [[noreturn]] void Fail(const char* what) {
    const std::string message = PQerrorMessage(_connection);
    throw StoreError(std::string("postgresql ") + what + ": " + message);
  }

  PGconn* _connection;
};

// A connection borrowed from the pool for one call, given back when it is dropped; a failure inside
// rolls back an open transaction and recovers the connection.
class PostgresBoardStore::Lease {
public:
  Lease(PostgresBoardStore& store, Connection* connection) : _store(store), _connection(connection) {}
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  ~Lease() {
    // Recovery comes before Return, while this call still holds the connection alone; once
    // returned, another thread may take it.
    _connection->Recover();
    _store.Return(_connection);
  }
  Connection* operator->() const { return _connection; }

  // Runs `body` in a transaction.
  template <class Body> void Transaction(Body&& body) {
    // BEGIN stays outside the try, since there is nothing to roll back when it fails.
    _connection->Run(kBegin, {});
    try {
      body(*_connection);
      _connection->Run(kCommit, {});
    } catch (...) {
      try {
        // A rollback that fails most likely means a lost link, and the server drops an open
        // transaction with its session. The error is swallowed here so that it does not replace
        // the first one.
        _connection->Run(kRollback, {});
      } catch (const StoreError&) {
        _connection->Recover();
      }
      throw;
    }
  }

private:
  PostgresBoardStore& _store;
  Connection* _connection;
};

PostgresBoardStore::PostgresBoardStore(const std::string& url, int connections) {
  // A count below 1 still opens one connection, as the migration below needs it and Borrow would
  // otherwise wait forever.
  for (int i = 0; i < std::max(1, connections); ++i) {
    _connections.push_back(std::make_unique<Connection>(url));
    _free.push_back(_connections.back().get());
  }
  Connection& first = *_connections.front();
  // The schema work uses RunOnce, as nothing is prepared yet. The advisory lock lasts until the
  // transaction ends, so it has to be taken inside one.
  first.RunOnce("BEGIN");
  try {
    first.RunOnce(kMigrationLock);
    first.RunOnce("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    // Read only after the lock is held, so that a server that waited sees the versions the one
    // before it has committed.
    const Result current = first.RunOnce("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    // Version n means that the first n entries of kMigrations are applied. An empty database reads
    // 0, runs entry 0 and records version 1; the next start reads 1 and, with one entry in the
    // list, runs nothing. The tables and the version row commit together, since PostgreSQL's
    // CREATE statements are transactional.
    for (auto next = static_cast<std::size_t>(current.Integer(0, 0)); next < kMigrations.size(); ++next) {
      for (const char* sql : kMigrations[next]) first.RunOnce(sql);
      first.RunOnce("INSERT INTO schema_version (version) VALUES ($1)", std::to_string(next + 1));
    }
    first.RunOnce("COMMIT");
  } catch (...) {
    first.RunOnce("ROLLBACK");
    throw;
  }
  for (auto& connection : _connections) connection->PrepareAll();
}

// Defined here, where Connection is complete, because the unique_ptrs must be able to delete it.
PostgresBoardStore::~PostgresBoardStore() = default;

// Waits without a time limit while all connections are out: with four of them, a fifth call at
// once blocks until one comes back. A method that holds a Lease must therefore not call another
// that borrows, or a pool of one would wait for itself.
PostgresBoardStore::Lease PostgresBoardStore::Borrow() {
  std::unique_lock lock(_mutex);
  _returned.wait(lock, [this] { return !_free.empty(); });
  Connection* connection = _free.back();
  _free.pop_back();
  return Lease(*this, connection);
}

void PostgresBoardStore::Return(Connection* connection) {
  {
    const std::lock_guard lock(_mutex);
    _free.push_back(connection);
  }
  // Notified after the lock is released, so the woken thread does not run straight into it. One
  // returned connection can serve one waiter.
  _returned.notify_one();
}

std::optional<PlayerRecord> PostgresBoardStore::FindPlayer(const std::string& id) {
  const Lease connection = Borrow();
  const Result found = connection->Run(kFindPlayer, {id});
  if (found.Rows() == 0) return std::nullopt;
  return PlayerRecord{found.Text(0, 0), found.Text(0, 1)};
}

PlayerRecord PostgresBoardStore::RegisterPlayer(const std::string& id, const std::string& tokenHash, std::int64_t nowMs) {
  {
    // The lease ends with this block because FindPlayer borrows its own. An id already known keeps
    // its first row, so the record returned may carry another hash than `tokenHash`.
    const Lease connection = Borrow();
    connection->Run(kInsertPlayer, {id, tokenHash, Number(nowMs)});
  }
  std::optional<PlayerRecord> stored = FindPlayer(id);
  if (!stored) throw StoreError("a registered player cannot be read back");
  return *stored;
}

void PostgresBoardStore::SetName(const std::string& id, const std::string& name) {
  const Lease connection = Borrow();
  // An unknown id matches no row and changes nothing, without an error.
  connection->Run(kSetName, {id, name});
}

void PostgresBoardStore::AddTicket(const std::string& ticket, const std::string& player, std::int64_t issuedMs) {
  const Lease connection = Borrow();
  connection->Run(kAddTicket, {ticket, player, Number(issuedMs)});
}

TicketUse PostgresBoardStore::ClaimTicket(const std::string& ticket, const std::string& player) {
  const Lease connection = Borrow();
  // The test for used = 0 and the write are one UPDATE. Of two servers claiming together, the
  // second waits for the row, finds it used and gets no row back.
  const Result claimed = connection->Run(kClaimTicket, {ticket, player});
  if (claimed.Rows() == 1) return {TicketClaim::Claimed, claimed.Integer(0, 0)};
  // Only tells the two refusals apart. Another player's ticket reads Unknown, just like one never
  // issued.
  const Result known = connection->Run(kTicketKnown, {ticket, player});
  return {known.Rows() > 0 ? TicketClaim::Used : TicketClaim::Unknown, 0};
}

bool PostgresBoardStore::ClaimReplay(const std::string& hash) {
  const Lease connection = Borrow();
  return connection->Run(kClaimReplay, {hash}).ChangedOne();
}

void PostgresBoardStore::AddRun(const RunRecord& run) {
  Lease connection = Borrow();
  // The run and the best it raises are committed together, so a failure between them leaves
  // neither.
  connection.Transaction([&run](Connection& c) {
    const Result added =
        c.Run(kAddRun, {run.player, run.ticket, run.replayHash, Number(run.claimed),
                        run.reached ? Number(*run.reached) : Parameter(), Number(run.accepted ? 1 : 0), run.reason,
                        run.second ? Number(*run.second) : Parameter(), Real(run.seconds), Number(run.submittedMs)});
    // kRaiseBest replaces a best only with a greater result. With 120 from run 7 stored, a 120
    // from run 9 changes nothing and keeps the earlier place, while a 130 from run 9 stores both
    // the result and the id 9.
    if (run.accepted)
      c.Run(kRaiseBest, {run.player, Number(run.reached.value_or(run.claimed)), Number(added.Integer(0, 0))});
  });
}

std::vector<TopRow> PostgresBoardStore::Top(int count) {
  const Lease connection = Borrow();
  const Result top = connection->Run(kTop, {Number(count)});
  std::vector<TopRow> rows;
  // The query orders by result and then by run id, so the row's position is the rank and equal
  // results get different ranks.
  for (int row = 0; row < top.Rows(); ++row) rows.push_back({row + 1, top.Text(row, 0), top.Integer(row, 1)});
  return rows;
}

std::optional<Standing> PostgresBoardStore::StandingOf(const std::string& id) {
  const Lease connection = Borrow();
  const Result found = connection->Run(kStanding, {id});
  // The LEFT JOIN returns a row for any registered player, so no row means an unknown id, and a
  // NULL result means a player without an accepted run.
  if (found.Rows() == 0) return std::nullopt;
  Standing standing;
  standing.name = found.Text(0, 0);
  if (found.IsNull(0, 1)) return standing;
  standing.best = found.Integer(0, 1);
  // Counts the bests that come before this one in the order Top uses. For 120 from run 9, with
  // others at 150, 120 from run 7 and 120 from run 12, two are ahead and the rank is 3.
  const Result ahead = connection->Run(kAhead, {Number(standing.best), Number(found.Integer(0, 2))});
  standing.rank = ahead.Integer(0, 0) + 1;
  return standing;
}

std::int64_t PostgresBoardStore::RunCount(bool accepted) {
  const Lease connection = Borrow();
  return connection->Run(kRunCount, {Number(accepted ? 1 : 0)}).Integer(0, 0);
}

} // namespace voltrix::board
