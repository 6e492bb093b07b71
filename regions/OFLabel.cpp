// Label objects: text set from the cells of a glyph sheet.
#include "regions/ObjectsForm.h"

#include <algorithm>

VX_PLAIN_CLASS_INFO(TOFLabelObject)

TOFLabelObject::TOFLabelObject(TvxObjectsForm* Form, int IDCode, const RECT& ObjectRect, const std::string& Hint,
                               const std::string& Text, int LastLine, int FirstLine, int CharHeight, int CharWidth,
                               POINT SheetOrigin)
    : TOFObject(Form, IDCode, ObjectRect, Hint, false, RECT{}, okLabel), FFirstLine(FirstLine), FLastLine(LastLine),
      FCharWidth(CharWidth + 1), FCharHeight(CharHeight + 1), FSheetOrigin(SheetOrigin), FText(Text) {}

void TOFLabelObject::SetText(const std::string& Value) {
    FText = Value;
    PaintImmediate();
}

void TOFLabelObject::MouseEnter() { FForm->ObjectEnter(FIDCode); }
void TOFLabelObject::MouseLeave() { FForm->ObjectLeave(FIDCode); }

bool TOFLabelObject::FindCell(char C, int& Column, int& Row) const {
    const TStrings& lines = *FForm->FontsSymbols();
    const int last = std::min(FLastLine, lines.Count() - 1);
    for (int line = std::max(FFirstLine, 0); line <= last; ++line) {
        const std::size_t at = lines[line].find(C);
        if (at == std::string::npos) continue;
        Column = int(at), Row = line - FFirstLine;
        return true;
    }
    return false;
}

void TOFLabelObject::Paint(const TOFTarget& Target, bool) {
    // The text starts over the object's own area of Picture and is cut at the object's width.
    const RECT& o = FObjectRect;
    Target.Copy(FForm->PictureBits(), o, o.left, o.top);
    // The constructor added one to each cell size, so a size of -1 or less leaves only the
    // background.
    if (FCharWidth <= 0 || FCharHeight <= 0) return;
    const int width = o.right - o.left;
    const int height = std::min(FCharHeight, int(o.bottom - o.top));
    // Cells start at i × FCharWidth, and the loop stops at the first cell that would start at or
    // past the width; the last cell is cut to fit. Example: width 40 and cell width 9 place cells
    // at 0, 9, 18, 27 and 36, the last only 4 wide.
    for (std::size_t i = 0; i < FText.size() && int(i) * FCharWidth < width; ++i) {
        int c = 0, r = 0;
        if (!FindCell(FText[i], c, r)) continue;  // a gap of background
        const int x = FSheetOrigin.x + c * FCharWidth, y = FSheetOrigin.y + r * FCharHeight;
        const int w = std::min(FCharWidth, width - int(i) * FCharWidth);
        Target.Copy(FForm->FontsBits(), {x, y, x + w, y + height}, o.left + int(i) * FCharWidth, o.top);
    }
}
