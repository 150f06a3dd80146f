/*
 * Checks that looking up a scene object by a slash-separated path gives the first active match in
 * hierarchy order, or null. The fixture builds one small tree holding three objects of the same
 * name and keeps a pointer to each, so that a test can tell which of them a lookup returned. The
 * parameterized cases cover how the names in a path are matched; the last test switches objects
 * off and expects the search to move on.
 */
#include "app/headless/ObjectPath.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace voltrix::app {
namespace {

// UIRoot
//   LobbyWindow
//     Panel
//       PlayButton      (lobby)
//   PauseWindow
//     PlayButton        (pause)
//   PlayButton          (loose)
class ObjectPaths : public vx::test::EngineFixture {
protected:
  ObjectPaths() {
    // The order of creation matters: lobby, then pause, then loose is the order in which the cases
    // expect a bare "PlayButton" to be searched.
    vx::SceneObject& root = Object("UIRoot", nullptr);
    vx::SceneObject& lobby = Object("LobbyWindow", &root);
    lobbyPlay = &Object("PlayButton", &Object("Panel", &lobby));
    pausePlay = &Object("PlayButton", &Object("PauseWindow", &root));
    loosePlay = &Object("PlayButton", &root);
  }

  vx::SceneObject& Object(const std::string& name, vx::SceneObject* parent) {
    return world().CreateObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
  }
  vx::SceneObject* Find(std::string_view path) { return FindByPath(world(), path); }

  vx::SceneObject* lobbyPlay = nullptr;
  vx::SceneObject* pausePlay = nullptr;
  vx::SceneObject* loosePlay = nullptr;
};

struct PathCase {
  const char* path;
  const char* expected; // "lobby", "pause", "loose" or "" for nothing
};
// GoogleTest finds this by argument type and shows the path in a failure, not the raw bytes of the
// struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class ObjectPathCases : public ObjectPaths, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ObjectPathCases, FindTheFirstMatchInHierarchyOrder) {
  const PathCase& c = GetParam();
  vx::SceneObject* found = Find(c.path);
  // Null, like any object other than the three buttons, becomes "".
  const std::string which = found == lobbyPlay   ? "lobby"
                            : found == pausePlay ? "pause"
                            : found == loosePlay ? "loose"
                                                 : "";
  EXPECT_EQ(which, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, ObjectPathCases,
                         ::testing::Values(PathCase{"PlayButton", "lobby"},             // first in hierarchy order
                                           PathCase{"LobbyWindow/PlayButton", "lobby"}, // a descendant, not a child
                                           PathCase{"PauseWindow/PlayButton", "pause"},
                                           PathCase{"UIRoot/PauseWindow/PlayButton", "pause"},
                                           PathCase{"/PauseWindow//PlayButton/", "pause"}, // empty names are skipped
                                           PathCase{"PlayButton/PauseWindow", ""},         // names in ancestor order
                                           PathCase{"PauseWindow/LobbyWindow/PlayButton", ""},
                                           PathCase{"Panel/PauseWindow", ""}, PathCase{"", ""}, PathCase{"//", ""}));

TEST_F(ObjectPaths, InactiveObjectsAreSkippedForTheNextMatch) {
  lobbyPlay->SetActive(false);
  EXPECT_EQ(Find("PlayButton"), pausePlay);
  // This switches off PauseWindow, the button's parent. The button's own flag stays set, so only a
  // search that looks at ancestors passes it by.
  pausePlay->GetTransform().Parent()->Owner().SetActive(false);
  EXPECT_EQ(Find("PlayButton"), loosePlay) << "an inactive ancestor hides its subtree";
  EXPECT_EQ(Find("PauseWindow/PlayButton"), nullptr);
}

} // namespace
} // namespace voltrix::app
