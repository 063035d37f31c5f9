#include "level/Death.h"
