/*
 * The one FrontEnd the core calls through; its members start null.
 */
#include "core/front_end.h"

FrontEnd frontEnd;
