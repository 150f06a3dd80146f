/*
 * Reads the button and the window name from the template, then at creation fetches the window
 * service and ties the button's click to opening that window.
 */
#include "game/ui/widgets/OpenWindowButton.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/platform/Json.h"
#include "engine/ui/Button.h"
#include "game/services/AllServices.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(OpenWindowButton);

void OpenWindowButton::Configure(vx::ConfigReader& config) {
  config.Reference("_button", _button);
  // Without the field the id stays Unknown. A value that is not a string and a name ParseWindowId
  // does not know end in the same config error.
  if (const vx::Json* id = config.Raw("_windowId")) {
    const std::optional<WindowId> parsed = id->is_string() ? ParseWindowId(id->get<std::string>()) : std::nullopt;
    if (!parsed) config.Fail("_windowId", "expected a window name such as \"Leaderboard\"");
    _windowId = *parsed;
  }
}

void OpenWindowButton::OnCreated() {
  _windowService = AllServices::Container().Single<IWindowService>();
  _button->AddClickListener(this, &OpenWindowButton::Open);
}

void OpenWindowButton::Open() { _windowService->Open(_windowId); }

} // namespace voltrix
