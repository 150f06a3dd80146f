#pragma once
// AdsSettings: the game's identifiers with the advertising network, one per platform, from the asset
//   assets/Config/Ads.json: { "AndroidGameId": "1234567", "IOSGameId": "7654321" }
// Both are required and must be seven decimal digits.

#include <string>

namespace vx {
class Templates;
}

namespace voltrix {

struct AdsSettings {
  static constexpr const char* Path = "Config/Ads";

  std::string AndroidGameId;
  std::string IOSGameId;

  // Throws vx::ContentError naming the file and the field for a missing file, an unknown or missing field,
  // or an identifier that is not seven decimal digits.
  static AdsSettings Load(const vx::Templates& templates);
};

} // namespace voltrix
