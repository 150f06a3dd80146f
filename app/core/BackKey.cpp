/*
 * Offers the key to the topmost window alone; a refused close means Quit for the lobby and changes
 * nothing for other windows.
 */
#include "app/core/BackKey.h"

#include "app/core/PauseOnFocusLoss.h"
#include "app/core/TopWindow.h"

namespace voltrix::app {

BackKeyResult OnBackKey(vx::World& world) {
  WindowBase* top = TopWindow(world);
  if (top == nullptr) {
    PauseOnFocusLoss(world);
    return BackKeyResult::Handled;
  }
  if (top->PressClose()) return BackKeyResult::Handled;
  return top->Id() == WindowId::Lobby ? BackKeyResult::Quit : BackKeyResult::Handled;
}

} // namespace voltrix::app
