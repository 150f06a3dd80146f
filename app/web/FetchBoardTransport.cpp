// The page's transport to the board: the browser's fetch. Requests go out at once (the browser runs them
// beside the game), and their answers wait in the page until the game takes them after a frame.

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "app/board/BoardTransport.h"

namespace voltrix::app {

namespace {

// clang-format off
EM_JS(void, voltrix_board_send, (int id, int post, const char* url, const char* body), {
  const answers = Module.voltrixBoardAnswers || (Module.voltrixBoardAnswers = []);
  const options = { method: post ? "POST" : "GET", headers: { "Accept": "application/json" } };
  if (post) {
    options.headers["Content-Type"] = "application/json";
    options.body = UTF8ToString(body);
  }
  if (typeof AbortSignal !== "undefined" && AbortSignal.timeout) options.signal = AbortSignal.timeout(15000);
  fetch(UTF8ToString(url), options)
    .then((response) => response.text().then((text) => {
      const retry = Number(response.headers.get("Retry-After"));
      answers.push({ id: id, status: response.status, body: text, retry: Number.isFinite(retry) ? retry : 0 });
    }))
    .catch(() => answers.push({ id: id, status: 0, body: "", retry: 0 }));
});
// The oldest answer's body for the caller to free, its id, status and Retry-After seconds written out; 0 when
// none is waiting.
EM_JS(char*, voltrix_board_take, (int* id, int* status, double* retry), {
  const answers = Module.voltrixBoardAnswers;
  if (!answers || answers.length === 0) return 0;
  const answer = answers.shift();
  HEAP32[id >> 2] = answer.id;
  HEAP32[status >> 2] = answer.status;
  HEAPF64[retry >> 3] = answer.retry;
  const size = lengthBytesUTF8(answer.body) + 1;
  const out = _malloc(size);
  stringToUTF8(answer.body, out, size);
  return out;
});
// clang-format on

class FetchBoardTransport final : public BoardTransport {
public:
  explicit FetchBoardTransport(std::string address) : _address(std::move(address)) {}

  void Send(BoardRequest request) override {
    const std::string url = _address + request.path;
    voltrix_board_send(static_cast<int>(request.id), request.method == BoardRequest::Method::Post ? 1 : 0, url.c_str(),
                       request.body.c_str());
  }

  bool TakeAnswer(BoardAnswer& answer) override {
    int id = 0;
    int status = 0;
    double retry = 0.0;
    const std::unique_ptr<char, decltype(&std::free)> body(voltrix_board_take(&id, &status, &retry), &std::free);
    if (!body) return false;
    answer.id = static_cast<std::uint64_t>(id);
    answer.status = status;
    answer.retryAfter = retry;
    answer.body = body.get();
    return true;
  }

  // The page is never closed in order: a run in flight as the tab closes waits in the store.
  void Close() override {}

private:
  std::string _address;
};

} // namespace

std::unique_ptr<BoardTransport> MakeBoardTransport(const std::string& address) {
  return std::make_unique<FetchBoardTransport>(address);
}

} // namespace voltrix::app
