/*
 * Parses optional spaces, a sign and decimal or $-prefixed hexadecimal digits into an int,
 * throwing EConvertError on anything else.
 */
#include "host/SysUtils.h"
#include "host/Exceptions.h"

#include <cctype>
#include <cstdint>
#include <limits>

int StrToInt(const std::string& S) {
    const auto fail = [&]() -> int { throw EConvertError("'" + S + "' is not a valid integer value"); };
    std::size_t i = 0;
    while (i < S.size() && S[i] == ' ') ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) negative = S[i++] == '-';
    int base = 10;
    if (i < S.size() && S[i] == '$') base = 16, ++i;
    // A lone sign or a lone "$" has no digits and fails, and so does blank or empty text.
    if (i == S.size()) return fail();
    // Collected as a magnitude so that the most negative value reads too.
    const std::int64_t limit = std::int64_t(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (; i < S.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(S[i]);
        int digit;
        if (std::isdigit(c)) digit = c - '0';
        else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
        else return fail();
        value = value * base + digit;
        // Checking after each digit keeps value far below int64 overflow. Example: "2147483648"
        // fails, while "-2147483648" passes against limit 2147483648.
        if (value > limit) return fail();
    }
    return int(negative ? -value : value);
}
