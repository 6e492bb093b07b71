// StrToInt: the integers programs read from edits, and the conversion error for anything else.
#include "host/Exceptions.h"
#include "host/SysUtils.h"

#include <gtest/gtest.h>

// The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int, so -2147483648
// would not be an int literal.
TEST(StrToInt, ReadsDecimalAndHexadecimalWithSign) {
    const struct { const char* text; int value; } table[] = {
        {"30", 30}, {"  300", 300}, {"-7", -7}, {"+12", 12}, {"$1F", 31}, {"-$10", -16},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : table) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesWhatIsNoIntegerWithTheConversionError) {
    // Bare signs and prefixes, a trailing space, a non-hex digit after '$' and values one past
    // either end are refused.
    for (const char* text : {"", " ", "abc", "12a", "3 ", "-", "$", "$G", "2147483648", "-2147483649", "1.5"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}
