#include "engine/platform/PlainJsonParser.h"

#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace vx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Recursive descent over the text; every function returns false at the first thing it does not take, and the
// half-built document is dropped.
class PlainParser {
public:
  explicit PlainParser(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

  bool Document(Json& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return _p == _end;
  }

private:
  bool At(char c) const { return _p != _end && *_p == c; }

  void SkipSpace() {
    while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t'))
      ++_p;
  }

  bool Value(Json& out, int depth) {
    if (_p == _end) return false;
    switch (*_p) {
    case '{': return depth < kMaxPlainDepth && Object(out, depth + 1);
    case '[': return depth < kMaxPlainDepth && Array(out, depth + 1);
    case '"': {
      std::string text;
      if (!String(text)) return false;
      out = std::move(text);
      return true;
    }
    case 't': return Literal("true", out, true);
    case 'f': return Literal("false", out, false);
    case 'n': return Literal("null", out, nullptr);
    default: return Number(out);
    }
  }

  template <class T> bool Literal(std::string_view word, Json& out, T value) {
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return false;
    _p += word.size();
    out = value;
    return true;
  }

  bool Object(Json& out, int depth) {
    ++_p; // '{'
    Scratch& scratch = ScratchAt(depth);
    std::vector<std::pair<std::string, Json>>& members = scratch.members;
    members.clear();
    SkipSpace();
    if (At('}')) {
      ++_p;
      out = Json::object();
      return true;
    }
    for (;;) {
      SkipSpace();
      if (!At('"')) return false;
      std::string key;
      if (!String(key)) return false;
      // A key given twice is a fault the full parser names with its path.
      for (const auto& member : members)
        if (member.first == key) return false;
      SkipSpace();
      if (!At(':')) return false;
      ++_p;
      SkipSpace();
      // Values nested in this one use the lists of deeper levels: this list and its last entry stay put.
      if (!Value(members.emplace_back(std::move(key), nullptr).second, depth)) return false;
      SkipSpace();
      if (At(',')) {
        ++_p;
        continue;
      }
      if (!At('}')) return false;
      ++_p;
      break;
    }
    out = Json::object();
    Json::object_t& object = out.get_ref<Json::object_t&>();
    object.reserve(members.size());
    // Straight onto the member list: the keys are known to be distinct.
    for (auto& member : members)
      object.Json::object_t::Container::emplace_back(std::move(member.first), std::move(member.second));
    members.clear();
    return true;
  }

  bool Array(Json& out, int depth) {
    ++_p; // '['
    std::vector<Json>& items = ScratchAt(depth).items;
    items.clear();
    SkipSpace();
    if (!At(']')) {
      for (;;) {
        SkipSpace();
        if (!Value(items.emplace_back(), depth)) return false;
        SkipSpace();
        if (At(',')) {
          ++_p;
          continue;
        }
        if (!At(']')) return false;
        break;
      }
    }
    ++_p;
    out = Json::array_t(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    items.clear();
    return true;
  }

  bool String(std::string& out) {
    ++_p; // opening quote
    const char* run = _p;
    while (_p != _end) {
      const auto c = static_cast<unsigned char>(*_p);
      if (c == '"') {
        out.append(run, _p);
        ++_p;
        return true;
      }
      if (c == '\\') {
        out.append(run, _p);
        if (!Escape(out)) return false;
        run = _p;
      } else if (c < 0x20) {
        return false; // control characters must be escaped
      } else if (c < 0x80) {
        ++_p;
      } else if (!Utf8Sequence()) {
        return false;
      }
    }
    return false;
  }

  // After a backslash; "\u" is left to the full parser (surrogate pairs and all).
  bool Escape(std::string& out) {
    ++_p;
    if (_p == _end) return false;
    char plain = 0;
    switch (*_p) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    default: return false;
    }
    out.push_back(plain);
    ++_p;
    return true;
  }

  // One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates, at most U+10FFFF),
  // the sequences the full parser accepts.
  bool Utf8Sequence() {
    const auto lead = static_cast<unsigned char>(*_p);
    unsigned char low = 0x80, high = 0xBF; // range of the first continuation byte
    int continuations = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      continuations = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      continuations = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (_end - _p <= continuations) return false;
    for (int i = 1; i <= continuations; ++i) {
      const auto c = static_cast<unsigned char>(_p[i]);
      if (c < low || c > high) return false;
      low = 0x80;
      high = 0xBF;
    }
    _p += 1 + continuations;
    return true;
  }

  void Digits() {
    while (_p != _end && IsDigit(*_p))
      ++_p;
  }

  // The full parser's number rules: a whole number without a minus is unsigned, with one signed, and either
  // becomes a double when it does not fit 64 bits; anything with a fraction or an exponent is a double.
  bool Number(Json& out) {
    const char* start = _p;
    const bool negative = At('-');
    if (negative) ++_p;
    if (At('0')) {
      ++_p;
    } else if (_p != _end && IsDigit(*_p)) {
      Digits();
    } else {
      return false;
    }
    bool whole = true;
    if (At('.')) {
      whole = false;
      ++_p;
      if (_p == _end || !IsDigit(*_p)) return false;
      Digits();
    }
    if (At('e') || At('E')) {
      whole = false;
      ++_p;
      if (At('+') || At('-')) ++_p;
      if (_p == _end || !IsDigit(*_p)) return false;
      Digits();
    }
    if (whole && negative) {
      std::int64_t value = 0;
      if (std::from_chars(start, _p, value).ec == std::errc()) {
        out = value;
        return true;
      }
    } else if (whole) {
      std::uint64_t value = 0;
      if (std::from_chars(start, _p, value).ec == std::errc()) {
        out = value;
        return true;
      }
    }
    // strtod reads the locale's decimal point; the full parser rewrites the text for other locales.
    if (_decimalPoint == 0) _decimalPoint = *std::localeconv()->decimal_point;
    if (_decimalPoint != '.') return false;
    const std::string text(start, _p);
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value)) return false; // the full parser's "number overflow"
    out = value;
    return true;
  }

  // The members or items read so far of the object or array open at one depth, reused by the next one at
  // that depth (and by the next file): each document value is then made once at its final size instead of
  // growing entry by entry.
  struct Scratch {
    std::vector<std::pair<std::string, Json>> members;
    std::vector<Json> items;
  };
  // Deque: the lists of shallower levels stay where they are while a deeper one is added.
  static Scratch& ScratchAt(int depth) {
    thread_local std::deque<Scratch> levels;
    while (levels.size() <= static_cast<std::size_t>(depth))
      levels.emplace_back();
    return levels[static_cast<std::size_t>(depth)];
  }

  const char* _p;
  const char* _end;
  char _decimalPoint = 0; // the locale's, read at the first fraction
};

} // namespace

std::optional<Json> ParsePlainJson(std::string_view text) {
  // A byte-order mark starts with 0xEF, which no document's first value does: the parser refuses it.
  Json document;
  if (!PlainParser(text).Document(document)) return std::nullopt;
  return document;
}

} // namespace vx
