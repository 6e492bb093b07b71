// The splitter: its double frame or tiled glyph, the drag line, the size limits, Escape, and
// its stored properties.
#include "controls/VXCtrls.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/stdctrls/Edit.h"
#include "platform/Backend.h"
#include "support/test_windows.h"
#include "vxctrls_support.h"

#include <string>
#include <vector>

namespace {

const COLORREF kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0), kWhite = RGB(255, 255, 255);

// The form's client is 200 x 160, so the block aligned left is stretched to 160 rows, 100 wide.
// The splitter's 5 columns start at x = 100 and run the full height, as the frame arithmetic in
// the first test expects.
class Splitter : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        left = new TColorBlock<TGraphicControl>(form);
        left->SetColor(clWhite);
        left->SetAlign(alLeft);
        Place(left, 0, 0, 100, 10);
        splitter = new TvxSplitter(form);
        splitter->SetInnerColor(clLime);
        splitter->SetOuterColor(clRed);
        // moved counts OnMoved calls, the tests' measure of finished or cancelled drags.
        splitter->SetOnMoved([this](TObject*) { moved++; });
        Place(splitter, 100, 0, 5, 10);
    }
    // Both helpers take form-client coordinates; Press moves the pointer there first so the button
    // event lands at that point.
    void Press(int x, int y, bool down) {
        InjectMouseMove({Left + x, Top + y});
        InjectMouseButton({Left + x, Top + y}, 0, down);
        Settle();
    }
    void MoveTo(int x, int y) {
        InjectMouseMove({Left + x, Top + y});
        Settle();
    }
    TColorBlock<TGraphicControl>* left = nullptr;
    TvxSplitter* splitter = nullptr;
    int moved = 0;
};

} // namespace

TEST_F(Splitter, DrawsItsDoubleFrameOrTiledGlyph) {
    // The later pixel checks assume the splitter sits just right of the 100-wide block.
    ASSERT_EQ(splitter->Left(), 100);
    // Client (0, 0, 5, 160) shrunk by 1 across and grown by 2 along, moved by (1, 1):
    // (2, -1, 5, 163) framed in InnerColor; moved back by 2: (0, -3, 3, 161) in OuterColor.
    EXPECT_EQ(At(100 + 0, 80), kRed);
    EXPECT_EQ(At(100 + 2, 80), kRed);
    EXPECT_EQ(At(100 + 4, 80), kLime);
    EXPECT_EQ(At(100 + 1, 80), RGB(0, 0, 255)) << "between the frames: Color (the form's)";
    splitter->SetBeveled(false);
    // There is no Settle here: the check expects the change to repaint at once.
    EXPECT_EQ(At(100 + 0, 80), RGB(0, 0, 255)) << "repainted at once";

    // Column 0 is red and column 1 white, so tiled from the splitter's left edge, columns 0, 2 and
    // 4 are red and columns 1 and 3 white.
    auto glyph = MakePicture(2, 2, [](int x, int) { return x == 0 ? clRed : clWhite; });
    splitter->SetSplitterGlyph(glyph.get());
    splitter->SetUseGlyph(true);
    Settle();
    EXPECT_EQ(At(100 + 0, 80), kRed);
    EXPECT_EQ(At(100 + 3, 81), kWhite);
    EXPECT_EQ(At(100 + 4, 81), kRed);
}

