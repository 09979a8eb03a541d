#include "imprimante.h"
