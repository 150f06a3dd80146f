#pragma once
// A headless engine over this folder's small assets: locales en ("English (en)"), de ("German (de)") and pl
// ("Plain", no parenthesis), and a base table with a plain entry, a two-variant switch, an entry with
// empty parts and one with an argument.

#include <filesystem>

#include "engine/localization/Localization.h"
#include "support/EngineFixture.h"

namespace voltrix::test {

inline const std::filesystem::path kLocalizationAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

class LocalizationFixture : public vx::test::EngineFixture {
protected:
  LocalizationFixture() : EngineFixture(vx::EngineConfig{kLocalizationAssets}) {}

  vx::Localization& Strings() { return engine().Strings(); }
};

} // namespace voltrix::test
