#include "engine/platform/Json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>
#include <vector>

#include "engine/platform/PlainJsonParser.h"
#include "engine/platform/ShortestDecimal.h"

namespace vx {

namespace {

// Finds `key` in `obj`. Returns nullptr when the key is absent; sets `isObject` so callers can
// tell "absent" from "not an object at all".
const Json* FindField(const Json& obj, const char* key, bool& isObject) {
  isObject = obj.is_object();
  if (!isObject) {
    return nullptr;
  }
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

} // namespace

std::string ToCompactJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error != nullptr) {
      *error = e.what();
    }
    return std::nullopt;
  }
}

namespace {

// Follows the parser through the document to name the JSON path of a key given twice in one object.
class DuplicateKeyFinder {
public:
  explicit DuplicateKeyFinder(std::string file) : _file(std::move(file)) {}

  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
    case Json::parse_event_t::object_start:
    case Json::parse_event_t::array_start:
      NextElement();
      // Deeper documents cost memory and stack to build and to free; no content needs them.
      if (_frames.size() >= static_cast<std::size_t>(kMaxContentDepth))
        throw ContentError(_file + ": " + PathHere() + ": nested deeper than " + std::to_string(kMaxContentDepth));
      _frames.push_back(Frame{event == Json::parse_event_t::array_start, 0, 0, {}, {}});
      break;
    case Json::parse_event_t::object_end:
    case Json::parse_event_t::array_end:
      if (!_frames.empty()) _frames.pop_back();
      break;
    case Json::parse_event_t::key: {
      Frame& top = _frames.back();
      top.key = parsed.get<std::string>();
      if (!top.keys.insert(top.key).second) throw ContentError(_file + ": " + PathHere() + ": duplicate field");
      break;
    }
    case Json::parse_event_t::value:
      NextElement();
      break;
    }
    return true;
  }

private:
  struct Frame {
    bool array;
    std::size_t next;  // index the array's next element gets
    std::size_t index; // index of the array's current element
    std::string key;   // the object's current key
    std::set<std::string> keys;
  };

  void NextElement() {
    // Does nothing inside an object, where the key event has already set the position.
    if (!_frames.empty() && _frames.back().array) _frames.back().index = _frames.back().next++;
  }
  std::string PathHere() const {
    std::string path;
    for (const Frame& f : _frames) path += "/" + (f.array ? std::to_string(f.index) : f.key);
    return path;
  }

  std::string _file;
  std::vector<Frame> _frames;
};

} // namespace

namespace {

// The bytes of a content file, with one open and one status call: a start reads every content file.
std::string ReadContentText(const std::filesystem::path& file) {
  // O_NONBLOCK: a named pipe in a content file's place opens without waiting for a writer, and is refused.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) throw ContentError(file.string() + ": cannot open file");
    throw ContentError(file.string() + ": cannot open file (" + std::strerror(error) + ")");
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (!regular && S_ISDIR(status.st_mode)) throw ContentError(file.string() + ": is a folder, not a file");
  if (!regular) throw ContentError(file.string() + ": is not a regular file (a pipe, a device or a socket)");
  const auto tooLarge = [&file] {
    return ContentError(file.string() + ": larger than " + std::to_string(kMaxContentFileBytes >> 20) + " MB");
  };
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (regular && size > kMaxContentFileBytes) throw tooLarge();
  std::string content;
  if (regular) content.reserve(static_cast<std::size_t>(size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return content;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ContentError(file.string() + ": cannot read file");
    content.append(buffer, static_cast<std::size_t>(n));
    // The bound holds for what is read too: a device or a file that grows has no size to check first.
    if (content.size() > kMaxContentFileBytes) throw tooLarge();
  }
}

} // namespace

std::optional<Json> ParseJsonDistinctKeys(std::string_view text, std::string* error) {
  if (std::optional<Json> plain = ParsePlainJson(text)) return plain;
  try {
    return Json::parse(text.begin(), text.end(), DuplicateKeyFinder(""));
  } catch (const ContentError& e) {
    if (error != nullptr) *error = std::string(e.what()).substr(2); // without the file's empty name and ": "
  } catch (const std::exception& e) {
    if (error != nullptr) *error = e.what();
  }
  return std::nullopt;
}

Json LoadJsonFile(const std::filesystem::path& file) {
  const std::string content = ReadContentText(file);
  if (std::optional<Json> plain = ParsePlainJson(content)) return std::move(*plain);
  // Not plain, sound JSON: the full parser names the first fault (and reads the few shapes the plain one leaves).
  try {
    return Json::parse(content.begin(), content.end(), DuplicateKeyFinder(file.string()));
  } catch (const Json::exception& e) {
    throw ContentError(file.string() + ": " + e.what());
  }
}

Json FloatToJson(float value) {
  // JSON numbers are held as double; going through the float's shortest decimal text gives the
  // double whose own shortest text is that same decimal.
  return std::strtod(ShortestDecimal(value).c_str(), nullptr);
}

bool ReadJsonValue(const Json& value, std::int32_t& out) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Has to come before the signed branch, because is_number_integer is true for unsigned values
  // too. Read as int64, 18446744073709551615 would wrap to -1 and pass the range check. A number
  // written 3.0 is stored as floating point and fails both branches.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < kMin || v > kMax) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  return false;
}

bool ReadJsonValue(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool ReadJsonValue(const Json& value, float& out) {
  if (!value.is_number()) return false;
  const auto v = value.get<double>();
  // Tested before the cast, since converting a double outside float range is undefined; 1e39 is
  // refused here. The negated form also refuses NaN, for which each comparison is false.
  if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
  out = static_cast<float>(v);
  return true;
}

bool ReadJsonValue(const Json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

namespace {

template <class T>
bool ReadFieldOf(const Json& obj, const char* key, T& out) {
  bool isObject = false;
  const Json* field = FindField(obj, key, isObject);
  // No field means one of two things: a key absent from an object, which is fine and returns true,
  // or `obj` not being an object, which returns false.
  if (field == nullptr) return isObject;
  return ReadJsonValue(*field, out);
}

} // namespace

bool ReadField(const Json& obj, const char* key, std::int32_t& out) { return ReadFieldOf(obj, key, out); }
bool ReadField(const Json& obj, const char* key, bool& out) { return ReadFieldOf(obj, key, out); }
bool ReadField(const Json& obj, const char* key, float& out) { return ReadFieldOf(obj, key, out); }
bool ReadField(const Json& obj, const char* key, std::string& out) { return ReadFieldOf(obj, key, out); }

} // namespace vx
