#include "physics/Body.h"
#include "player/Personnagescrp.h"
#include "state/Tags.h"
