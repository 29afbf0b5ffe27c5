#include "database/sideways.h"
#include "model/upward.h"
