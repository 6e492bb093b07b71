// Edits, memos and masked edits on the headless screen, driven by simulated keys and mouse:
// typing, selecting, the clipboard, undo, limits, the caret, scrolling and edit masks.
#include "host/stdctrls/Clipboard.h"
#include "host/stdctrls/FontMetrics.h"
#include "host/stdctrls/MaskEdit.h"
#include "host/stdctrls/Memo.h"
#include "stdctrls_testing.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

class Edits : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        edit = Place(new TEdit(form), {10, 10, 160, 31});
        edit->SetOnChange([this](TObject*) { ++changes; });
        widths = MeasureFont(edit->Font());
    }
    // x of the boundary before character i of the text, in the edit (no scrolling).
    int X(int i) const { return 3 + widths.TextWidth(edit->Text().substr(0, std::size_t(i))); }
    int Mid() const { return edit->Height() / 2; }
    void Focus() { Click(edit, X(int(edit->Text().size())) + 2, Mid()); }

    TEdit* edit = nullptr;
    int changes = 0;
    TFontMetrics widths;
};

} // namespace

TEST_F(Edits, LookClassicWithASunkenBorderAroundTheWindowColour) {
    edit->SetText("Sample");
    Settle();
    EXPECT_EQ(edit->Height(), widths.Height + 8);  // AutoSize fits the font
    EXPECT_EQ(Pixel(edit, 0, Mid()), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Pixel(edit, 1, Mid()), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Pixel(edit, edit->Width() - 1, Mid()), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(edit, edit->Width() - 2, Mid()), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(Pixel(edit, edit->Width() - 10, Mid()), kWhite);
    EXPECT_GT(Ink(edit, X(0), X(6), Mid(), kWhite), 5);  // the text
    EXPECT_EQ(Ink(edit, X(6) + 1, edit->Width() - 3, Mid(), kWhite), 0);
}

TEST_F(Edits, TypingAndSelectingWithTheKeyboard) {
    Focus();
    Type("hello world");
    EXPECT_EQ(edit->Text(), "hello world");
    EXPECT_EQ(changes, 11);
    EXPECT_TRUE(edit->Modified());
    struct Step {
        int key;
        const char* mods;
        int selStart, selLength;
    } steps[] = {
        {VK_HOME, "", 0, 0},  {VK_RIGHT, "cs", 0, 6}, {VK_RIGHT, "s", 0, 7}, {VK_LEFT, "", 0, 0},
        {VK_END, "s", 0, 11}, {VK_LEFT, "cs", 0, 6},  {VK_RIGHT, "", 6, 0},  {VK_RIGHT, "c", 11, 0},
        {VK_LEFT, "c", 6, 0}, {VK_UP, "s", 5, 1},    // a single-line edit takes Up as Left
    };
    for (const Step& s : steps) {
        Key(s.key, s.mods);
        EXPECT_EQ(edit->SelStart(), s.selStart) << "key " << s.key << s.mods;
        EXPECT_EQ(edit->SelLength(), s.selLength) << "key " << s.key << s.mods;
    }
    Type("_");
    EXPECT_EQ(edit->Text(), "hello_world");
    Key(VK_BACK);  // Backspace arrives as a key and a character
    Type("\b");
    Key(VK_DELETE);
    EXPECT_EQ(edit->Text(), "helloorld");
    Ctrl('Z');
    EXPECT_EQ(edit->Text(), "helloworld");  // undo of the last change
    Ctrl('Z');
    EXPECT_EQ(edit->Text(), "helloorld");    // and undo of the undo
}

TEST_F(Edits, ClipboardByCtrlLettersAndByShiftAndCtrlInsertDelete) {
    edit->SetText("one two");
    Focus();
    Clipboard().Clear();
    Key(VK_HOME);
    Key(VK_RIGHT, "cs");
    Ctrl('C');
    EXPECT_EQ(Clipboard().AsText(), "one ");
    Key(VK_END);
    Type(" ");
    Ctrl('V');
    EXPECT_EQ(edit->Text(), "one two one ");
    Key(VK_LEFT, "cs");
    Ctrl('X');
    EXPECT_EQ(edit->Text(), "one two ");
    EXPECT_EQ(Clipboard().AsText(), "one ");
    Key(VK_HOME);
    Key(VK_INSERT, "s");
    EXPECT_EQ(edit->Text(), "one one two ");
    Key(VK_RIGHT, "s");
    Key(VK_INSERT, "c");
    EXPECT_EQ(Clipboard().AsText(), "o");
    Key(VK_DELETE, "s");
    EXPECT_EQ(edit->Text(), "one ne two ");
    EXPECT_EQ(Clipboard().AsText(), "o");

    // A paste keeps only the first line of what the clipboard holds.
    Clipboard().SetAsText("x\r\ny");
    Ctrl('V');
    EXPECT_EQ(edit->Text(), "one xne two ");
}

TEST_F(Edits, ReadOnlyAndMaxLengthRefuseWhatDoesNotFit) {
    edit->SetText("fixed");
    edit->SetReadOnly(true);
    Focus();
    changes = 0;
    Type("abc\b");
    Key(VK_DELETE);
    Key(VK_HOME, "s");
    Ctrl('X');
    Ctrl('V');
    EXPECT_EQ(edit->Text(), "fixed");
    EXPECT_EQ(changes, 0);
    Ctrl('C');  // copying is still allowed
    EXPECT_EQ(Clipboard().AsText(), "fixed");

    edit->SetReadOnly(false);
    edit->SetText("");
    edit->SetMaxLength(4);
    Type("123456");
    EXPECT_EQ(edit->Text(), "1234");
    Clipboard().SetAsText("abcdef");
    Key(VK_LEFT, "s");
    Ctrl('V');  // the paste is cut to what fits
    EXPECT_EQ(edit->Text(), "123a");
}

TEST_F(Edits, MouseSelectsByDraggingDoubleClickingAndShiftClicking) {
    edit->SetText("alpha beta gamma");
    Down(edit, X(0), Mid());
    MoveTo(edit, X(3), Mid());
    Up(edit, X(5), Mid());
    EXPECT_EQ(edit->SelText(), "alpha");
    EXPECT_TRUE(edit->Focused());
    Pause();
    Click(edit, X(7), Mid());
    Click(edit, X(7), Mid());
    EXPECT_EQ(edit->SelText(), "beta");
    Pause();
    Click(edit, X(11), Mid());
    ClickWith("s", edit, X(16) + 3, Mid());
    EXPECT_EQ(edit->SelText(), "gamma");
}

TEST_F(Edits, SelectionShowsInHighlightColoursAndTheCaretBlinks) {
    edit->SetText("abc");
    Focus();
    const int y = 3;  // the top row of the text line, above the letters
    EXPECT_EQ(Pixel(edit, X(3), y), GetSysColor(COLOR_WINDOWTEXT));  // the caret after "abc"
    Wait(550);
    EXPECT_EQ(Pixel(edit, X(3), y), kWhite);  // blinked off
    Wait(530);
    EXPECT_EQ(Pixel(edit, X(3), y), GetSysColor(COLOR_WINDOWTEXT));

    Key(VK_LEFT, "s");
    Key(VK_LEFT, "s");
    const COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(Pixel(edit, X(1) + 1, y), hl);
    EXPECT_EQ(Pixel(edit, X(3) - 1, y), hl);
    EXPECT_EQ(Pixel(edit, X(1) - 2, y), kWhite);
    // Leaving the edit hides the selection and the caret.
    auto* other = Place(new TEdit(form), {10, 50, 100, 71});
    other->SetFocus();
    Settle();
    EXPECT_EQ(Pixel(edit, X(1) + 1, y), kWhite);
    EXPECT_EQ(Pixel(edit, X(1), y), kWhite);
}

TEST_F(Edits, TabEntersTheNextEditSelectingAllAndLongTextScrollsWithTheCaret) {
    auto* second = Place(new TEdit(form), {10, 50, 70, 71});
    second->SetText("preset");
    Focus();
    Key(VK_TAB);
    ASSERT_TRUE(second->Focused());
    EXPECT_EQ(second->SelLength(), 6);  // AutoSelect
    Key(VK_END);
    Type(" and a good deal more");
    // The caret stays in view at the right end of the text area; the start scrolled away.
    const int right = second->Width() - 3 - 1;
    EXPECT_EQ(Pixel(second, right, 3), GetSysColor(COLOR_WINDOWTEXT));
    Key(VK_HOME);
    EXPECT_EQ(Pixel(second, 3, 3), GetSysColor(COLOR_WINDOWTEXT));
}

namespace {

class Memos : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        memo = Place(new TMemo(form), {10, 10, 210, 110});
        memo->SetOnChange([this](TObject*) { ++changes; });
        lineHeight = MeasureFont(memo->Font()).Height;
    }
    int TopLine() { return int(memo->Perform(EM_GETFIRSTVISIBLELINE, 0, 0)); }
    TMemo* memo = nullptr;
    int changes = 0, lineHeight = 0;
};

} // namespace

