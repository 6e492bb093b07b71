/*
 * Runs a self-drawn edit, single-line or multi-line. Text, caret and selection live in FModel, and
 * FLayout splits the shown text into lines, wrapping them when a multi-line edit has word wrap.
 * The layout and font metrics are cached behind FLayoutValid and FMetricsValid, and Invalidated
 * drops the layout and rescrolls to the caret. Typing, paste, cut and undo go through InsertText,
 * DeleteKey or the model and end in TextEdited. That pushes the text to the control with FSyncing
 * set, so the resulting CM_TEXTCHANGED is not taken for an assignment, which TextAssigned handles
 * instead. Optional TControlScrollBar instances report through OnBarScroll, and a window timer
 * blinks the caret while focused.
 */
#include "host/stdctrls/Edit.h"
#include "host/controls/TimerWindow.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Clipboard.h"
#include "host/stdctrls/Published.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kBar = 16;           // thickness of the scroll bars
constexpr UINT kCaretBlinkMs = 530;

void Fill(HDC dc, const RECT& r, COLORREF c) {
    const UniqueGdi<HBRUSH> b(CreateSolidBrush(c));
    FillRect(dc, &r, b.get());
}

// ASCII letters, and the bytes 0xE0 to 0xFE except 0xF7, move down by 0x20; LowerCase mirrors this
// 0x20 higher. Every other byte comes back unchanged, and the text is treated one byte at a time.
char UpperCase(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<unsigned char>(c - 0x20);
    return char(c);
}
char LowerCase(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<unsigned char>(c + 0x20);
    return char(c);
}

} // namespace

VX_PLAIN_CLASS_INFO(TCustomEdit)

