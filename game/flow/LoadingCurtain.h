#pragma once

#include "engine/core/Component.h"

namespace voltrix {

// The full-screen curtain shown while the lobby loads. It keeps itself alive across scene loads.
class LoadingCurtain : public vx::Component {
public:
  void OnCreated() override;
  void Show();
  void Hide();
  bool IsShown() const { return _shown; }

private:
  bool _shown = false;
};

} // namespace voltrix