TEST_F(Memos, EnterStartsLinesAndUpAndDownKeepTheColumn) {
    Click(memo, 20, 20);
    Type("first\rsecond line\r3");
    EXPECT_EQ(memo->Text(), "first\r\nsecond line\r\n3");
    ASSERT_EQ(memo->Lines()->Count(), 3);
    EXPECT_EQ(memo->Lines()->Strings(1), "second line");
    Key(VK_UP);
    Key(VK_END);
    EXPECT_EQ(memo->CaretPos(), (TPoint{11, 1}));
    Key(VK_UP);  // a shorter line: the caret goes to its end
    EXPECT_EQ(memo->CaretPos(), (TPoint{5, 0}));
    Key(VK_DOWN);  // and comes back to the column it came from
    EXPECT_EQ(memo->CaretPos(), (TPoint{11, 1}));
    Key(VK_HOME, "cs");
    EXPECT_EQ(memo->SelText(), "first\r\nsecond line");
    Key(VK_END, "c");
    Type("\b\b");  // the second Backspace takes the line break
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Text(), "first\r\nsecond line");
}

TEST_F(Memos, TabMovesToTheNextControlUnlessTheMemoWantsTabs) {
    auto* next = Place(new TEdit(form), {10, 150, 100, 171});
    Click(memo, 20, 20);
    Key(VK_TAB);
    Type("\t");
    EXPECT_TRUE(next->Focused());
    EXPECT_EQ(memo->Text(), "");
    memo->SetWantTabs(true);
    Click(memo, 20, 20);
    Key(VK_TAB);
    Type("\t");
    EXPECT_TRUE(memo->Focused());
    EXPECT_EQ(memo->Text(), "\t");
}

