#include "flow/CanavasManager.h"
