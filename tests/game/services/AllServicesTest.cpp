/*
 * Checks that the shared service container keeps one service per interface type, that a later
 * registration takes over the slot and that Clear() empties it.
 */
#include <gtest/gtest.h>

#include "game/services/AllServices.h"
#include "game/services/IService.h"

namespace voltrix {
namespace {

struct IThing : IService {
  virtual int Value() const = 0;
};
struct Thing : IThing {
  explicit Thing(int value) : v(value) {}
  int Value() const override { return v; }
  int v;
};
// Has no registration in the test, so its slot must stay empty while IThing's is filled.
struct IOther : IService {};

TEST(AllServices, OneSlotPerInterfaceReplacedByALaterRegistration) {
  AllServices& services = AllServices::Container();
  EXPECT_EQ(&services, &AllServices::Container());
  EXPECT_EQ(services.Single<IThing>(), nullptr) << "a slot never written is empty";
  services.RegisterSingle<IThing>(std::make_unique<Thing>(1));
  IThing* first = services.Single<IThing>();
  services.RegisterSingle<IThing>(std::make_unique<Thing>(2));
  EXPECT_EQ(services.Single<IThing>()->Value(), 2);
  EXPECT_EQ(first->Value(), 1) << "a replaced service stays alive for whoever still holds it";
  EXPECT_EQ(services.Single<IOther>(), nullptr);
  // The container outlives the test, so clearing also keeps these services from later tests in the
  // process.
  services.Clear();
  EXPECT_EQ(services.Single<IThing>(), nullptr);
}

} // namespace
} // namespace voltrix
