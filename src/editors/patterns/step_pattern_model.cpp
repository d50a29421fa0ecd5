#include "editors/patterns/step_pattern_model.h"
