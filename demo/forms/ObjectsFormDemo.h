// What the three objects-form windows share: their layout places as the objects form takes
// them, and the switch to their own hint style on the launcher.
#pragma once
#include "demo/forms/ObjectsFormLayouts.h"
#include "platform/WinTypes.h"

#include <string>

// A layout place as the objects form's Add operations take it (inclusive).
constexpr RECT Inclusive(layout::Box b) { return {b.x, b.y, b.x + b.w - 1, b.y + b.h - 1}; }
constexpr POINT TopLeft(layout::Box b) { return {b.x, b.y}; }

// Makes the launcher's hint of that name draw every hint of the program (nothing when the
// launcher has none of that name).
void ActivateLauncherHint(const std::string& name);
