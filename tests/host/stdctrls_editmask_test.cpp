// The edit-mask engine: parsing the three fields, which characters each position takes, typing
// over literals, and the text with and without the literals.
#include "host/stdctrls/EditMask.h"

#include <gtest/gtest.h>

TEST(EditMask, ParsesTheMaskAndItsFields) {
    struct Case {
        const char* mask;
        std::string blankText;
        bool saveLiterals;
        char blank;
        bool fromRight;
    } cases[] = {
        {"", "", true, '_', false},
        {"000-00", "___-__", true, '_', false},
        {"00/00;0", "__/__", false, '_', false},
        {"(999) 000;1;*", "(***) ***", true, '*', false},
        {"!99:99;0; ", "  :  ", false, ' ', true},
        {"\\L\\0L;0", "L0_", false, '_', false},  // escaped mask characters are literals
        {">LL<ll<>cc", "______", true, '_', false},  // case switches take no place
        {"a_b", "_ b", true, '_', false},             // _ shows a space
        {"0\\;0;0;#", "#;#", false, '#', false},      // an escaped field separator
        {"00;;x", "xx", true, 'x', false},            // empty save field: literals saved
        {"0\\", "_", true, '_', false},               // a backslash at the very end escapes nothing
        {";;;", "", true, ';', false},                // fields only
    };
    for (const Case& c : cases) {
        const TEditMask m(c.mask);
        EXPECT_EQ(m.BlankText(), c.blankText) << c.mask;
        EXPECT_EQ(m.SaveLiterals(), c.saveLiterals) << c.mask;
        EXPECT_EQ(m.BlankChar(), c.blank) << c.mask;
        EXPECT_EQ(m.FillsFromRight(), c.fromRight) << c.mask;
    }
    EXPECT_TRUE(TEditMask("").Empty());
}

TEST(EditMask, EachMaskCharacterTakesItsKindOfCharacter) {
    // Position 0 of each mask against sample characters: what is stored, '.' where refused.
    const std::string sample = "aZ5+ -\xE9";
    struct Case {
        const char* mask;
        std::string stored;
    } cases[] = {
        {"L", "aZ....\xE9"},   {"l", "aZ....\xE9"},   {"A", "aZ5...\xE9"}, {"a", "aZ5...\xE9"},
        {"C", "aZ5+ -\xE9"},   {"c", "aZ5+ -\xE9"},   {"0", "..5...."},    {"9", "..5...."},
        {"#", "..5+.-."},      {">L", "AZ....\xC9"},  {"<L", "az....\xE9"},
    };
    for (const Case& c : cases) {
        const TEditMask m(c.mask);
        std::string got;
        for (char ch : sample) {
            const char s = m.Accept(0, ch);
            got += s ? s : '.';
        }
        EXPECT_EQ(got, c.stored) << c.mask;
    }
    EXPECT_TRUE(TEditMask("L").IsRequired(0));
    EXPECT_FALSE(TEditMask("l").IsRequired(0));
    EXPECT_EQ(TEditMask("0-0").Accept(1, '-'), 0);  // literals take no input
}

TEST(EditMask, TypingSkipsLiteralsAndRefusesWrongCharacters) {
    const TEditMask m("(000) 00-00;0;_");
    std::string edit = m.BlankText();
    int caret = 0;
    for (char c : std::string("12x3")) {
        const int next = m.Type(edit, caret, c);
        if (next >= 0) caret = next;
    }
    EXPECT_EQ(edit, "(123) __-__");  // 'x' refused, nothing changed by it
    EXPECT_EQ(caret, 6);             // past ") "
    caret = m.Type(edit, caret, '4');
    caret = m.Type(edit, caret, '5');
    EXPECT_EQ(caret, 9);             // the '-' is skipped at once
    EXPECT_EQ(m.Type(edit, 8, '-'), 9);  // typing the literal where it stands steps over it
    EXPECT_EQ(m.Type(edit, 9, '-'), 9);  // and just after it, where the caret skipped to, too
    caret = m.Type(edit, caret, '6');
    caret = m.Type(edit, caret, '7');
    EXPECT_EQ(caret, m.Length());
    EXPECT_EQ(m.Type(edit, caret, '8'), -1);  // no room left
    EXPECT_EQ(edit, "(123) 45-67");
    m.Clear(edit, 2, 8);
    EXPECT_EQ(edit, "(1__) __-67");
}

TEST(EditMask, TextLeavesOutLiteralsUnlessSavedAndPlacesTextBack) {
    struct Case {
        const char* mask;
        std::string edit;   // as shown
        std::string text;   // Text of it
    } cases[] = {
        {"00/00;1;_", "12/3_", "12/3 "},
        {"00/00;0;_", "12/3_", "123 "},
        {"99:99;0;*", "*1:2*", " 12 "},
    };
    for (const Case& c : cases) {
        const TEditMask m(c.mask);
        EXPECT_EQ(m.TextOf(c.edit), c.text) << c.mask;
        EXPECT_EQ(m.EditTextOf(c.text), c.edit) << c.mask;
    }
    const TEditMask date("00/00/0000;0;_");
    EXPECT_EQ(date.EditTextOf("01/02/2003"), "01/02/2003");  // literals in the text are taken as such
    EXPECT_EQ(date.EditTextOf("0102x"), "01/02/____");       // a refused character leaves a blank
    EXPECT_EQ(TEditMask("!9999;0;_").EditTextOf("12"), "__12");  // "!" fills from the right
    EXPECT_EQ(FormatMaskText("!(999)000-0000;0;_", "5551234567"), "(555)123-4567");
}

TEST(EditMask, FirstInvalidFindsEmptyRequiredPositions) {
    const TEditMask m("L0l9;1;_");
    EXPECT_EQ(m.FirstInvalid("A1__"), -1);  // optional positions may stay empty
    EXPECT_EQ(m.FirstInvalid("_1b2"), 0);
    EXPECT_EQ(m.FirstInvalid("A_b2"), 1);
    EXPECT_EQ(m.FirstInvalid("A1b?"), 3);   // a character the position refuses
}