const TClassInfo& TEdit::StaticClass() {
    static const TClassInfo info = Unpublish(
        ClassOf<TEdit>("TEdit").Props({
            Prop("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect).Default(true),
            Prop("AutoSize", &TEdit::AutoSize, &TEdit::SetAutoSize).Default(true),
            Prop("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle).Default(bsSingle),
            Prop("CharCase", &TEdit::CharCase, &TEdit::SetCharCase).Default(ecNormal),
            Prop("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection).Default(true),
            Prop("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength).Default(0),
            Prop("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar).Default(0),
            Prop("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly).Default(false),
            Prop("TabStop", &TEdit::TabStop, &TEdit::SetTabStop).Default(true),
            Prop("Text", &TEdit::Text, &TEdit::SetText),
            Prop("OnChange", &TEdit::OnChange, &TEdit::SetOnChange),
        }),
        {"Caption"});
    return info;
}
VX_REGISTER_CLASS(TEdit);

TCustomEdit::TCustomEdit(TComponent* AOwner, bool MultiLine) : TCustomControl(AOwner), FModel(MultiLine) {
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetColor(clWindow);
    SetTabStop(true);
    SetCursor(crIBeam);
    // AdjustHeight then replaces the 21 with the font's height plus the border allowance when
    // AutoSize is on and the edit is single-line.
    SetBounds(0, 0, 121, 21);
    AdjustHeight();
}

// The blink timer's callback holds this, so it must stop before the edit is destroyed.
TCustomEdit::~TCustomEdit() { StopCaret(); }

// ---- properties ---------------------------------------------------------------------------

void TCustomEdit::SetAutoSize(bool Value) {
    FAutoSize = Value;
    // Turning AutoSize off keeps whatever height the edit has; turning it on resizes at once.
    AdjustHeight();
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    // Any style other than bsNone is treated as bsSingle. The border changes Inner and so the text
    // area, which is why the layout is rebuilt.
    Value = Value == bsNone ? bsNone : bsSingle;
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    AdjustHeight();
    Invalidated();
}

void TCustomEdit::SetCharCase(TEditCharCase Value) {
    if (FCharCase == Value) return;
    FCharCase = Value;
    // Switching back to ecNormal leaves the text as it is; upper or lower case rewrites the
    // current text through SetText.
    if (Value != ecNormal) SetText(ApplyCase(Text()));
}

void TCustomEdit::SetHideSelection(bool Value) {
    FHideSelection = Value;
    Invalidate();
}

void TCustomEdit::SetPasswordChar(char Value) {
    if (FPasswordChar == Value) return;
    FPasswordChar = Value;
    // The mask changes DisplayText, which the layout and its widths are built from, so a rebuild
    // is needed, not just a repaint.
    Invalidated();
}

void TCustomEdit::SetReadOnly(bool Value) {
    FReadOnly = Value;
    Invalidate();
}

void TCustomEdit::SetSelStart(int Value) {
    // Setting the start drops the selection to an empty one at Value.
    FModel.Select(Value, 0);
    MakeCaretVisible();
    Invalidate();
}

void TCustomEdit::SetSelLength(int Value) {
    // Setting the length keeps the current start and extends from it.
    FModel.Select(SelStart(), Value);
    MakeCaretVisible();
    Invalidate();
}

// Replacing the selected text goes through the same path as typing, so case conversion, Modified
// and OnChange all apply.
void TCustomEdit::SetSelText(const std::string& Value) { InsertText(Value); }

void TCustomEdit::SelectAll() {
    FModel.SelectAll();
    MakeCaretVisible();
    Invalidate();
}

void TCustomEdit::SetWordWrapping(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    // Wrapped text never scrolls sideways (MakeCaretVisible pins FScrollX to 0 then), so the old
    // offset is dropped either way.
    FScrollX = 0;
    Invalidated();
}

void TCustomEdit::SetScrollBarStyle(TScrollStyle Value) {
    if (FScrollBars == Value) return;
    FScrollBars = Value;
    // The helper creates a bar that is wanted and missing, destroys one that is not wanted, and
    // keeps an existing wanted bar as it is. A new bar's scroll codes reach OnBarScroll, and its
    // repaint requests repaint the edit.
    auto make = [this](std::unique_ptr<TControlScrollBar>& bar, TScrollBarKind kind, bool want) {
        if (!want) return bar.reset();
        if (bar) return;
        bar = std::make_unique<TControlScrollBar>(kind);
        bar->OnScroll = [this, kind](TScrollCode code, int pos) { OnBarScroll(kind == sbVertical, code, pos); };
        bar->OnChange = [this] { Invalidate(); };
    };
    // A bar held by the mouse may be destroyed below, so the pointer to it is cleared first and
    // the mouse handlers cannot reach it.
    FBarDown = nullptr;
    make(FHBar, sbHorizontal, Value == ssHorizontal || Value == ssBoth);
    make(FVBar, sbVertical, Value == ssVertical || Value == ssBoth);
    Invalidated();
}

TPoint TCustomEdit::CaretPos() const {
    // Layout builds its cache on demand, which needs a non-const object.
    auto* self = const_cast<TCustomEdit*>(this);
    const TEditLayout& l = self->Layout();
    const int line = l.LineOf(FModel.Caret());
    // The column counts from the start of the layout line, so with word wrap it is the column
    // within the wrapped row, not within the paragraph.
    return {FModel.Caret() - l.Line(line).Start, line};
}

int TCustomEdit::CharAtPoint(TPoint P) {
    const TEditLayout& l = Layout();
    const TRect a = TextArea();
    const int lh = std::max(1, Metrics().Height);
    const int dy = P.y - a.top;
    // A point above the text area maps to the line above FTopLine, and the result is clamped to
    // existing lines; with 16-pixel lines, dy 40 gives FTopLine+2.
    const int line = std::clamp(FTopLine + (dy < 0 ? -1 : dy / lh), 0, l.Count() - 1);
    return l.PosAt(line, P.x - LineLeft(line));
}

// ---- geometry and layout ------------------------------------------------------------------

const TFontMetrics& TCustomEdit::Metrics() {
    // Metrics stay cached until CM_FONTCHANGED clears the flag.
    if (!FMetricsValid) {
        FMetrics = MeasureFont(Font());
        FMetricsValid = true;
    }
    return FMetrics;
}

TRect TCustomEdit::Inner() const {
    TRect r{0, 0, Width(), Height()};
    // The sunken edge of bsSingle takes two pixels on each side.
    if (FBorderStyle == bsSingle) InflateRect(&r, -2, -2);
    return r;
}

TRect TCustomEdit::TextArea() const {
    TRect r = Inner();
    if (FVBar) r.right -= kBar;
    if (FHBar) r.bottom -= kBar;
    // One pixel of padding is kept on the left, top and right, but not at the bottom. The clamps
    // below keep a tiny edit from getting a negative size.
    r.left += 1, r.top += 1, r.right -= 1;
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

const TEditLayout& TCustomEdit::Layout() {
    if (!FLayoutValid) {
        const TRect a = TextArea();
        // Only a word-wrapping multi-line edit passes a width, at least 1. Every other edit passes
        // 0 and keeps its lines as the text has them.
        const int wrap = FModel.MultiLine() && FWordWrap ? std::max(1, int(a.right - a.left)) : 0;
        FLayout.Build(DisplayText(), wrap, Metrics().Widths);
        FLayoutValid = true;
    }
    return FLayout;
}

std::string TCustomEdit::DisplayText() const {
    // Only a single-line edit is masked, with one mask character per byte, so positions in the
    // model and in the shown text stay the same.
    if (FPasswordChar && !FModel.MultiLine()) return std::string(FModel.Text().size(), FPasswordChar);
    return FModel.Text();
}

int TCustomEdit::LineLeft(int Line) {
    const TRect a = TextArea();
    if (FAlignment == taLeftJustify) return a.left - FScrollX;
    const TEditLine& line = Layout().Line(Line);
    const int spare = std::max(0, int(a.right - a.left) - Layout().Width(line.Start, line.End));
    // The spare width is split for centring or given wholly for right alignment: a 100-pixel area
    // and a 60-pixel line give 40 spare, so the line starts 20 or 40 pixels in.
    return a.left - FScrollX + (FAlignment == taCenter ? spare / 2 : spare);
}

void TCustomEdit::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

int TCustomEdit::VisibleLines() {
    const TRect a = TextArea();
    // Only whole lines count, with at least one: a 50-pixel area with 16-pixel lines shows 3.
    return std::max(1, int(a.bottom - a.top) / std::max(1, Metrics().Height));
}

void TCustomEdit::Invalidated() {
    // The layout is dropped before MakeCaretVisible so that scrolling is worked out on a fresh
    // layout.
    FLayoutValid = false;
    MakeCaretVisible();
    Invalidate();
}

void TCustomEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Only a change of size rebuilds the layout; moving the edit does not.
    const bool sized = AWidth != Width() || AHeight != Height();
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (sized) Invalidated();
}

void TCustomEdit::AdjustHeight() {
    if (!FAutoSize || FModel.MultiLine()) return;
    // A bordered edit gets 8 pixels over the font's height, a borderless one 2: a 13-pixel font
    // gives 21 or 15.
    SetHeight(Metrics().Height + (FBorderStyle == bsSingle ? 8 : 2));
}

void TCustomEdit::MakeCaretVisible() {
    const TEditLayout& l = Layout();
    const TRect a = TextArea();
    const int caret = FModel.Caret();
    if (FModel.MultiLine()) {
        // The top line moves just enough to bring the caret's line into view, then is clamped to
        // existing lines.
        const int line = l.LineOf(caret), vis = VisibleLines();
        if (line < FTopLine) FTopLine = line;
        else if (line >= FTopLine + vis) FTopLine = line - vis + 1;
        FTopLine = std::clamp(FTopLine, 0, std::max(0, l.Count() - 1));
    }
    const int w = std::max(1, int(a.right - a.left));
    const int x = l.XOf(caret);
    // Otherwise the view moves just enough to bring the caret's x inside the width.
    if (FModel.MultiLine() && FWordWrap) FScrollX = 0;
    else if (x < FScrollX) FScrollX = x;
    else if (x >= FScrollX + w) FScrollX = x - w + 1;
    // Never leave blank space right of the text when it could show more of it.
    FScrollX = std::clamp(FScrollX, 0, std::max(0, l.WidestLine() - w + 1));
    UpdateScrollBars();
}

void TCustomEdit::UpdateScrollBars() {
    if (!FHBar && !FVBar) return;
    const TRect in = Inner();
    const TRect a = TextArea();
    const TEditLayout& l = Layout();
    if (FVBar) {
        FVBar->SetBounds({in.right - kBar, in.top, in.right, in.bottom - (FHBar ? kBar : 0)});
        const int vis = VisibleLines();
        // The vertical bar gets the line indexes, the visible lines as its page and FTopLine as
        // its position. It is live only when more lines exist than fit.
        FVBar->SetRange({0, std::max(0, l.Count() - 1), vis, FTopLine});
        FVBar->SetEnabled(Enabled() && l.Count() > vis);
    }
    if (FHBar) {
        FHBar->SetBounds({in.left, in.bottom - kBar, in.right - (FVBar ? kBar : 0), in.bottom});
        const int w = std::max(1, int(a.right - a.left));
        // The horizontal bar's range is never narrower than the area, and it stays disabled while
        // word wrap keeps everything in view.
        FHBar->SetRange({0, std::max(l.WidestLine(), w), w, FScrollX});
        FHBar->SetEnabled(Enabled() && !(FModel.MultiLine() && FWordWrap) && l.WidestLine() > w);
    }
}

void TCustomEdit::ScrollToLine(int Line) {
    // The top line may go only as far as leaves a full page: with 20 lines and 5 visible it stays
    // within 0 to 15.
    const int top = std::clamp(Line, 0, std::max(0, Layout().Count() - VisibleLines()));
    if (top == FTopLine) return;
    FTopLine = top;
    UpdateScrollBars();
    Invalidate();
}

// Vertical codes move by lines and pages of lines, and ScrollToLine clamps them, so scBottom can
// pass INT_MAX. Horizontal codes move by average character widths and by the area's width, in
// pixels.
void TCustomEdit::OnBarScroll(bool Vertical, TScrollCode Code, int Pos) {
    if (Vertical) {
        const int vis = VisibleLines();
        switch (Code) {
        case scLineUp: ScrollToLine(FTopLine - 1); break;
        case scLineDown: ScrollToLine(FTopLine + 1); break;
        case scPageUp: ScrollToLine(FTopLine - vis); break;
        case scPageDown: ScrollToLine(FTopLine + vis); break;
        case scTrack: case scPosition: ScrollToLine(Pos); break;
        case scTop: ScrollToLine(0); break;
        case scBottom: ScrollToLine(INT_MAX); break;
        default: break;
        }
        return;
    }
    const TRect a = TextArea();
    const int w = std::max(1, int(a.right - a.left)), step = std::max(1, Metrics().AveCharWidth);
    int x = FScrollX;
    switch (Code) {
    case scLineUp: x -= step; break;
    case scLineDown: x += step; break;
    case scPageUp: x -= w; break;
    case scPageDown: x += w; break;
    case scTrack: case scPosition: x = Pos; break;
    case scTop: x = 0; break;
    case scBottom: x = INT_MAX / 2; break;
    default: return;
    }
    // The same limit as in MakeCaretVisible, so neither path can scroll past the end of the widest
    // line.
    x = std::clamp(x, 0, std::max(0, Layout().WidestLine() - w + 1));
    if (x == FScrollX) return;
    FScrollX = x;
    UpdateScrollBars();
    Invalidate();
}

// ---- editing ------------------------------------------------------------------------------

std::string TCustomEdit::ApplyCase(const std::string& S) const {
    // The conversion works byte by byte through the helpers above.
    if (FCharCase == ecNormal) return S;
    std::string out = S;
    for (char& c : out) c = FCharCase == ecUpperCase ? UpperCase(static_cast<unsigned char>(c))
                                                     : LowerCase(static_cast<unsigned char>(c));
    return out;
}

// Text assigned from outside passes through this hook; here it only applies the case.
std::string TCustomEdit::NormaliseText(const std::string& S) const { return ApplyCase(S); }

void TCustomEdit::InsertText(const std::string& S) {
    // Typed and pasted text is converted before the model sees it, and nothing follows unless the
    // model reports a change.
    if (FModel.ReplaceSelection(ApplyCase(S))) TextEdited();
}

void TCustomEdit::DeleteKey(bool Forward) {
    if (Forward ? FModel.DeleteForward() : FModel.DeleteBackward()) TextEdited();
}

// This is the end of every user edit. FSyncing keeps the CM_TEXTCHANGED from the control's text
// from calling TextAssigned, which would reset Modified, the scroll and the caret. FDesiredX is
// forgotten, the caret is scrolled into view and shown solid, and OnChange comes last so handlers
// see the final state.
void TCustomEdit::TextEdited() {
    FLayoutValid = false;
    FSyncing = true;
    TControl::SetText(FModel.Text());
    FSyncing = false;
    FModified = true;
    FDesiredX = -1;
    MakeCaretVisible();
    RestartCaret();
    Invalidate();
    Change();
}

void TCustomEdit::TextAssigned() {
    const std::string given = Text();
    // If normalising changed the given text (case conversion, say), it is written back under
    // FSyncing so Text() reports what the edit holds.
    FModel.SetText(NormaliseText(given));
    if (FModel.Text() != given) {
        FSyncing = true;
        TControl::SetText(FModel.Text());
        FSyncing = false;
    }
    // An assignment clears Modified and scrolls to the top left, yet still fires OnChange.
    FModified = false;
    FScrollX = 0, FTopLine = 0, FDesiredX = -1;
    Invalidated();
    Change();
}

void TCustomEdit::Change() {
    if (FOnChange) FOnChange(this);
}

void TCustomEdit::MoveCaretTo(int Pos, bool Extend) {
    // With Extend the selection's anchor stays and only the caret end moves.
    FModel.MoveCaret(Pos, Extend);
    MakeCaretVisible();
    RestartCaret();
    Invalidate();
}

int TCustomEdit::LineStep(int Pos, int Lines) {
    const TEditLayout& l = Layout();
    const int line = l.LineOf(Pos);
    // FDesiredX keeps the x where vertical movement began, so passing a short line does not lose
    // the column. With the caret at x 80, a 30-pixel line below takes it to its end and the next
    // long line brings it back to x 80. Horizontal moves, clicks and edits reset it to -1.
    if (FDesiredX < 0) FDesiredX = l.XOf(Pos);
    const int target = std::clamp(line + Lines, 0, l.Count() - 1);
    return target == line ? Pos : l.PosAt(target, FDesiredX);
}

// ---- caret --------------------------------------------------------------------------------

void TCustomEdit::RestartCaret() {
    // The caret only blinks while focused. Each restart shows it solid and starts a fresh period,
    // so it stays visible while keys are used.
    if (!Focused()) return;
    FCaretOn = true;
    if (FCaretTimer) StopWindowTimer(FCaretTimer);
    FCaretTimer = StartWindowTimer(kCaretBlinkMs, [this] {
        FCaretOn = !FCaretOn;
        Invalidate();
    });
}

void TCustomEdit::StopCaret() {
    if (FCaretTimer) StopWindowTimer(FCaretTimer);
    FCaretTimer = 0;
    FCaretOn = false;
}

// ---- input --------------------------------------------------------------------------------

void TCustomEdit::KeyDown(WORD& Key, TShiftState Shift) {
    // The base class runs OnKeyDown first, and a handler that zeroes Key stops the edit's own
    // handling.
    TCustomControl::KeyDown(Key, Shift);
    if (!Key) return;
    const bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
    const bool multi = FModel.MultiLine();
    const int caret = FModel.Caret();
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        if (multi && (Key == VK_UP || Key == VK_DOWN)) {
            MoveCaretTo(LineStep(caret, Key == VK_UP ? -1 : 1), shift);
            break;
        }
        // A single-line edit takes Up and Down as Left and Right.
        const bool left = Key == VK_LEFT || Key == VK_UP;
        int to;
        // A plain arrow with a selection collapses it to the edge on that side instead of moving
        // one character from the caret.
        if (!shift && !ctrl && FModel.HasSelection()) to = left ? SelStart() : SelStart() + SelLength();
        else if (ctrl) to = left ? FModel.WordLeft(caret) : FModel.WordRight(caret);
        else to = left ? FModel.CharLeft(caret) : FModel.CharRight(caret);
        FDesiredX = -1;
        MoveCaretTo(to, shift);
        break;
    }
    case VK_HOME:
    case VK_END: {
        const bool home = Key == VK_HOME;
        int to = home ? 0 : FModel.Length();
        if (multi && !ctrl) {
            const TEditLayout& l = Layout();
            const int line = l.LineOf(caret);
            // In a multi-line edit without Ctrl, Home and End go to the ends of the caret's layout
            // line; the huge x makes PosAt pick the line's end.
            to = home ? l.Line(line).Start : l.PosAt(line, INT_MAX / 2);
        }
        FDesiredX = -1;
        MoveCaretTo(to, shift);
        break;
    }
    case VK_PRIOR:
    case VK_NEXT:
        if (multi) {
            // The caret and the top line move by the same page, so the caret keeps roughly its
            // screen row. ScrollToLine clamps at the ends, and MoveCaretTo then scrolls again if
            // needed.
            const int vis = VisibleLines(), n = Key == VK_PRIOR ? -vis : vis;
            const int to = LineStep(caret, n);
            ScrollToLine(FTopLine + n);
            MoveCaretTo(to, shift);
        }
        break;
    case VK_DELETE:
        // These keys go through Perform, so they take the same read-only and password checks as
        // the clipboard messages below.
        if (shift) Perform(WM_CUT, 0, 0);
        else if (!FReadOnly) DeleteKey(true);
        break;
    case VK_INSERT:
        if (shift) Perform(WM_PASTE, 0, 0);
        else if (ctrl) Perform(WM_COPY, 0, 0);
        break;
    default: break;
    }
}

void TCustomEdit::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    if (!Key) return;
    const bool multi = FModel.MultiLine();
    // Control codes come in as characters: the ones below paste, cut and undo through the same
    // messages as the menu keys.
    switch (static_cast<unsigned char>(Key)) {
    case 1: SelectAll(); break;             // Ctrl+A
    case 3: Perform(WM_COPY, 0, 0); break;  // Ctrl+C
    case 22: Perform(WM_PASTE, 0, 0); break;
    case 24: Perform(WM_CUT, 0, 0); break;
    case 26: Perform(WM_UNDO, 0, 0); break;
    case '\b':
        if (!FReadOnly) DeleteKey(false);
        break;
    case '\r':
        // Enter only inserts a line break in an editable multi-line edit that wants returns;
        // otherwise the character is dropped here.
        if (multi && FWantReturns && !FReadOnly) InsertText("\r\n");
        break;
    case '\t':
        if (multi && FWantTabs && !FReadOnly) InsertText("\t");
        break;
    default:
        // The test is on the unsigned byte, so bytes from 128 up are inserted while control codes
        // and 127 are not.
        if (static_cast<unsigned char>(Key) >= 32 && Key != 127 && !FReadOnly) InsertText(std::string(1, Key));
        break;
    }
}

void TCustomEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (!Focused() && CanFocus()) SetFocus();
    // The bars get the press first, the vertical one first; a press a bar takes is routed to it
    // until release.
    for (TControlScrollBar* bar : {FVBar.get(), FHBar.get()})
        if (bar && bar->MouseDown({X, Y})) {
            FBarDown = bar;
            return;
        }
    const int pos = CharAtPoint({X, Y});
    FDesiredX = -1;
    if (Shift.Contains(ssDouble)) {
        int a, b;
        // A double click selects the word around the clicked position instead of placing the
        // caret.
        FModel.WordAt(pos, a, b);
        FModel.Select(a, b - a);
        MakeCaretVisible();
        RestartCaret();
        Invalidate();
        return;
    }
    MoveCaretTo(pos, Shift.Contains(ssShift));
    // FSelecting makes later moves extend the selection until the release or a loss of capture.
    FSelecting = true;
}

void TCustomEdit::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (FBarDown) FBarDown->MouseMove({X, Y});
    else if (FSelecting) MoveCaretTo(CharAtPoint({X, Y}), true);
}

void TCustomEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    if (FBarDown) FBarDown->MouseUp({X, Y});
    FBarDown = nullptr;
    FSelecting = false;
}

