/*
 * Answers the leaderboard's HTTP requests, from handing out a ticket to ranking a replayed run. A
 * client first gets a ticket, which also registers a new player, and later sends it back with the
 * replay and the claimed result. Handlers that change data check the form of the request first,
 * then the address's rate, the token and the player's rate, and only then write. The store holds
 * players, tickets and runs, while the pool judges replays. Handlers write their own JSON errors,
 * and the handlers set in Route cover what the library rejects and what throws.
 */
#include "server/BoardApi.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "game/board/PlayerName.h"
#include "server/BoardBounds.h"
#include "server/BoardStore.h"
#include "server/Identity.h"
#include "server/VerifierPool.h"

namespace voltrix::board {

namespace {

using nlohmann::json;

// Wall time since the epoch, because a ticket's issue time goes into the store and is subtracted
// from the clock in a later request; a steady clock's zero means nothing outside its own machine.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Writes compact JSON. The replace handler turns invalid UTF-8 into the replacement character,
// where the default one would throw in the middle of answering.
void SendJson(httplib::Response& response, int status, const json& body) {
  response.status = status;
  response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

void SendError(httplib::Response& response, int status, const char* code, const std::string& message) {
  SendJson(response, status, {{"error", code}, {"message", message}});
}

// The header carries whole seconds; Route exposes it so that a page from another origin can read
// it too.
void SendRetryLater(httplib::Response& response, int status, const char* code, int seconds, const char* message) {
  response.set_header("Retry-After", std::to_string(seconds));
  SendError(response, status, code, message);
}

// The body as a JSON object, or nothing (and the 400 written).
std::optional<json> ObjectBody(const httplib::Request& request, httplib::Response& response) {
  // The false turns exceptions off: broken JSON comes back as a discarded value, so it ends in the
  // same 400 as an array or a bare number.
  json body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    SendError(response, 400, "bad-request", "the body is not a JSON object");
    return std::nullopt;
  }
  return body;
}

// A field of lowercase hex digits; nothing when it is missing or of another form.
std::optional<std::string> HexField(const json& body, const char* key, std::size_t digits) {
  const auto found = body.find(key);
  if (found == body.end() || !found->is_string()) return std::nullopt;
  std::string value = found->get<std::string>();
  if (!IsLowerHex(value, digits)) return std::nullopt;
  return value;
}

// Checks the type only: an empty string passes, and judging the content is left to the caller.
std::optional<std::string> TextField(const json& body, const char* key) {
  const auto found = body.find(key);
  if (found == body.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// A whole number in 0..2147483647: a result as the game counts it.
std::optional<std::int64_t> ResultField(const json& body, const char* key) {
  const auto found = body.find(key);
  if (found == body.end() || !found->is_number_integer()) return std::nullopt;
  // The parser keeps non-negative integers as unsigned, so the bound is checked before the cast:
  // 18446744073709551615 would otherwise turn into -1. Negative numbers take the signed path
  // below, and 5.0 was already turned away as a float.
  if (found->is_number_unsigned()) {
    const auto value = found->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  const auto value = found->get<std::int64_t>();
  if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return value;
}

// Gives a code to answers that have only a status: 413 becomes too-large, 502 becomes internal,
// and an unlisted 4xx such as 414 falls back to bad-request.
const char* ErrorCode(int status) {
  switch (status) {
  case 400: return "bad-request";
  case 404: return "not-found";
  case 405: return "bad-method";
  case 413: return "too-large";
  default: return status >= 500 ? "internal" : "bad-request";
  }
}

} // namespace

BoardApi::BoardApi(BoardStore& store, VerifierPool& pool, std::vector<std::string> contentFingerprints,
                   BoardLimits limits)
    : _store(store), _pool(pool), _contents(std::move(contentFingerprints)), _limits(limits),
      _perPlayer(limits.playerRate), _perAddress(limits.addressRate) {}

// The route handlers capture this, so the API must outlive the server's use of them.
void BoardApi::Route(httplib::Server& server) {
  server.set_payload_max_length(kMaxBodyBytes);
  // The page asks from its own origin. Any origin may: the board sets no cookies and a request proves
  // who sends it by the token in its body, so a page elsewhere gains nothing a script could not.
  server.set_default_headers({{"Access-Control-Allow-Origin", "*"}, {"Access-Control-Expose-Headers", "Retry-After"}});
  // Browsers send this preflight before a cross-origin POST with a JSON content type; without an
  // answer the POST would not be sent. The answer may be cached for 86400 seconds, one day.
  server.Options(".*", [](const httplib::Request&, httplib::Response& response) {
    response.status = 204;
    response.set_header("Access-Control-Allow-Methods", "GET, POST");
    response.set_header("Access-Control-Allow-Headers", "Content-Type");
    response.set_header("Access-Control-Max-Age", "86400");
  });
  server.Post("/tickets", [this](const httplib::Request& q, httplib::Response& r) { IssueTicket(q, r); });
  server.Post("/runs", [this](const httplib::Request& q, httplib::Response& r) { SubmitRun(q, r); });
  server.Get("/top", [this](const httplib::Request& q, httplib::Response& r) { Top(q, r); });
  // The pattern keeps the id within one path segment but lets any form through, so that Player can
  // answer a malformed id with a 400 and a message rather than a bare 404.
  server.Get(R"(/players/([^/]*))", [this](const httplib::Request& q, httplib::Response& r) { Player(q, r); });
  server.Post(R"(/players/([^/]*)/name)", [this](const httplib::Request& q, httplib::Response& r) { Rename(q, r); });
  server.Get("/health", [this](const httplib::Request& q, httplib::Response& r) { Health(q, r); });
  server.Get("/stats", [this](const httplib::Request& q, httplib::Response& r) { Stats(q, r); });
  // The library's own answers (an unknown path, a body over the bound) get the protocol's error body too.
  server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // The library also calls this for error statuses set by the handlers above, whose bodies must
    // stay as they are.
    if (!response.body.empty()) return;
    const char* code = ErrorCode(response.status);
    SendError(response, response.status, code, response.status == 413 ? "the body is over the bound" : code);
  });
  // The exception's text goes to stderr only; the client gets a fixed message. Something thrown
  // that is not a std::exception is logged as unknown.
  server.set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr e) {
    std::string what = "unknown";
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& error) {
      what = error.what();
    } catch (...) {
    }
    std::fprintf(stderr, "voltrix-board: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(), what.c_str());
    SendError(response, 500, "internal", "the board failed to answer");
  });
}

