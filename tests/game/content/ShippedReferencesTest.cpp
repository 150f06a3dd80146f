/*
 * Proves that required references are enforced by breaking them one at a time. The shipped assets
 * are copied to a scratch folder that the engine loads from, and every component field whose
 * string starts with '@' is collected from them. For each one not listed as optional, a copy of
 * its file without that field is written under a new name and built, and the error text is
 * compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/Json.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

// One folder per process: several build folders may run their tests at once.
const fs::path kScratch = fs::temp_directory_path() / ("voltrix-shipped-references-" + std::to_string(::getpid()));

// References the components check before each use (the rest are needed from the first frame on).
const std::set<std::pair<std::string, std::string>> kOptional = {
    {"RoadSection", "_floor"}, {"RoadSection", "_meshRenderer"}, {"RuntimeLocalizedText", "m_text"},
    {"LeaderboardWindow", "_unrankedNote"}};

// Says where one reference sits: the JSON pointer leads to the component object, and `field` is
// the key to erase in it.
struct Reference {
  std::string file; // asset path of the template or scene
  vx::Json::json_pointer component;
  std::string type;
  std::string field;
};

// Walks an entry depth first, extending the pointer as it descends, so a find may read
// /children/0/components/1. Entries that are not objects are skipped, as are absent sections.
void CollectReferences(const vx::Json& entry, const vx::Json::json_pointer& at, const std::string& file,
                       std::vector<Reference>& out) {
  if (!entry.is_object()) return;
  if (auto components = entry.find("components"); components != entry.end())
    for (std::size_t i = 0; i < components->size(); ++i) {
      const vx::Json& c = (*components)[i];
      for (auto f = c.begin(); f != c.end(); ++f)
        if (f->is_string() && f->get_ref<const std::string&>().rfind('@', 0) == 0)
          out.push_back({file, at / "components" / i, c["type"].get<std::string>(), f.key()});
    }
  if (auto children = entry.find("children"); children != entry.end())
    for (std::size_t i = 0; i < children->size(); ++i)
      CollectReferences((*children)[i], at / "children" / i, file, out);
  if (auto objects = entry.find("objects"); objects != entry.end())
    for (std::size_t i = 0; i < objects->size(); ++i)
      CollectReferences((*objects)[i], at / "objects" / i, file, out);
}

class ShippedReferencesTest : public vx::test::EngineFixture {
protected:
  // Copy runs before the base fixture is constructed, so the files are there when the engine
  // starts. It is static because no member exists yet.
  ShippedReferencesTest() : EngineFixture(vx::EngineConfig{Copy()}) {}
  ~ShippedReferencesTest() override { fs::remove_all(kScratch); }

  static fs::path Copy() {
    // Leftovers must go first: without an overwrite option, fs::copy fails on files that already
    // exist.
    fs::remove_all(kScratch);
    fs::copy(VOLTRIX_ASSETS_DIR, kScratch, fs::copy_options::recursive);
    return kScratch;
  }
};

// Each reference the shipped templates and scenes set, left out in turn, stops the load with an error naming
// the file and the field, before any component wakes to dereference it.
TEST_F(ShippedReferencesTest, EveryReferenceTheCodeNeedsIsRequiredAtLoad) {
  std::vector<Reference> references;
  // Collecting finishes before any case is written, since the cases go into this same folder and
  // would otherwise be walked too.
  for (const auto& entry : fs::recursive_directory_iterator(kScratch)) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = entry.path().lexically_relative(kScratch).replace_extension().generic_string();
    if (path.rfind("Localization/", 0) == 0) continue;
    CollectReferences(vx::LoadJsonFile(entry.path()), vx::Json::json_pointer(), path, references);
  }
  // Guards against a test that passes because it collected nothing.
  ASSERT_GT(references.size(), 40u) << "the shipped content has its references";

  int cases = 0;
  for (const Reference& r : references) {
    if (kOptional.contains({r.type, r.field})) continue;
    // Loaded afresh each time, so exactly one reference is missing per case.
    vx::Json json = vx::LoadJsonFile(kScratch / (r.file + ".json"));
    json[r.component].erase(r.field);
    // BuildScene takes a name without its folder, so a scene case must lie in Scenes/; substr(7)
    // turns Scenes/Case12 into Case12.
    const bool scene = r.file.rfind("Scenes/", 0) == 0;
    const std::string path = (scene ? "Scenes/Case" : "Cases/Case") + std::to_string(cases++);
    fs::create_directories((kScratch / path).parent_path());
    std::ofstream(kScratch / (path + ".json")) << json.dump();
    std::string error;
    try {
      if (scene)
        engine().GetTemplates().BuildScene(path.substr(7));
      else
        engine().GetTemplates().Instantiate(path);
    } catch (const vx::ContentError& e) {
      error = e.what();
    }
    // If nothing was thrown, `error` is empty and the search fails. The message must name the
    // case's file, not the shipped one, such as Cases/Case3.json: /components/0/ and then the
    // field.
    EXPECT_NE(error.find(path + ".json: " + r.component.to_string() + "/" + r.field + ": a reference is required"),
              std::string::npos)
        << r.file << " " << r.type << "." << r.field << " gave: " << error;
  }
}

} // namespace
} // namespace voltrix
