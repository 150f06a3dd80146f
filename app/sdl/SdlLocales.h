#pragma once
// The user's preferred languages as the system tells SDL, most wanted first ("de-AT", "en"); empty when
// the system says nothing. SDL must be started.

#include <string>
#include <vector>

namespace voltrix::app {

std::vector<std::string> SdlPreferredLocales();

} // namespace voltrix::app
