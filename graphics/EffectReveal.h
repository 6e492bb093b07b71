// The reveals of TvxEffectImage: a picture is copied onto a black one piece by piece (growing
// circles, a sweeping diagonal, sixteen sweeping columns or rows, a growing rectangle), and the
// black one is shown after some of the steps.
//
// TDirect is scoped to this module: the morphing control has a TDirect of its own.
#pragma once
#include "graphics/EffBmp.h"

#include <functional>

namespace effects {

VX_ENUM(TDirect, idForw, idBack)
VX_ENUM(TEffect, ieNormal, ieCircle, ieDiagonal, ieVertLine, ieHorzLine, ieRect)

// Copies `source` into `target` (a picture of the same size, black at first) step by step in
// the order of `effect` and `direct`, calling `afterStep` after every step and `show` after the
// steps the effect shows. Where those steps leave part of the picture uncopied or unshown, a
// last step copies the rest and shows it, so every reveal ends on the whole picture. ieNormal
// has only that last step. Nothing outside the pictures is read or written.
// EInvalidGraphicOperation when the sizes differ.
void RunReveal(TEffect effect, TDirect direct, const TEffectBmp& source, TEffectBmp& target,
               const std::function<void()>& show, const std::function<void()>& afterStep = {});

} // namespace effects

using effects::idBack;
using effects::idForw;
using effects::ieCircle;
using effects::ieDiagonal;
using effects::ieHorzLine;
using effects::ieNormal;
using effects::ieRect;
using effects::ieVertLine;
using effects::TEffect;
