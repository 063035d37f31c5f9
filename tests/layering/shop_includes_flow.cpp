#include "flow/Hud.h"