void TCustomEdit::DblClick() { TCustomControl::DblClick(); }

void TCustomEdit::DoEnter() {
    TCustomControl::DoEnter();
    // Entering selects all of a single-line edit, unless the entry comes from a left press, which
    // is about to place the caret itself.
    if (FAutoSelect && !FModel.MultiLine() && !ControlState().Contains(csLButtonDown)) FModel.SelectAll();
    MakeCaretVisible();
    RestartCaret();
    Invalidate();
}

void TCustomEdit::DoExit() {
    TCustomControl::DoExit();
    StopCaret();
    FSelecting = false;
    Invalidate();
}

void TCustomEdit::WndProc(TMessage& Message) {
    const bool multi = FModel.MultiLine();
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // A multi-line edit that wants returns asks for all keys, so Enter reaches KeyPress
        // instead of the dialog's default button.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (multi && FWantTabs ? DLGC_WANTTAB : 0) |
                         (multi && FWantReturns ? DLGC_WANTALLKEYS : 0);
        return;
    case WM_CUT:
        // Cut and copy do nothing while a password character is set, so masked text cannot be
        // taken out through these messages.
        if (!FReadOnly && FModel.HasSelection() && !FPasswordChar) {
            Clipboard().SetAsText(SelText());
            DeleteKey(true);
        }
        return;
    case WM_COPY:
        if (FModel.HasSelection() && !FPasswordChar) Clipboard().SetAsText(SelText());
        return;
    case WM_PASTE:
        // One look at the clipboard: on the desktop each asks the program that holds it.
        if (!FReadOnly)
            if (const std::string text = Clipboard().AsText(); !text.empty()) InsertText(text);
        return;
    case WM_CLEAR:
        if (!FReadOnly && FModel.HasSelection()) DeleteKey(true);
        return;
    case WM_UNDO:
        if (!FReadOnly && FModel.Undo()) TextEdited();
        return;
    // Reports FTopLine as the first visible line.
    case EM_GETFIRSTVISIBLELINE: Message.Result = FTopLine; return;
    case WM_MOUSEWHEEL:
        // The multiplication comes before the division: a delta of 120 scrolls 3 lines up and -240
        // scrolls 6 lines down. Single-line edits ignore the wheel.
        if (multi) ScrollToLine(FTopLine - 3 * short(HIWORD(Message.WParam)) / 120);
        return;
    case WM_CAPTURECHANGED:
        // Losing the mouse ends a bar press without scroll codes and ends drag-selection; the
        // message still reaches the base class.
        if (FBarDown) FBarDown->Cancel();
        FBarDown = nullptr;
        FSelecting = false;
        break;
    case CM_TEXTCHANGED:
        // Text set from outside is taken in here; the edit's own pushes are recognised by
        // FSyncing.
        if (!FSyncing) TextAssigned();
        break;
    case CM_FONTCHANGED:
        // Both caches are dropped, and AdjustHeight measures the new font at once for the
        // autosized height.
        FMetricsValid = false;
        FLayoutValid = false;
        AdjustHeight();
        break;
    // The bars' enabled state depends on the edit's, so it is worked out again.
    case CM_ENABLEDCHANGED: UpdateScrollBars(); break;
    default: break;
    }
    TCustomControl::WndProc(Message);
}

