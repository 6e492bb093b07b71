// Hit tests of round shapes: point in a rounded rectangle and point in an ellipse.
#include "graphics/PtInForm.h"
#include "platform/GdiRect.h"

#include <gtest/gtest.h>

TEST(PtInRoundRect, WithoutARadiusIsThePlainRectangle) {
    const TRect r{2, 3, 7, 9};
    for (int radius : {0, -4})
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(PtInRoundRect(x, y, radius, r), PtInRect(&r, {x, y}) != FALSE)
                    << "radius " << radius << " at " << x << "," << y;
}

TEST(PtInRoundRect, CornersAreCircles) {
    struct Case {
        int x, y, radius;
        TRect r;
        bool inside;
    };
    const TRect box{0, 0, 10, 8};
    const Case cases[] = {
        {0, 0, 3, box, false},   // the corner is cut off
        {0, 1, 3, box, false},   // 3² + 2² > 3²
        {1, 1, 3, box, true},    // 2² + 2² <= 3²
        {3, 0, 3, box, true},    // the band between the top corners
        {0, 3, 3, box, true},    // the band between the left corners
        {9, 7, 3, box, true},    // the last pixel: 2² + 2² from the centre (7, 5)
        {10, 8, 3, box, false},
        {10, 3, 3, box, true},   // a corner circle's rim reaches the right edge
        {10, 2, 3, box, false},
        {3, 8, 3, box, true},    // and the bottom edge
        {2, 8, 3, box, false},
        {0, 2, 2, {0, 0, 10, 4}, true},  // no vertical band when the corners meet: circles only
        {0, 1, 2, {0, 0, 10, 4}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PtInRoundRect(c.x, c.y, c.radius, c.r), c.inside) << c.x << "," << c.y << " r " << c.radius;
}

TEST(PtInEllipse, InsideTheInscribedEllipseWithoutDividingByZero) {
    struct Case {
        int x, y;
        TRect r;
        bool inside;
    };
    const TRect e{0, 0, 10, 6};  // half-axes 5 and 3 round (5, 3)
    const Case cases[] = {
        {5, 3, e, true},  {0, 3, e, true},  {10, 3, e, true}, {5, 0, e, true},
        {0, 0, e, false}, {1, 1, e, false}, {2, 1, e, true},  {11, 3, e, false},
        // One pixel wide, and no size at all: the zero half-axes count as 1.
        {0, 5, {0, 0, 1, 10}, true}, {1, 5, {0, 0, 1, 10}, true}, {2, 5, {0, 0, 1, 10}, false},
        {3, 3, {3, 3, 3, 3}, true},  {4, 3, {3, 3, 3, 3}, true},  {4, 4, {3, 3, 3, 3}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PtInEllipse(c.x, c.y, c.r), c.inside) << c.x << "," << c.y;
}
