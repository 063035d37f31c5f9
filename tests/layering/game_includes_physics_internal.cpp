#include "physics/PhysicsAccess.h"
