/*
 * Picks the asset and generated folders by probing candidates in a fixed order for one known file.
 * An override replaces only the asset folder and is taken without that probe.
 */
#include "app/core/ContentFolders.h"

#include "app/core/ExecutableFolder.h"

#include <array>
#include <stdexcept>

namespace voltrix::app {

namespace {

// A folder holds the content when the file every start reads is there.
bool HoldsContent(const std::filesystem::path& folder) {
  // With an error code, an unreadable or missing folder counts as holding nothing instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "Localization/Locales.json", error);
}

ContentFolders Found() {
  const std::filesystem::path self = ExecutableFolder();
  // For an executable in /usr/bin this gives /usr/share/voltrix.
  const std::filesystem::path installed = (self / ".." / "share" / "voltrix").lexically_normal();
  const std::filesystem::path unpacked = self / "data";
  // The first match wins, and both folders come from it, so assets and sounds are never mixed from
  // two places here.
  for (const std::filesystem::path& data : {installed, unpacked})
    if (HoldsContent(data / "assets")) return {data / "assets", data / "generated"};
  const ContentFolders sourceTree{VOLTRIX_ASSETS_DIR, VOLTRIX_GENERATED_ASSETS_DIR};
  if (HoldsContent(sourceTree.assets)) return sourceTree;
  throw std::runtime_error("no content found in " + (installed / "assets").string() + ", " +
                           (unpacked / "assets").string() + " or " + sourceTree.assets.string() +
                           " (--assets DIR names another folder)");
}

} // namespace

ContentFolders FindContentFolders(const std::string& assetsOverride) {
  if (assetsOverride.empty()) return Found();
  ContentFolders folders{assetsOverride, {}};
  try {
    folders.generated = Found().generated;
  } catch (const std::runtime_error&) {
    folders.generated = assetsOverride; // the given folder is all there is
  }
  return folders;
}

} // namespace voltrix::app
