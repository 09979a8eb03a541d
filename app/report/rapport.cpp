#include "rapport.h"
