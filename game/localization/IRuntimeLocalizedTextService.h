#pragma once

#include "game/services/IService.h"

namespace voltrix {

class IRuntimeLocalizedTextService : public IService {};

} // namespace voltrix