// A null player draws on the address's bucket, otherwise on the player's. Callers take the
// address's first, before they touch the store, and the player's only once the token matches, so a
// request with a wrong token does not use up that player's allowance. Take returns 0 when the
// request may go on, or the seconds to wait.
bool BoardApi::TakeRate(const httplib::Request& request, httplib::Response& response, const std::string* player) {
  const int wait = player != nullptr ? _perPlayer.Take(*player) : _perAddress.Take(request.remote_addr);
  if (wait == 0) return true;
  SendRetryLater(response, 429, "rate-limited", wait, "too many requests: try again later");
  return false;
}

// The first request with a new player id registers it with the hash of the token sent; from then
// on that id needs the same token. The store is given the hash, not the token.
void BoardApi::IssueTicket(const httplib::Request& request, httplib::Response& response) {
  const std::optional<json> body = ObjectBody(request, response);
  if (!body) return;
  const std::optional<std::string> player = HexField(*body, "player", kPlayerIdDigits);
  const std::optional<std::string> token = HexField(*body, "token", kTokenDigits);
  if (!player || !token) return SendError(response, 400, "bad-request", "needs a player id and a token");
  if (!TakeRate(request, response, nullptr)) return;
  const std::int64_t now = NowMs();
  const std::string hash = Sha256Hex(*token);
  std::optional<PlayerRecord> record = _store.FindPlayer(*player);
  if (!record) record = _store.RegisterPlayer(*player, hash, now);
  // Runs on a freshly registered record as well as on a found one, so both take the same path.
  if (!SameHash(record->tokenHash, hash)) return SendError(response, 401, "bad-token", "not this player's token");
  if (!TakeRate(request, response, &*player)) return;
  // One byte makes two hex digits, so half the digit count yields the length SubmitRun demands of
  // a ticket.
  const std::string ticket = RandomHex(kTicketDigits / 2);
  _store.AddTicket(ticket, *player, now);
  // The client sees whole seconds (1700000000999 ms is sent as 1700000000), while the store was
  // given the milliseconds.
  SendJson(response, 201, {{"ticket", ticket}, {"issued", now / 1000}});
}