TEST_F(Splitter, DraggingShowsALineAndResizesWithinTheLimits) {
    // Pressing at x 102 is inside the splitter's columns 100 .. 104, and moving to 152 drags it by
    // 50.
    Press(102, 50, true);
    MoveTo(152, 50);
    // The drag line is drawn by inverting, so blue (0, 0, 255) turns into yellow (255, 255, 0).
    EXPECT_EQ(At(150 + 2, 20), RGB(255, 255, 0)) << "the inverted line over the blue form";
    EXPECT_EQ(left->Width(), 100) << "nothing resized before the release";
    Press(152, 50, false);
    EXPECT_EQ(left->Width(), 150);
    EXPECT_EQ(splitter->Left(), 150);
    EXPECT_EQ(moved, 1);
    // (102, 20) now lies in the grown white block, where a line left behind would show inverted.
    EXPECT_EQ(At(150 + 2 - 50, 20), kWhite) << "no line left behind";

    // MinSize below, and the parent's width less MinSize and the other aligned controls above.
    Press(152, 50, true);
    MoveTo(0, 50);
    Press(0, 50, false);
    // Dragging to x 0 stops at a width of 30. Dragging to x 199 stops at 165 = the form's 200 less
    // 30 less the splitter's 5.
    EXPECT_EQ(left->Width(), 30);
    Press(32, 50, true);
    MoveTo(199, 50);
    Press(199, 50, false);
    EXPECT_EQ(left->Width(), 200 - 30 - 5);
}

TEST_F(Splitter, EscapeCancelsTheDragAndStillReportsIt) {
    auto* edit = new TEdit(form);
    // The edit is focused so the key presses during the drag go to its OnKeyDown handler.
    Place(edit, 120, 100, 60, 20);
    edit->SetAlign(alNone);
    std::vector<WORD> keys;
    edit->SetOnKeyDown([&](TObject*, WORD& key, TShiftState) { keys.push_back(key); });
    edit->SetFocus();
    Settle();
    Press(102, 50, true);
    MoveTo(150, 50);
    InjectKey('A', true);
    InjectKey('A', false);
    Settle();
    // 27 is the Escape key code.
    InjectKey(27, true);
    InjectKey(27, false);
    Settle();
    // moved becomes 1 on Escape itself, before the button is released.
    EXPECT_EQ(moved, 1);
    Press(150, 50, false);
    EXPECT_EQ(left->Width(), 100);
    EXPECT_EQ(moved, 1) << "the release after Escape is not a second stop";
    EXPECT_EQ(keys, std::vector<WORD>{'A'}) << "other keys reach the saved handler";
    InjectKey(27, true);
    Settle();
    // After the drag, Escape reaches the edit's handler too, making two keys.
    EXPECT_EQ(keys.size(), 2u) << "the handler is back";
}

TEST_F(Splitter, NoNeighbourNoDragAndNothingLeaks) {
    const int live = LiveDrawingObjects();
    splitter->SetAlign(alNone);
    // With alNone at x 180, nothing is aligned beside the splitter, so the drag has no neighbour
    // and must not fire OnMoved.
    splitter->SetBounds(180, 0, 5, 50);
    Settle();
    Press(182, 10, true);
    MoveTo(120, 10);
    Press(120, 10, false);
    EXPECT_EQ(moved, 0);
    splitter->SetMinSize(-5);
    EXPECT_EQ(splitter->MinSize(), 0);
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), live);
    // Freed in the middle of a drag: the DC goes back.
    splitter->SetAlign(alLeft);
    Settle();
    // Counting DCs alone isolates the one the drag line holds.
    const int dcs = GdiLiveObjects(GdiKind::DC);
    Press(splitter->Left() + 1, 50, true);
    EXPECT_EQ(GdiLiveObjects(GdiKind::DC), dcs + 1) << "the line's DC";
    // The splitter is deleted while its button is held. Its DC must already be returned, and the
    // release that follows must find no splitter to report.
    delete splitter;
    Press(150, 50, false);
    EXPECT_EQ(GdiLiveObjects(GdiKind::DC), dcs);
    EXPECT_EQ(moved, 0);
}

TEST(SplitterDescription, ReadAndWriteBackByteForByte) {
    Headless();
    const char* text =
        "object Holder: TPanel\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  Width = 300\n"
        "  Height = 100\n"
        "  object S: TvxSplitter\n"
        "    Left = 1\n"
        "    Top = 1\n"
        "    Width = 298\n"
        "    Height = 4\n"
        "    Align = alTop\n"
        "    InnerColor = clYellow\n"
        "    Beveled = False\n"
        "    MinSize = 10\n"
        "  end\n"
        "end\n";
    // As in the other description tests, the writer must give back exactly the text it read.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "splitter.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
