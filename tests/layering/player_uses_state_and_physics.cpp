#include "player/Personnagescrp.h"
#include "physics/Body.h"
#include "state/Tags.h"
