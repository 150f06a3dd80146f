#pragma once
// FakeBoard: a small board on loopback for the client's tests: it answers each path as the test sets it and
// keeps every body it was sent.

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace voltrix::app::test {

struct FakeAnswer {
  int status = 200;
  std::string body = "{}";
  std::string retryAfter; // a Retry-After header when not empty
};

class FakeBoard {
public:
  // Listens on `port`, or on a free one when 0.
  explicit FakeBoard(int port = 0) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(_mutex);
      const std::string key = request.method + " " + request.path;
      _received.push_back({key, request.body});
      const auto it = _answers.find(key);
      const auto by = _responders.find(key);
      FakeAnswer answer{404, R"({"error":"unknown-player"})", ""};
      if (by != _responders.end())
        answer = by->second(request.body);
      else if (it != _answers.end())
        answer = it->second;
      response.status = answer.status;
      if (!answer.retryAfter.empty()) response.set_header("Retry-After", answer.retryAfter);
      response.set_content(answer.body, "application/json");
    };
    _server.Get(".*", handle);
    _server.Post(".*", handle);
    _port = port == 0 ? _server.bind_to_any_port("127.0.0.1") : (_server.bind_to_port("127.0.0.1", port) ? port : -1);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop before the server runs would be missed, and the thread would never end.
    while (!_server.is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeBoard() {
    _server.stop();
    _thread.join();
  }
  FakeBoard(const FakeBoard&) = delete;
  FakeBoard& operator=(const FakeBoard&) = delete;

  int Port() const { return _port; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

  // What "METHOD /path" answers from now on (the path without its query).
  void Answer(const std::string& key, FakeAnswer answer) {
    std::lock_guard lock(_mutex);
    _answers[key] = std::move(answer);
  }
  // What "METHOD /path" answers from now on, made from each request's body.
  void AnswerBy(const std::string& key, std::function<FakeAnswer(const std::string&)> responder) {
    std::lock_guard lock(_mutex);
    _responders[key] = std::move(responder);
  }
  // The bodies sent to "METHOD /path", in order.
  std::vector<std::string> Bodies(const std::string& key) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& [k, body] : _received)
      if (k == key) out.push_back(body);
    return out;
  }

private:
  httplib::Server _server;
  mutable std::mutex _mutex;
  std::map<std::string, FakeAnswer> _answers;
  std::map<std::string, std::function<FakeAnswer(const std::string&)>> _responders;
  std::vector<std::pair<std::string, std::string>> _received;
  int _port = -1;
  std::thread _thread;
};

// A ticket the board gives, as it writes it.
inline FakeAnswer Ticket(const std::string& ticket = std::string(32, 'a')) {
  return {201, R"({"ticket":")" + ticket + R"(","issued":1})", ""};
}

} // namespace voltrix::app::test
