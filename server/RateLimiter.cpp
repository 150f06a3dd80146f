/*
 * Limits requests per key with token buckets that are refilled by calculation when they are looked
 * at, so no timer runs. Take does its work under the one mutex, and the two helpers rely on it
 * being held.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace voltrix::board {

double RateLimiter::Refilled(const Bucket& bucket, Clock::time_point now) const {
  const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
  // `now` is taken before the lock, so it can be earlier than `filled`; such a negative span adds
  // nothing.
  return std::min(_capacity, bucket.tokens + std::max(0.0, seconds) * _perSecond);
}

// Dropping a full bucket loses nothing, since a new key starts full.
void RateLimiter::PruneFull(Clock::time_point now) {
  for (auto it = _buckets.begin(); it != _buckets.end();)
    it = Refilled(it->second, now) >= _capacity ? _buckets.erase(it) : std::next(it);
}

int RateLimiter::Take(const std::string& key, Clock::time_point now) {
  const std::lock_guard lock(_mutex);
  auto found = _buckets.find(key);
  if (found == _buckets.end()) {
    if (_buckets.size() >= kPruneAbove) PruneFull(now);
    found = _buckets.emplace(key, Bucket{_capacity, now}).first;
  }
  Bucket& bucket = found->second;
  bucket.tokens = Refilled(bucket, now);
  bucket.filled = now;
  if (bucket.tokens >= 1.0) {
    bucket.tokens -= 1.0;
    return 0;
  }
  if (_perSecond <= 0.0) return 60;
  // At 30 a minute, 0.5 tokens return each second; with 0.25 left, 0.75 / 0.5 = 1.5 rounds up to 2
  // seconds.
  return std::max(1, static_cast<int>(std::ceil((1.0 - bucket.tokens) / _perSecond)));
}

} // namespace voltrix::board
