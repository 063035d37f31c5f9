#include "core/EngineAccess.h"
