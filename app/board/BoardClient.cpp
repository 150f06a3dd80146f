#include "app/board/BoardClient.h"

#include <algorithm>
#include <chrono>

#include "app/board/PackedText.h"
#include "app/replay/ReplayFormat.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Trace.h"
#include "game/board/PlayerName.h"

namespace voltrix::app {

namespace {

bool Succeeded(int status) { return status >= 200 && status < 300; }

// Worth another try later: the board was not reached, was busy, limited us or failed on its side.
bool Transient(int status) { return status == 0 || status == 429 || status == 503 || status >= 500; }

std::optional<vx::Json> ObjectOf(const std::string& body) {
  std::optional<vx::Json> json = vx::ParseJson(body);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

// An integer field, or a null one (a rank the board has not given).
bool ReadOptionalInt(const vx::Json& object, const char* key, std::optional<std::int32_t>& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) {
    out.reset();
    return true;
  }
  std::int32_t value = 0;
  if (!vx::ReadJsonValue(*it, value)) return false;
  out = value;
  return true;
}

} // namespace

BoardClient::BoardClient(vx::SettingsStore& store, std::unique_ptr<BoardTransport> transport,
                         std::unique_ptr<RunRecorder> recording)
    : _store(store), _transport(std::move(transport)), _recording(std::move(recording)),
      _identity(BoardIdentity::Load(store)), _queue(store) {
  _pending.reserve(16);
}

// The wall clock, as the board's Retry-After means it (a headless game's own clock runs far faster).
double BoardClient::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

BoardIdentity& BoardClient::Identity() {
  if (!_identity) {
    _identity = BoardIdentity::Make();
    _identity->Save(_store);
  }
  return *_identity;
}

std::string BoardClient::PlayerName() const { return _identity ? _identity->name : std::string(); }

// A player who never chose a name runs under one made from the id, which the board accepts.
std::string BoardClient::NameToSend() {
  const BoardIdentity& identity = Identity();
  if (!identity.name.empty()) return identity.name;
  return "Runner-" + identity.player.substr(0, 4);
}

void BoardClient::Send(Ask ask, BoardRequest::Method method, std::string path, std::string body, std::uint64_t run) {
  if (!_transport) return;
  BoardRequest request;
  request.id = _nextId++;
  request.method = method;
  request.path = std::move(path);
  request.body = std::move(body);
  _pending.push_back(Pending{request.id, ask, run});
  _transport->Send(std::move(request));
}

void BoardClient::RunStarted() {
  if (_recording) _recording->Begin();
  _run = CurrentRun{};
  _run->serial = ++_runSerial;
  const BoardIdentity& identity = Identity();
  const vx::Json body{{"player", identity.player}, {"token", identity.token}};
  Send(Ask::Ticket, BoardRequest::Method::Post, "/tickets", vx::ToCompactJson(body), _run->serial);
  TryQueueSoon(); // a new start is a time to try the waiting runs again
}

void BoardClient::RunFinished(std::int32_t result) {
  if (!_run || _run->ended) return;
  _run->ended = true;
  _run->result = result;
  if (_recording) _recording->End();
}

void BoardClient::RefreshStanding() {
  Send(Ask::Top, BoardRequest::Method::Get, "/top?n=" + std::to_string(BoardStanding::kTopRows), {});
  if (_identity) Send(Ask::Player, BoardRequest::Method::Get, "/players/" + _identity->player, {});
}

bool BoardClient::SetPlayerName(const std::string& name) {
  if (!IsValidPlayerName(name)) return false;
  BoardIdentity& identity = Identity();
  identity.name = name;
  identity.Save(_store);
  // A player the board does not know yet takes the name with the first run.
  const vx::Json body{{"token", identity.token}, {"name", name}};
  Send(Ask::Name, BoardRequest::Method::Post, "/players/" + identity.player + "/name", vx::ToCompactJson(body));
  return true;
}

void BoardClient::AfterFrame() {
  if (_recording) {
    if (std::optional<std::string> replay = _recording->AfterFrame()) {
      if (_run && _run->ended) {
        _run->replay = std::move(replay);
        QueueEndedRun();
      }
    }
  }
  if (!_transport) return;
  while (_transport->TakeAnswer(_answer)) {
    const auto it =
        std::find_if(_pending.begin(), _pending.end(), [this](const Pending& p) { return p.id == _answer.id; });
    if (it == _pending.end()) continue;
    const Pending pending = *it;
    _pending.erase(it);
    OnAnswer(pending, _answer);
  }
  if (!_runInFlight && !_queue.Empty() && Now() >= _retryAt) SendQueueFront();
}

void BoardClient::OnAnswer(const Pending& pending, const BoardAnswer& answer) {
  // Whatever the board answers, it is there again: the waiting runs may go.
  if (answer.status != 0 && pending.ask != Ask::Run) TryQueueSoon();
  switch (pending.ask) {
  case Ask::Ticket: OnTicket(pending.run, answer); break;
  case Ask::Run: OnRun(answer); break;
  case Ask::Top: OnTop(answer); break;
  case Ask::Player: OnPlayer(answer); break;
  case Ask::Name:
    if (!Succeeded(answer.status) && answer.status != 0)
      vx::Log::Warning("board: the name was not taken (HTTP " + std::to_string(answer.status) + ")");
    break;
  }
}

void BoardClient::OnTicket(std::uint64_t run, const BoardAnswer& answer) {
  if (!_run || _run->serial != run) return; // a later run took its place
  std::string ticket;
  const std::optional<vx::Json> json = answer.status == 201 ? ObjectOf(answer.body) : std::nullopt;
  if (json && vx::ReadField(*json, "ticket", ticket) && IsLowerHex(ticket, 32)) {
    _run->ticket = CurrentRun::Ticket::Given;
    _run->ticketText = ticket;
    vx::Trace::Emit("board", "ticket");
    MarkLastRunUnranked(false);
  } else {
    _run->ticket = CurrentRun::Ticket::Refused;
    vx::Trace::Emit("board", "no ticket");
    if (answer.status == 401) vx::Log::Warning("board: the board knows this player by another token");
    MarkLastRunUnranked(true);
  }
  QueueEndedRun();
}

// A run whose record is done and whose ticket is settled goes to the queue, or stays the player's own.
void BoardClient::QueueEndedRun() {
  if (!_run || !_run->replay || _run->ticket == CurrentRun::Ticket::Asked) return;
  if (_run->ticket == CurrentRun::Ticket::Given)
    _queue.Add(QueuedRun{_run->ticketText, _run->result, PackText(*_run->replay)});
  _run.reset();
}

// A board that asked for time with Retry-After gets it; one that was out of reach is tried at once.
void BoardClient::TryQueueSoon() {
  if (!_retryAfterGiven) _retryAt = 0.0;
}

void BoardClient::MarkLastRunUnranked(bool unranked) {
  if (_standing.lastRunUnranked == unranked) return;
  _standing.lastRunUnranked = unranked;
  StandingChanged.Raise();
}

void BoardClient::SendQueueFront() {
  const QueuedRun& run = _queue.Front();
  const std::optional<std::string> replay = UnpackText(run.packedReplay, kMaxReplayBytes);
  if (!replay) {
    vx::Log::Warning("board: a waiting run's replay does not read back; it is dropped");
    _queue.PopFront();
    return;
  }
  const BoardIdentity& identity = Identity();
  const vx::Json body{{"player", identity.player}, {"token", identity.token}, {"ticket", run.ticket},
                      {"name", NameToSend()},      {"result", run.result},    {"replay", *replay}};
  _runInFlight = true;
  Send(Ask::Run, BoardRequest::Method::Post, "/runs", vx::ToCompactJson(body));
}

void BoardClient::OnRun(const BoardAnswer& answer) {
  _runInFlight = false;
  if (Transient(answer.status)) {
    vx::Trace::Emit("board", "run waits");
    _retryAfterGiven = answer.retryAfter > 0.0;
    _retryAt = Now() + (_retryAfterGiven ? answer.retryAfter : kRetrySeconds);
    return;
  }
  _retryAt = 0.0;
  _retryAfterGiven = false;
  const std::optional<vx::Json> json = ObjectOf(answer.body);
  if (answer.status == 200 && json) {
    std::int32_t best = 0;
    std::optional<std::int32_t> rank;
    vx::Trace::Emit("board", "run accepted");
    if (vx::ReadField(*json, "best", best) && ReadOptionalInt(*json, "rank", rank)) {
      _standing.best = best;
      _standing.rank = rank;
      StandingChanged.Raise();
    }
    RefreshStanding();
  } else if (answer.status == 400 && json && json->value("error", std::string()) == "bad-name" && _identity &&
             !_identity->name.empty()) {
    // The board's rule for names is its own: the run is not lost over one, it goes again under the name
    // made from the id, and the player may choose another.
    vx::Log::Warning("board: the board does not take the name \"" + _identity->name + "\"; the run goes without it");
    _identity->name.clear();
    _identity->Save(_store);
    return;
  } else {
    std::string reason;
    if (json && !vx::ReadField(*json, "reason", reason)) reason.clear();
    if (reason.empty() && json && !vx::ReadField(*json, "error", reason)) reason.clear();
    vx::Trace::Emit("board", "run refused");
    vx::Log::Warning("board: a run of " + std::to_string(_queue.Front().result) + " was refused (HTTP " +
                     std::to_string(answer.status) + (reason.empty() ? "" : ", " + reason) + ")");
  }
  _queue.PopFront();
}

void BoardClient::OnTop(const BoardAnswer& answer) {
  const std::optional<vx::Json> json = answer.status == 200 ? ObjectOf(answer.body) : std::nullopt;
  std::vector<BoardRow> top;
  bool whole = false;
  if (json) {
    const auto rows = json->find("top");
    whole = rows != json->end() && rows->is_array();
    if (whole) {
      for (const vx::Json& entry : *rows) {
        BoardRow row;
        whole = entry.is_object() && vx::ReadField(entry, "rank", row.rank) && vx::ReadField(entry, "name", row.name) &&
                vx::ReadField(entry, "result", row.result);
        if (!whole) break;
        if (top.size() < BoardStanding::kTopRows) top.push_back(std::move(row));
      }
    }
  }
  if (!whole) {
    if (!_standing.answered) return;
    _standing.answered = false; // the panel goes back to its own rows
  } else {
    _standing.answered = true;
    _standing.top = std::move(top);
  }
  StandingChanged.Raise();
}

void BoardClient::OnPlayer(const BoardAnswer& answer) {
  if (answer.status == 404) {
    _standing.rank.reset();
    _standing.best = 0;
    StandingChanged.Raise();
    return;
  }
  const std::optional<vx::Json> json = answer.status == 200 ? ObjectOf(answer.body) : std::nullopt;
  std::int32_t best = 0;
  std::optional<std::int32_t> rank;
  if (!json || !vx::ReadField(*json, "best", best) || !ReadOptionalInt(*json, "rank", rank)) return;
  _standing.best = best;
  _standing.rank = rank;
  StandingChanged.Raise();
}

void BoardClient::Shutdown() {
  if (_recording) _recording->Detach();
  if (!_transport) return;
  // What the board answered in the closing moment still counts: a run it took leaves the queue.
  _transport->Close();
  while (_transport->TakeAnswer(_answer)) {
    const auto it =
        std::find_if(_pending.begin(), _pending.end(), [this](const Pending& p) { return p.id == _answer.id; });
    if (it == _pending.end() || it->ask != Ask::Run) continue;
    _pending.erase(it);
    OnRun(_answer);
  }
  _transport.reset();
  _pending.clear();
  _runInFlight = false;
}

} // namespace voltrix::app
