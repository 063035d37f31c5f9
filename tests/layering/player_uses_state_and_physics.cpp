#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "state/Tags.h"
