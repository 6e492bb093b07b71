// The classes registered for window descriptions, all of them: for tools that list what a
// description may name.
#pragma once
#include "host/ClassInfo.h"
#include <vector>

// Every registered class, by name.
std::vector<const TClassInfo*> RegisteredClasses();
