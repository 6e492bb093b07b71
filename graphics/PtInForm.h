// Hit tests for round shapes: a point in a rectangle with rounded corners, a point in an ellipse.
// Rectangles are right and bottom exclusive.
#pragma once
#include "host/Geometry.h"

// True inside Rect with corners rounded to circles of the given radius; a radius of 0 is a
// plain rectangle.
bool PtInRoundRect(int X, int Y, int Radius, const TRect& Rect);
// True inside the ellipse inscribed in Rect (half-axes (Right - Left) div 2 and
// (Bottom - Top) div 2 around the centre (Left + half-width, Top + half-height)).
bool PtInEllipse(int X, int Y, const TRect& Rect);
