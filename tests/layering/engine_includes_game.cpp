#include "state/Tags.h"