// Takes a run through form, rate and identity checks, reserves a place in the pool, claims the
// ticket, has the replay judged and stores the outcome. Answers before the reservation leave no
// run behind; after the ticket claim, refused runs are stored too and answered with 422.
void BoardApi::SubmitRun(const httplib::Request& request, httplib::Response& response) {
  // Taken before parsing and judging, so that time spent here does not lengthen the run the ticket
  // allows.
  const std::int64_t arrived = NowMs();
  const std::optional<json> body = ObjectBody(request, response);
  if (!body) return;
  const std::optional<std::string> player = HexField(*body, "player", kPlayerIdDigits);
  const std::optional<std::string> token = HexField(*body, "token", kTokenDigits);
  const std::optional<std::string> ticket = HexField(*body, "ticket", kTicketDigits);
  const std::optional<std::string> name = TextField(*body, "name");
  const std::optional<std::int64_t> claimed = ResultField(*body, "result");
  const std::optional<std::string> replay = TextField(*body, "replay");
  if (!player || !token || !ticket || !name || !claimed || !replay)
    return SendError(response, 400, "bad-request", "needs player, token, ticket, name, result and replay");
  if (!IsValidPlayerName(*name)) return SendError(response, 400, "bad-name", "a name is 3-16 letters, digits, spaces or dashes");
  if (!TakeRate(request, response, nullptr)) return;
  const std::optional<PlayerRecord> record = _store.FindPlayer(*player);
  if (!record || !SameHash(record->tokenHash, Sha256Hex(*token)))
    return SendError(response, 401, "bad-token", "not this player's token");
  if (!TakeRate(request, response, &*player)) return;
  // A place before anything is used up: a busy board leaves the ticket and the replay to be sent again.
  std::optional<VerifierPool::Place> place = _pool.Reserve();
  if (!place) return SendRetryLater(response, 503, "busy", _pool.RetryAfterSeconds(), "the board is busy");
  // The name is written before the verdict, so it changes even when the run is then refused.
  if (record->name != *name) _store.SetName(*player, *name);

  RunRecord run;
  run.player = *player;
  run.ticket = *ticket;
  run.replayHash = Sha256Hex(*replay); // until the replay is read and its run known
  run.claimed = *claimed;
  run.submittedMs = arrived;
  Verdict verdict;
  // The claim also brings back the issue time needed below. With an unknown or used ticket the
  // replay is not judged at all, and the run is stored under the hash of the replay text.
  const TicketUse use = _store.ClaimTicket(*ticket, *player);
  if (use.claim == TicketClaim::Unknown) {
    verdict.refusal = "unknown-ticket";
  } else if (use.claim == TicketClaim::Used) {
    verdict.refusal = "ticket-used";
  } else {
    // The longest run the ticket allows, in seconds: issued at 1000000 ms and arrived at 1185000
    // ms gives 185, plus a slack of 10 makes 195.
    const double allowed = static_cast<double>(arrived - use.issuedMs) / 1000.0 + _limits.ticketSlack;
    verdict = _pool.Judge(*place, {*replay, *claimed, allowed});
    // The replay's own result is kept only for these two outcomes; other refusals leave it unset
    // in the stored run.
    if (verdict.Accepted() || verdict.refusal == "result-differs") run.reached = verdict.reached;
    // A run is sent once: a copy with its header changed is the same run.
    if (!verdict.run.empty()) {
      run.replayHash = verdict.run;
      // A failed claim replaces whatever the verdict said, an earlier refusal included, and drops
      // the result reached.
      if (!_store.ClaimReplay(verdict.run)) {
        verdict.refusal = "replay-used";
        run.reached.reset();
      }
    }
  }
  // Read only now, since the replay claim above can still turn an accepted run into a refused one.
  run.accepted = verdict.Accepted();
  run.reason = verdict.refusal;
  if (verdict.refusal == "parted") run.second = verdict.second;
  run.seconds = verdict.seconds;
  // Has to come before StandingOf below, so that the best and the rank sent back take this run
  // into account.
  _store.AddRun(run);
  if (!run.accepted) {
    std::fprintf(stderr, "voltrix-board: refused a run of %s: %s%s%s\n", player->c_str(), verdict.refusal.c_str(),
                 verdict.detail.empty() ? "" : ": ", verdict.detail.c_str());
    json refusal = {{"accepted", false}, {"error", "refused"}, {"reason", verdict.refusal}};
    if (run.second) refusal["second"] = *run.second;
    return SendJson(response, 422, refusal);
  }
  const std::optional<Standing> standing = _store.StandingOf(*player);
  SendJson(response, 200,
           {{"accepted", true}, {"result", *claimed}, {"best", standing ? standing->best : *claimed},
            {"rank", standing && standing->rank ? json(*standing->rank) : json(nullptr)}});
}

