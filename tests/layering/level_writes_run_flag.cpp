#include "player/PlayerCharacter.h"

void blockFromOutside() { PlayerCharacter::current().m_stackingBlocked = true; }
