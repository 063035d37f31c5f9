#include "physics/Body.h"
