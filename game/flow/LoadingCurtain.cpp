#include "game/flow/LoadingCurtain.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LoadingCurtain);

void LoadingCurtain::OnCreated() { Owner().MarkPersistent(); }

void LoadingCurtain::Show() {
  _shown = true;
  Owner().SetActive(true);
}

void LoadingCurtain::Hide() {
  _shown = false;
  Owner().SetActive(false);
}

} // namespace voltrix
