/*
 * Sorts what the hero touches by component and raises the matching event; an object with neither
 * component has no effect.
 */
#include "game/hero/HeroCollisionHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/road/Item.h"
#include "game/road/TrapZone.h"
#include "game/road/TrapZoneAnimator.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroCollisionHandler);

void HeroCollisionHandler::OnTriggerEntered(vx::Collider& other) {
  vx::SceneObject& touched = other.Owner();
  Item* item = touched.GetComponent<Item>();
  TrapZone* trapZone = touched.GetComponent<TrapZone>();
  // Independent tests: an object carrying both would count as both.
  if (item != nullptr) {
    // Raised before the item is switched off, so listeners still receive it active.
    ItemTaken.Raise(*item);
    touched.SetActive(false);
  }
  if (trapZone != nullptr) {
    // The zone's figures travel in the event, so listeners need no access to the zone.
    TrapZoneEnter.Raise(trapZone->EnergyValue(), trapZone->PerTime(), trapZone->InfluenceTime());
    trapZone->Animator().StartAnimation();
  }
}

} // namespace voltrix
