#pragma once
#include "html_export/html_page.h"
#include "model/movie_table.h"