// Without n the default count is used. The board is sent as an array in the order the store gives.
void BoardApi::Top(const httplib::Request& request, httplib::Response& response) {
  int count = kDefaultTop;
  if (request.has_param("n")) {
    const std::string text = request.get_param_value("n");
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    // An n without digits leaves count at its default, so only ec reveals it. The end check
    // catches trailing text: 10x parses as 10 but stops before the x. 0 and 101 fail the range.
    if (ec != std::errc() || end != text.data() + text.size() || count < 1 || count > kMaxTop)
      return SendError(response, 400, "bad-request", "n is a whole number in 1..100");
  }
  json rows = json::array();
  for (const TopRow& row : _store.Top(count))
    rows.push_back({{"rank", row.rank}, {"name", row.name}, {"result", row.result}});
  SendJson(response, 200, {{"top", rows}});
}

// A known player without a rank still gets a 200, with rank null; the 404 is for an id the store
// has no standing for.
void BoardApi::Player(const httplib::Request& request, httplib::Response& response) {
  const std::string id = request.matches[1];
  if (!IsLowerHex(id, kPlayerIdDigits)) return SendError(response, 400, "bad-request", "a player id is 32 hex digits");
  const std::optional<Standing> standing = _store.StandingOf(id);
  if (!standing) return SendError(response, 404, "unknown-player", "no such player");
  SendJson(response, 200,
           {{"id", id}, {"name", standing->name}, {"best", standing->best},
            {"rank", standing->rank ? json(*standing->rank) : json(nullptr)}});
}

// The id comes from the path, the token and name from the body. Unlike IssueTicket this does not
// register anyone: an unknown id is a 404.
void BoardApi::Rename(const httplib::Request& request, httplib::Response& response) {
  const std::string id = request.matches[1];
  const std::optional<json> body = ObjectBody(request, response);
  if (!body) return;
  const std::optional<std::string> token = HexField(*body, "token", kTokenDigits);
  const std::optional<std::string> name = TextField(*body, "name");
  if (!IsLowerHex(id, kPlayerIdDigits) || !token || !name)
    return SendError(response, 400, "bad-request", "needs a player id, a token and a name");
  if (!IsValidPlayerName(*name)) return SendError(response, 400, "bad-name", "a name is 3-16 letters, digits, spaces or dashes");
  if (!TakeRate(request, response, nullptr)) return;
  const std::optional<PlayerRecord> record = _store.FindPlayer(id);
  if (!record) return SendError(response, 404, "unknown-player", "no such player");
  if (!SameHash(record->tokenHash, Sha256Hex(*token))) return SendError(response, 401, "bad-token", "not this player's token");
  if (!TakeRate(request, response, &id)) return;
  _store.SetName(id, *name);
  SendJson(response, 200, {{"name", *name}});
}

void BoardApi::Health(const httplib::Request&, httplib::Response& response) {
  SendJson(response, 200, {{"status", "ok"}, {"database", _store.Kind()}, {"contents", _contents}});
}

// The two counts are separate store calls, so they are not one snapshot while runs are being
// added.
void BoardApi::Stats(const httplib::Request&, httplib::Response& response) {
  SendJson(response, 200, {{"runs", {{"accepted", _store.RunCount(true)}, {"refused", _store.RunCount(false)}}}});
}

} // namespace voltrix::board
