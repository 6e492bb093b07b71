// The text model of the edit controls (caret, selection, editing, word moves, undo) and the
// line layout of the memo (breaks, wrapping, caret positions).
#include "host/stdctrls/EditLayout.h"
#include "host/stdctrls/TextModel.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The model's text with the selection marked: [ ] around it, | for a bare caret.
std::string Show(const TTextModel& m) {
    const std::string& t = m.Text();
    const std::size_t a = std::size_t(m.SelStart()), b = a + std::size_t(m.SelLength());
    if (a == b) return t.substr(0, a) + "|" + t.substr(a);
    return t.substr(0, a) + "[" + t.substr(a, b - a) + "]" + t.substr(b);
}

TTextModel Model(const std::string& text, int caret, bool multi = false) {
    TTextModel m(multi);
    m.SetText(text);
    m.MoveCaret(caret, false);
    return m;
}

} // namespace

TEST(TextModel, EditingReplacesTheSelectionOrWorksAtTheCaret) {
    struct Case {
        const char* name;
        std::string text;
        int anchor, caret;
        char op;  // i insert, d delete, b backspace
        std::string arg;
        std::string expect;
    } cases[] = {
        {"insert at caret", "hello", 2, 2, 'i', "XY", "heXY|llo"},
        {"insert replaces selection", "hello", 1, 4, 'i', "a", "ha|o"},
        {"delete forward", "hello", 0, 0, 'd', "", "|ello"},
        {"delete at end does nothing", "hi", 2, 2, 'd', "", "hi|"},
        {"backspace", "hello", 5, 5, 'b', "", "hell|"},
        {"backspace at start does nothing", "hi", 0, 0, 'b', "", "|hi"},
        {"delete removes the selection", "hello", 4, 1, 'd', "", "h|o"},
        {"backspace removes the selection", "hello", 1, 4, 'b', "", "h|o"},
        {"single line keeps the first line of a paste", "ab", 1, 1, 'i', "x\r\ny", "ax|b"},
        {"empty insert without selection does nothing", "ab", 1, 1, 'i', "", "a|b"},
    };
    for (const Case& c : cases) {
        TTextModel m;
        m.SetText(c.text);
        m.MoveCaret(c.anchor, false);
        m.MoveCaret(c.caret, true);
        if (c.op == 'i') m.ReplaceSelection(c.arg);
        if (c.op == 'd') m.DeleteForward();
        if (c.op == 'b') m.DeleteBackward();
        EXPECT_EQ(Show(m), c.expect) << c.name;
    }
}

TEST(TextModel, LineBreaksAreCrLfAndMoveAsOneCharacter) {
    TTextModel m(true);
    m.SetText("ab\ncd\re");
    EXPECT_EQ(m.Text(), "ab\r\ncd\r\ne");
    m.MoveCaret(2, false);
    EXPECT_EQ(m.CharRight(2), 4);
    EXPECT_EQ(m.CharLeft(4), 2);
    m.MoveCaret(3, false);  // inside the break: placed before it
    EXPECT_EQ(m.Caret(), 2);
    m.DeleteForward();
    EXPECT_EQ(Show(m), "ab|cd\r\ne");
    m.MoveCaret(6, false);
    m.DeleteBackward();
    EXPECT_EQ(Show(m), "abcd|e");
    m.ReplaceSelection("1\n2");
    EXPECT_EQ(Show(m), "abcd1\r\n2|e");
    EXPECT_EQ(m.LineStart(8), 7);
    EXPECT_EQ(m.LineEnd(0), 5);
}

TEST(TextModel, MaxLengthCutsWhatIsAddedButKeepsWhatIsThere) {
    TTextModel m(true);
    m.SetText("abcdef");
    m.SetMaxLength(4);
    m.MoveCaret(6, false);
    EXPECT_FALSE(m.ReplaceSelection("x"));
    EXPECT_EQ(m.Text(), "abcdef");
    m.Select(0, 4);
    m.ReplaceSelection("123456");
    EXPECT_EQ(Show(m), "12|ef");
    // Room for one character: a line break does not fit and is not split.
    m.SetMaxLength(5);
    EXPECT_FALSE(m.ReplaceSelection("\n"));
    EXPECT_EQ(m.Text(), "12ef");
}

