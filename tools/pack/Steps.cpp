#include "tools/pack/Importer.h"
