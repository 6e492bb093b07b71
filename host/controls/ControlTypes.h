// Small enumerations that several controls and forms share.
#pragma once
#include "host/TypeInfo.h"

// Horizontal placement of a caption or text.
VX_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

// The frame of a form; controls with a border use only bsNone and bsSingle.
VX_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
using TBorderStyle = TFormBorderStyle;

// Which scroll bars a scrolling control (memo, grid, ...) shows.
VX_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)
