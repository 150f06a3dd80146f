#pragma once
// RateLimiter: a token bucket per key (a player id, an address). A bucket holds up to a minute's requests
// and fills back at that rate; each request takes one token. Thread-safe. Buckets that are full again are
// forgotten when the map grows, so a flood of new keys costs memory only while they are limited.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace voltrix::board {

class RateLimiter {
public:
  using Clock = std::chrono::steady_clock;

  explicit RateLimiter(double perMinute) : _capacity(perMinute), _perSecond(perMinute / 60.0) {}

  // Takes a token for `key`: 0 when one was there, else the whole seconds until one will be (at least 1).
  int Take(const std::string& key, Clock::time_point now = Clock::now());

private:
  struct Bucket {
    double tokens = 0.0;
    Clock::time_point filled; // when `tokens` was last brought up to date
  };
  static constexpr std::size_t kPruneAbove = 100'000; // buckets held before the full ones are dropped

  double Refilled(const Bucket& bucket, Clock::time_point now) const;
  void PruneFull(Clock::time_point now);

  double _capacity;  // tokens
  double _perSecond; // tokens back a second
  std::mutex _mutex;
  std::unordered_map<std::string, Bucket> _buckets;
};

} // namespace voltrix::board
