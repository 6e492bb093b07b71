/*
 * Finds a caption's accelerator, skipping "&&" pairs, and compares it without regard to the case
 * of ASCII letters.
 */
#include "host/stdctrls2/Accel.h"

namespace {
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

char AccelOf(const std::string& Caption) {
    // A trailing "&" has no following character and is ignored.
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&') continue;
        if (Caption[i + 1] != '&') return Lower(Caption[i + 1]);
        ++i;  // "&&" is a plain "&"
    }
    return 0;
}

bool IsAccel(char Key, const std::string& Caption) {
    const char accel = AccelOf(Caption);
    return accel != 0 && accel == Lower(Key);
}
