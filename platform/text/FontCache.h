// The process-wide text engine state: one FreeType library and one face per font file and size,
// shared by every logical font that asks for them. Like every drawing call, the text engine is
// used from one thread, the user-interface thread.
#pragma once
#include "../gdi/DeviceContext.h"
#include "FontFace.h"

// Faces kept while no font uses them; beyond this, unused faces are dropped.
constexpr std::size_t kCachedFaces = 64;

// The face a logical font draws with, resolved on first use and kept in font.face; nullptr when
// no installed font can be opened.
FontFace* FaceOf(FontObject& font);
// The font selected into a DC, or the stock system font when none is.
FontObject* SelectedFont(DeviceContext& dc);