TEST_F(Memos, LinesEditTheTextAndEveryChangeIsReported) {
    TStrings* lines = memo->Lines();
    lines->Add("a");
    lines->Add("b");
    EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
    lines->Insert(1, "x");
    lines->SetStrings(0, "A");
    lines->Delete(2);
    EXPECT_EQ(memo->Text(), "A\r\nx\r\n");
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ(changes, 5);
    memo->SetText("p\nq");  // lone line feeds become line breaks
    EXPECT_EQ(lines->Count(), 2);
    lines->Add("r");  // after a last line without a break of its own
    EXPECT_EQ(memo->Text(), "p\r\nq\r\nr");
    lines->Delete(2);
    EXPECT_EQ(memo->Text(), "p\r\nq");
    EXPECT_THROW(lines->Delete(5), EStringListError);
    lines->Clear();
    EXPECT_EQ(lines->Count(), 0);
}

TEST_F(Memos, WordWrapBreaksLongLinesOnTheScreenOnly) {
    memo->SetText("the quick brown fox jumps over the lazy dog and keeps running far away");
    Click(memo, 20, 20);
    Key(VK_END, "c");
    EXPECT_EQ(memo->Lines()->Count(), 1);
    EXPECT_GT(memo->CaretPos().y, 0);
    // Text reaches the second and third rows of the memo.
    EXPECT_GT(Ink(memo, 3, 200, 3 + lineHeight + lineHeight / 2, kWhite), 0);
    memo->SetWordWrap(false);
    Settle();
    EXPECT_EQ(memo->CaretPos().y, 0);
    EXPECT_EQ(Ink(memo, 3, 190, 3 + lineHeight + lineHeight / 2, kWhite), 0);
}

TEST_F(Memos, AlignmentPlacesEachLineAndClicksFollowIt) {
    memo->SetText("ab\r\nabcdef");
    memo->SetAlignment(taRightJustify);
    Settle();
    const int right = memo->Width() - 2 - 1;  // the text area's right edge
    EXPECT_EQ(Ink(memo, 3, right - 30, 3 + lineHeight / 2, kWhite), 0);
    EXPECT_GT(Ink(memo, right - 30, right, 3 + lineHeight / 2, kWhite), 0);
    Click(memo, right - 1, 3 + lineHeight / 2);
    EXPECT_EQ(memo->CaretPos(), (TPoint{2, 0}));
    memo->SetAlignment(taCenter);
    Settle();
    const int middle = (3 + right) / 2;
    EXPECT_GT(Ink(memo, middle - 6, middle + 6, 3 + lineHeight / 2, kWhite), 0);
    EXPECT_EQ(Ink(memo, 3, middle - 20, 3 + lineHeight / 2, kWhite), 0);
}

