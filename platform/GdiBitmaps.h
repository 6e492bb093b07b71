// Device-dependent bitmaps and DIB sections, and moving pixels between them and device contexts.
#pragma once
#include "GdiObjects.h"

// Creates a DIB section of the header's size, depth and row order (negative height: top-down).
// The colour table, or the bit-field masks for BI_BITFIELDS, follow the header in `info`.
// *bits receives the pixel memory, which stays valid until the bitmap is deleted.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset);
// A device-dependent bitmap: 1 bit per pixel is monochrome; other depths keep their layout.
// `bits`, when given, holds rows of 2-byte aligned width, top-down.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap that matches the DC's selected bitmap's format (the display's: 32 bits) or, for a
// memory DC that still holds its initial 1 x 1 bitmap, monochrome.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// Reads lines [start, start+lines) of the bitmap into `bits` in the format `info` asks for
// (any depth; negative height for top-down). With `bits` nullptr fills in the header (size,
// image size, colour table) and returns the line count. Returns lines copied, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
// Writes device-independent pixels into the bitmap; returns lines written.
int SetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
// Copies a rectangle of a device-independent image to the DC at (xDest, yDest), 1:1, clipped.
// `startScan`/`lines` select the band of scan lines (counted from the bottom of a bottom-up image)
// held in `bits`. Returns the lines set.
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
// Stretches a device-independent image into the DC with a ternary raster operation.
int StretchDIBits(HDC dc, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);
