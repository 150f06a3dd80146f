// The native transport: libcurl on one background thread, one request at a time, in the order sent. Built
// into libvoltrix_net.so, so that only a game with a board loads libcurl and what it links.

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include "app/board/BoardTransport.h"

namespace voltrix::app {

namespace {

constexpr long kConnectSeconds = 3;               // a board on the other side of the world connects well within this
constexpr long kAnswerSeconds = 15;               // a busy board verifies a long run in well under this
constexpr std::size_t kMaxAnswerBytes = 1u << 20; // the board's answers are a few hundred bytes
constexpr double kShutdownSeconds = 2.0;          // an ask in flight when the game closes may finish within this

// The only owner of a curl easy handle.
class CurlHandle {
public:
  CurlHandle() : _handle(curl_easy_init()) {}
  ~CurlHandle() {
    if (_handle != nullptr) curl_easy_cleanup(_handle);
  }
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;
  CURL* Get() const { return _handle; }

private:
  CURL* _handle;
};

// The only owner of a curl header list.
class CurlHeaders {
public:
  ~CurlHeaders() { curl_slist_free_all(_list); }
  void Add(const char* header) {
    if (curl_slist* added = curl_slist_append(_list, header)) _list = added;
  }
  curl_slist* Get() const { return _list; }

private:
  curl_slist* _list = nullptr;
};

class CurlBoardTransport final : public BoardTransport {
public:
  explicit CurlBoardTransport(std::string address) : _address(std::move(address)) {
    _worker = std::thread([this] { Work(); });
  }

  ~CurlBoardTransport() override { Close(); }

  // The asks not yet answered are given a moment to finish (a run sent as the game closes still arrives);
  // what is left after it is dropped: a run stays in the store's queue until the board took it.
  void Close() override {
    if (!_worker.joinable()) return;
    _abortAt.store(Seconds() + kShutdownSeconds);
    {
      std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_one();
    _worker.join();
  }

  void Send(BoardRequest request) override {
    {
      std::lock_guard lock(_mutex);
      _requests.push_back(std::move(request));
    }
    _wake.notify_one();
  }

  bool TakeAnswer(BoardAnswer& answer) override {
    std::lock_guard lock(_mutex);
    if (_answers.empty()) return false;
    answer = std::move(_answers.front());
    _answers.pop_front();
    return true;
  }

private:
  void Work() {
    CurlHandle curl;
    for (;;) {
      BoardRequest request;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_requests.empty(); });
        if (_requests.empty() || Seconds() > _abortAt.load()) return;
        request = std::move(_requests.front());
        _requests.pop_front();
      }
      BoardAnswer answer = Perform(curl.Get(), request);
      std::lock_guard lock(_mutex);
      _answers.push_back(std::move(answer));
    }
  }

  static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    auto& body = *static_cast<std::string*>(out);
    const std::size_t bytes = size * count;
    if (body.size() + bytes > kMaxAnswerBytes) return 0; // ends the transfer
    body.append(data, bytes);
    return bytes;
  }

  // Ends a transfer once the game has shut down and its moment has passed.
  static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return Seconds() > static_cast<CurlBoardTransport*>(self)->_abortAt.load() ? 1 : 0;
  }

  static double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  BoardAnswer Perform(CURL* curl, const BoardRequest& request) {
    BoardAnswer answer;
    answer.id = request.id;
    if (curl == nullptr) return answer;
    curl_easy_reset(curl);
    const std::string url = _address + request.path;
    CurlHeaders headers;
    headers.Add("Content-Type: application/json");
    headers.Add("Accept: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kAnswerSeconds);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlBoardTransport::Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlBoardTransport::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    if (request.method == BoardRequest::Method::Post) {
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (curl_easy_perform(curl) != CURLE_OK) {
      answer.body.clear();
      return answer;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    curl_off_t retry = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &retry) == CURLE_OK && retry > 0)
      answer.retryAfter = static_cast<double>(retry);
    return answer;
  }

  std::string _address;
  std::atomic<double> _abortAt{std::numeric_limits<double>::infinity()}; // steady seconds
  std::mutex _mutex; // guards everything below, shared with the worker
  std::condition_variable _wake;
  std::deque<BoardRequest> _requests;
  std::deque<BoardAnswer> _answers;
  bool _stopping = false;
  std::thread _worker; // last: it starts once the rest is made
};

// libcurl's global set-up, once per process, before any thread uses it.
void InitialiseCurlOnce() {
  static const bool initialised = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)initialised;
}

} // namespace

void voltrix_make_board_transport(const std::string& address, std::unique_ptr<BoardTransport>& made) {
  InitialiseCurlOnce();
  made = std::make_unique<CurlBoardTransport>(address);
}

} // namespace voltrix::app
