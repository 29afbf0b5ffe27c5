#pragma once

#include "main_window/form1.h"
#include "platform/desktop.h"
