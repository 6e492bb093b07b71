// The reference for people writing window descriptions: every registered class with its
// published properties, their types and their defaults.
#pragma once
#include <ostream>

void ListClasses(std::ostream& out);
