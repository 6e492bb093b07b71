// Where the objects of the three objects-form windows lie. The windows' pictures are painted
// around these places (tools/vxart), and the windows' creation handlers add their objects here,
// so a picture and its objects can never drift apart. Rectangles are x, y, width, height; the
// objects form's Add operations take them inclusive: (x, y, x + w - 1, y + h - 1).
#pragma once

namespace layout {

struct Box {
    int x, y, w, h;
    constexpr Box Down(int dy) const { return {x, y + dy, w, h}; } // the same place in a lower band
};

// The objects-form launcher, 258 x 163. Its active sheet has the size of its picture and holds
// every object's lit look at the object's own place.
namespace ofp {
constexpr int kWidth = 258, kHeight = 163;
constexpr Box kPlayer{9, 52, 54, 54};   // ID 1: opens the player imitation
constexpr Box kScan{71, 52, 54, 54};    // ID 2: opens the scanning demonstration
constexpr Box kAbout{133, 52, 54, 54};  // ID 3
constexpr Box kHelp{195, 52, 54, 54};   // ID 4
constexpr Box kLogo{8, 5, 22, 22};      // ID 12
constexpr Box kClose{229, 6, 21, 21};   // ID 13
} // namespace ofp

// The player imitation, 400 x 199. Its active sheet is two bands of the picture's size: the lit
// (hover, on, filled, active-title) looks at the objects' places, and below them, moved down by
// kBand, the pressed looks of the buttons, the animation frames and the track-bar thumbs.
namespace player {
constexpr int kWidth = 400, kHeight = 199, kBand = 199;
constexpr Box kTitle{0, 0, 348, 24};                    // ID 21
constexpr Box kMinimize{352, 4, 20, 16}, kClose{374, 4, 20, 16}; // IDs 41, 42
constexpr Box kButtons[6] = {{14, 146, 48, 40},  {70, 146, 48, 40},  {126, 146, 48, 40},
                             {182, 146, 48, 40}, {238, 146, 48, 40}, {294, 146, 48, 40}}; // IDs 1..6: previous, play, pause, stop, next, eject
constexpr Box kSwitches[2] = {{340, 34, 50, 22}, {340, 66, 50, 22}}; // IDs 11, 12: repeat, shuffle
constexpr Box kDisplay{10, 30, 172, 74};                // the sunken display behind labels, bars and animation
// Labels, drawn from the glyph sheet: the time (IDs 61), the track (62) and the bit rate (63).
constexpr Box kTime{20, 38, 55, 18}, kTrack{110, 38, 22, 18}, kRate{142, 38, 33, 18};
constexpr Box kAnimation{84, 38, 18, 18};               // ID 71, two frames
constexpr Box kAnimationStrip{20, kBand + 40, 36, 18};  // its two frames side by side
constexpr Box kBar(int i) { return {20 + 20 * i, 62, 14, 34}; } // IDs 51..58, filled from the bottom
// Track bars: 31 volume and 32 balance run their thumb centre from x 193 to x 320, 33 (seek)
// from x 20 to x 380.
constexpr int kTrackStart = 193, kTrackEnd = 320, kVolumeY = 45, kBalanceY = 77;
constexpr int kSeekStart = 20, kSeekEnd = 380, kSeekY = 122;
constexpr Box kVolume{185, kVolumeY - 10, 144, 21}, kBalance{185, kBalanceY - 10, 144, 21}, kSeek{12, kSeekY - 10, 376, 21};
constexpr Box kThumb{80, kBand + 40, 13, 19}, kThumbPressed{100, kBand + 40, 13, 19};
// The glyph sheet: cells of 11 x 18, the rows "0123456789" and ":- ".
constexpr int kCellWidth = 11, kCellHeight = 18;
constexpr const char* kFontRows[2] = {"0123456789", ":- "};
} // namespace player

// The scanning demonstration, 320 x 200. Active sheet: the lit looks in the picture's band, and
// below it the pressed caption buttons and the two frame patches the scan-control objects are
// cut from (each 24 x 24: 6-pixel corners and edges round a 12 x 12 middle).
namespace scan {
constexpr int kWidth = 320, kHeight = 200, kBand = 200;
constexpr Box kTitle{0, 0, 270, 24};                                // ID 1
constexpr Box kMinimize{274, 4, 20, 16}, kClose{296, 4, 20, 16};    // IDs 11, 12
constexpr Box kDesk{8, 30, 304, 162};                               // the move limit of the scan controls
constexpr int kPatch = 24, kEdge = 6;
constexpr Box kNormalFrame{4, kBand + 4, kPatch, kPatch}, kActiveFrame{36, kBand + 4, kPatch, kPatch};
constexpr Box kMinimizeDown{70, kBand + 8, 20, 16}, kCloseDown{94, kBand + 8, 20, 16};
constexpr int kSheetHeight = kBand + 32;
// The frame pieces relative to a patch's origin, in the order the objects form takes them:
// top-left, top-right, bottom-left and bottom-right corners, left, top, right and bottom edges.
constexpr Box kPieces[8] = {{0, 0, 6, 6},  {18, 0, 6, 6}, {0, 18, 6, 6},  {18, 18, 6, 6},
                            {0, 6, 6, 12}, {6, 0, 12, 6}, {18, 6, 6, 12}, {6, 18, 12, 6}};
} // namespace scan

} // namespace layout
