// Conversions between numbers and their text, as programs of the framework use them.
#pragma once
#include <string>

// The text as a 32-bit integer: optional blanks, an optional sign, then decimal digits or `$`
// and hexadecimal digits, nothing after them. Anything else, or a value outside the 32-bit
// range, raises EConvertError "'<text>' is not a valid integer value".
int StrToInt(const std::string& S);
