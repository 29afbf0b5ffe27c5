#include "model/upward.h"
