/*
 * Defines the program's single FrontEnd object at namespace scope.
 */
#include "app/front_end.h"

FrontEnd frontEnd;