TEST_F(Memos, VerticalScrollBarScrollsByLinesAndRepeatsWhileHeld) {
    memo->SetScrollBars(ssVertical);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    memo->SetText(text);
    Settle();
    const int barX = memo->Width() - 2 - 8;  // the middle of the bar
    // The up arrow's glyph and the thumb at the top of the track.
    EXPECT_EQ(Pixel(memo, barX, 2 + 8), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(Pixel(memo, barX, 2 + 16 + 6), GetSysColor(COLOR_BTNFACE));
    const int downArrowY = memo->Height() - 2 - 8;
    Down(memo, barX, downArrowY);
    EXPECT_EQ(TopLine(), 1);
    Wait(400);
    EXPECT_EQ(TopLine(), 2);
    Wait(100);
    EXPECT_EQ(TopLine(), 4);
    Up(memo, barX, downArrowY);
    Wait(500);
    EXPECT_EQ(TopLine(), 4);
    // A page click below the thumb scrolls by what the memo shows.
    const int visible = (memo->Height() - 4 - 1) / lineHeight;
    Click(memo, barX, downArrowY - 20);
    EXPECT_EQ(TopLine(), 4 + visible);
    // The keyboard scrolls to keep the caret in view.
    Click(memo, 20, 10);
    Key(VK_HOME, "c");
    EXPECT_EQ(TopLine(), 0);
}

TEST_F(Memos, HorizontalScrollBarScrollsLongLinesWhenNotWrapping) {
    memo->SetWordWrap(false);
    memo->SetScrollBars(ssBoth);
    memo->SetText("ABC " + std::string(80, 'x') + "\r\nshort");
    Settle();
    const int w = memo->Width(), h = memo->Height();
    auto strip = [&] {
        const POINT p = At(memo, 5, 3 + lineHeight / 2);
        const Surface s = Headless().CaptureScreen(RECT{p.x, p.y, p.x + 150, p.y + 1});
        std::vector<COLORREF> row;
        for (int x = 0; x < 150; ++x) row.push_back(s.Get(x, 0));
        return row;
    };
    const auto start = strip();
    EXPECT_EQ(Pixel(memo, w - 2 - 8, h - 2 - 8), GetSysColor(COLOR_BTNFACE));  // the corner
    Click(memo, w - 2 - 16 - 30, h - 2 - 8);  // the track right of the thumb: a page on
    EXPECT_NE(strip(), start);
    EXPECT_EQ(TopLine(), 0);
    Click(memo, 40, 40);
    Key(VK_HOME, "c");  // the caret back at the start brings the start back into view
    EXPECT_EQ(strip(), start);
}

namespace {

class MaskEdits : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        edit = Place(new TMaskEdit(form), {10, 10, 160, 31});
        edit->SetEditMask("00/00/0000;0;_");
        edit->SetOnChange([this](TObject*) { ++changes; });
    }
    TMaskEdit* edit = nullptr;
    int changes = 0;
};

} // namespace

TEST_F(MaskEdits, AWrongCharacterIsRefusedAndLiteralsAreSkipped) {
    EXPECT_EQ(edit->EditText(), "__/__/____");
    Click(edit, 3, 10);
    Key(VK_HOME);
    Type("12");
    Type("x");  // refused: nothing changes, the caret stays after the literal
    EXPECT_EQ(edit->EditText(), "12/__/____");
    EXPECT_EQ(edit->SelStart(), 3);
    EXPECT_EQ(changes, 2);
    Type("3a1/2024");  // 'a' refused; '/' typed where the literal stands steps over it
    EXPECT_EQ(edit->EditText(), "12/31/2024");
    EXPECT_EQ(edit->Text(), "12312024");
    Type("9");  // no room left
    EXPECT_EQ(edit->EditText(), "12/31/2024");
    Type("\b\b");
    EXPECT_EQ(edit->EditText(), "12/31/20__");
    EXPECT_EQ(edit->Text(), "123120  ");
    Key(VK_HOME);
    Key(VK_DELETE);  // Delete empties the position without moving the rest
    EXPECT_EQ(edit->EditText(), "_2/31/20__");
}

TEST_F(MaskEdits, TextAndEditTextFollowTheMaskFields) {
    edit->SetText("01022003");
    EXPECT_EQ(edit->EditText(), "01/02/2003");
    edit->SetEditMask("00/00/0000;1;*");  // literals saved, '*' for blanks
    EXPECT_EQ(edit->EditText(), "01/02/2003");
    EXPECT_EQ(edit->Text(), "01/02/2003");
    edit->SetText("05/06");
    EXPECT_EQ(edit->EditText(), "05/06/****");
    EXPECT_THROW(edit->ValidateEdit(), EDBEditError);
    EXPECT_EQ(edit->SelStart(), 6);  // the caret goes to the empty required position
    edit->SetEditMask("");
    edit->SetText("free text");
    EXPECT_EQ(edit->Text(), "free text");
    EXPECT_NO_THROW(edit->ValidateEdit());
}

TEST_F(MaskEdits, PastingTypesThroughTheMaskAndEscapeAbandonsTheChanges) {
    edit->SetText("01012000");
    Click(edit, 3, 10);
    Key(VK_HOME);
    Clipboard().SetAsText("31/12");
    Ctrl('V');
    EXPECT_EQ(edit->EditText(), "31/12/2000");
    Key(VK_ESCAPE);
    EXPECT_EQ(edit->EditText(), "01/01/2000");
    // The uppercase switch of a mask converts what is typed.
    edit->SetEditMask(">LL-00;1;_");
    Key(VK_HOME);
    Type("ab12");
    EXPECT_EQ(edit->Text(), "AB-12");
}