TEST(TextModel, WordMovesStopAtWordStartsAndLineBreaks) {
    const TTextModel m = Model("one two  three\r\nfour", 0, true);
    struct Step {
        int from, right, left;
    } steps[] = {
        {0, 4, 0},    // inside "one": to "two"
        {2, 4, 0},
        {4, 9, 0},    // from "two" over two blanks to "three"
        {6, 9, 4},
        {9, 14, 4},   // "three" ends the line: stop before the break
        {14, 16, 9},  // at the break: over it
        {16, 20, 14}, // start of "four": back to the end of the line above
    };
    for (const Step& s : steps) {
        EXPECT_EQ(m.WordRight(s.from), s.right) << "from " << s.from;
        EXPECT_EQ(m.WordLeft(s.from), s.left) << "from " << s.from;
    }
    int a, b;
    m.WordAt(5, a, b);
    EXPECT_EQ(m.Text().substr(a, b - a), "two");
    m.WordAt(14, a, b);  // the end of a line belongs to its last word
    EXPECT_EQ(m.Text().substr(a, b - a), "three");
}

TEST(TextModel, UndoRestoresTheLastChangeAndTypingCountsAsOne) {
    TTextModel m = Model("abc", 3);
    for (char c : std::string("xyz")) m.ReplaceSelection(std::string(1, c));
    EXPECT_EQ(Show(m), "abcxyz|");
    ASSERT_TRUE(m.Undo());
    EXPECT_EQ(Show(m), "abc|");
    ASSERT_TRUE(m.Undo());  // undo of the undo brings it back
    EXPECT_EQ(Show(m), "abcxyz|");

    // A caret move ends the run: only the second run is undone.
    m.MoveCaret(0, false);
    m.ReplaceSelection("1");
    m.ReplaceSelection("2");
    m.Select(2, 3);
    m.DeleteForward();
    EXPECT_EQ(Show(m), "12|xyz");
    m.Undo();
    EXPECT_EQ(Show(m), "12[abc]xyz");
    m.SetText("new");
    EXPECT_FALSE(m.CanUndo());
}

namespace {

// Every character 10 pixels wide, blanks 5.
TEditLayout::TCharWidths Widths() {
    TEditLayout::TCharWidths w;
    w.fill(10);
    w[' '] = 5;
    return w;
}

std::vector<std::string> Lines(const TEditLayout& l, const std::string& text) {
    std::vector<std::string> out;
    for (int i = 0; i < l.Count(); ++i) out.push_back(text.substr(l.Line(i).Start, l.Line(i).End - l.Line(i).Start));
    return out;
}

} // namespace

TEST(EditLayout, SplitsAtBreaksAndWrapsAfterBlanks) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        int width;
        V lines;
    } cases[] = {
        {"", 0, V{""}},
        {"ab\r\ncd\r\n", 0, V{"ab", "cd", ""}},
        {"aaa bbb ccc", 75, V{"aaa bbb ", "ccc"}},  // 35 + 35 fits, "ccc" goes down
        {"aaa bbb", 30, V{"aaa ", "bbb"}},          // the blank hangs past the edge
        {"abcdefgh", 30, V{"abc", "def", "gh"}},    // a long word is cut
        {"ab", 5, V{"a", "b"}},                     // at least one character a line
        {"aa bb\r\ncc", 30, V{"aa ", "bb", "cc"}},
    };
    for (const Case& c : cases) {
        TEditLayout l;
        l.Build(c.text, c.width, Widths());
        EXPECT_EQ(Lines(l, c.text), c.lines) << "'" << c.text << "' at " << c.width;
    }
}

TEST(EditLayout, MapsPositionsToLinesAndPoints) {
    const std::string text = "aaa bbb\r\ncc";
    TEditLayout l;
    l.Build(text, 40, Widths());
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.LineOf(3), 0);
    EXPECT_EQ(l.LineOf(4), 1);  // the wrap point starts the next line
    EXPECT_EQ(l.LineOf(7), 1);  // before the break
    EXPECT_EQ(l.LineOf(9), 2);
    EXPECT_EQ(l.XOf(2), 20);
    EXPECT_EQ(l.XOf(6), 20);
    EXPECT_EQ(l.WidestLine(), 35);
    EXPECT_EQ(l.PosAt(0, 14), 1);   // nearer the end of the first character
    EXPECT_EQ(l.PosAt(0, 16), 2);
    EXPECT_EQ(l.PosAt(0, 500), 3);  // a wrapped line ends before its blank
    EXPECT_EQ(l.PosAt(1, 500), 7);
    EXPECT_EQ(l.PosAt(2, -5), 9);
}
