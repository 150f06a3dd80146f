#pragma once

#include "game/localization/IRuntimeLocalizedTextService.h"

namespace voltrix {

class RuntimeLocalizedTextService final : public IRuntimeLocalizedTextService {};

} // namespace voltrix