// ---- painting -----------------------------------------------------------------------------

void TCustomEdit::PaintBackground(const TRect& Rect) { Fill(Canvas()->Handle(), Rect, ColorToRGB(Color())); }

void TCustomEdit::Paint() {
    HDC dc = Canvas()->Handle();
    RECT all{0, 0, Width(), Height()};
    PaintBackground(all);
    if (FBorderStyle == bsSingle) DrawEdge(dc, &all, EDGE_SUNKEN, BF_RECT);
    const TRect in = Inner();
    if (FVBar) FVBar->Paint(dc);
    if (FHBar) FHBar->Paint(dc);
    // With both bars, the square where they meet belongs to neither and is filled with the face
    // colour.
    if (FVBar && FHBar) Fill(dc, {in.right - kBar, in.bottom - kBar, in.right, in.bottom}, GetSysColor(COLOR_BTNFACE));

    const TEditLayout& l = Layout();
    const std::string text = DisplayText();
    const TRect a = TextArea();
    const int lh = std::max(1, Metrics().Height);
    // The canvas's tools must not be selected in a saved state, or they could not be freed.
    Canvas()->Refresh();
    const SavedDC saved(dc);
    // Text is clipped to the area inside the border and bars, so lines scrolled sideways cannot
    // draw over them.
    IntersectClipRect(dc, in.left, in.top, in.right - (FVBar ? kBar : 0), in.bottom - (FHBar ? kBar : 0));
    SelectObject(dc, Font()->Handle());
    SetBkMode(dc, TRANSPARENT);
    const COLORREF ink = Enabled() ? ColorToRGB(Font()->Color()) : GetSysColor(COLOR_GRAYTEXT);
    // The selection is shown while focused, or always when HideSelection is off.
    const bool showSel = FModel.HasSelection() && (Focused() || !FHideSelection);
    const int selA = showSel ? SelStart() : 0, selB = showSel ? SelStart() + SelLength() : 0;
    for (int i = FTopLine; i < l.Count(); ++i) {
        const int y = a.top + (i - FTopLine) * lh;
        // Drawing starts at FTopLine and stops at the first line whose top falls below the text
        // area.
        if (y >= a.bottom) break;
        const TEditLine& line = l.Line(i);
        const int x = LineLeft(i);
        auto run = [&](int from, int to, bool selected) {
            if (from >= to) return;
            const int x0 = x + l.Width(line.Start, from);
            if (selected) Fill(dc, {x0, y, x0 + l.Width(from, to), y + lh}, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ink);
            // The characters come from DisplayText, so a masked edit draws its mask; x offsets
            // come from the layout's widths, measured the same way.
            TextOutA(dc, x0, y, text.data() + from, to - from);
        };
        const int s = std::clamp(selA, line.Start, line.End), e = std::clamp(selB, line.Start, line.End);
        run(line.Start, s, false);
        run(s, e, true);
        run(e, line.End, false);
    }
    if (Focused() && FCaretOn) {
        const int caret = FModel.Caret();
        const int line = l.LineOf(caret);
        const int x = LineLeft(line) + l.XOf(caret), y = a.top + (line - FTopLine) * lh;
        const RECT c{x, y, x + 1, y + lh};
        // The caret is drawn by inverting a one-pixel column a line high, so it shows over both
        // plain and selected text.
        InvertRect(dc, &c);
    }
}
