#include "game/common/Constants.h"
