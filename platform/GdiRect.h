// Rectangle arithmetic. Rectangles are right and bottom exclusive: a rectangle is empty when its
// right is not right of its left or its bottom not below its top. Every call returns FALSE for a
// null pointer; the calls that move or grow a rectangle also return FALSE, leaving it unchanged,
// when a coordinate would leave the 32-bit range.
#pragma once
#include "WinTypes.h"

BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL OffsetRect(RECT* r, int dx, int dy);
// Grows each side outwards by dx and dy (negative values shrink).
BOOL InflateRect(RECT* r, int dx, int dy);
// The common part; FALSE and an empty *dst when there is none.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
// The smallest rectangle holding both, ignoring empty ones; FALSE and an empty *dst when both are empty.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
// a without b, when what remains is a rectangle: b must cover a across its whole width or height
// and one of its ends. Otherwise *dst is a. FALSE when the result is empty.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
// TRUE for a null pointer too: there is nothing in it.
BOOL IsRectEmpty(const RECT* r);
// Left and top edges are inside, right and bottom ones outside.
BOOL PtInRect(const RECT* r, POINT p);
