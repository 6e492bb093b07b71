// Accelerators: the character after a single "&" in a caption ("&Open" answers Alt+O).
#pragma once
#include <string>

// The accelerator character of a caption, lower-cased; 0 when it has none.
char AccelOf(const std::string& Caption);
// Whether Key is the caption's accelerator (letters in either case).
bool IsAccel(char Key, const std::string& Caption);
