// The guards of drawing objects and DC state: what they own is gone at the end of the scope,
// however the scope ends, and moves hand ownership over without a second deletion.
#include "platform/GdiGuards.h"
#include "platform/Gdi.h"
#include "platform/headless/HeadlessBackend.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace {

// Counts of every kind of object alive, compared as a whole.
struct LiveCounts {
    // Holds one entry per GdiKind, filled at construction, so each LiveCounts is a snapshot to
    // compare with a later one.
    std::array<int, std::size_t(GdiKind::Count)> counts;
    LiveCounts() {
        for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = GdiLiveObjects(GdiKind(k));
    }
    int operator[](GdiKind kind) const { return counts[std::size_t(kind)]; }
    // Compares every kind at once, so a leak of a kind that a test does not name still fails the
    // comparison.
    bool operator==(const LiveCounts&) const = default;
};

// The screen DC guard is deleted on return, while the bitmap made compatible with it lives on
// under the returned guard.
UniqueGdi<HBITMAP> ColourBitmap(int w, int h) {
    const UniqueDC screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    return UniqueGdi<HBITMAP>(CreateCompatibleBitmap(screen.get(), w, h));
}

} // namespace

TEST(GdiGuards, EveryKindOfObjectIsDeletedOnce) {
    const LiveCounts before;
    {
        UniqueGdi<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        UniqueGdi<HBRUSH> brush(CreateSolidBrush(RGB(4, 5, 6)));
        LOGFONTA lf{};
        lf.lfHeight = -12;
        UniqueGdi<HFONT> font(CreateFontIndirectA(&lf));
        UniqueGdi<HRGN> region(CreateRectRgn(0, 0, 4, 4));
        UniqueGdi<HBITMAP> bitmap = ColourBitmap(4, 4);
        UniqueDC dc(CreateCompatibleDC(nullptr));
        // Each guard is true only when it holds a handle. The ASSERT stops the test before
        // counting if any creation failed.
        ASSERT_TRUE(pen && brush && font && region && bitmap && dc);
        const LiveCounts during;
        // Each creation adds exactly one object of its own kind and none of any other.
        for (GdiKind k :
             {GdiKind::Pen, GdiKind::Brush, GdiKind::Font, GdiKind::Region, GdiKind::Bitmap, GdiKind::DC})
            EXPECT_EQ(during[k], before[k] + 1) << int(k);
    }
    // Leaving the scope deleted each object once, so every kind is back at its count from before.
    EXPECT_TRUE(LiveCounts() == before);
}

TEST(GdiGuards, MovesReleaseAndResetHandOwnershipOver) {
    const int brushes = GdiLiveObjects(GdiKind::Brush);
    UniqueGdi<HBRUSH> a(CreateSolidBrush(RGB(1, 1, 1)));
    HBRUSH raw = a.get();
    // The move leaves a empty without deleting the brush; only b owns it now.
    UniqueGdi<HBRUSH> b = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), raw);
    // Move assignment into the empty guard takes the same handle back.
    a = std::move(b);
    EXPECT_EQ(a.get(), raw);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Brush), brushes + 1) << "a move deletes nothing";

    a.reset(CreateSolidBrush(RGB(2, 2, 2)));  // the first brush goes
    // The new brush replaced the deleted one, so the count is unchanged at one above the start.
    EXPECT_EQ(GdiLiveObjects(GdiKind::Brush), brushes + 1);
    // release gives up ownership without deleting, and the guard is then empty.
    HBRUSH kept = a.release();
    EXPECT_FALSE(a);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Brush), brushes + 1) << "a released handle is the caller's";
    DeleteObject(kept);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Brush), brushes);

    // A copy would leave two guards owning one handle, and the raw handle must be asked for with
    // get().
    static_assert(!std::is_copy_constructible_v<UniqueGdi<HBRUSH>>);
    static_assert(!std::is_convertible_v<UniqueGdi<HBRUSH>, HBRUSH>, "the raw handle only through get()");
}

// A held object is counted as held from the moment a holder takes it until it is deleted or
// handed on, whichever way it moves; stock objects are never counted.
TEST(GdiGuards, HeldObjectsAreCountedApartWhileAHolderKeepsThem) {
    // Both baselines are taken here, so the lambda reports only what this test adds, as the pair
    // (live, held).
    const int live = GdiLiveObjects(GdiKind::Brush), held = GdiHeldObjects(GdiKind::Brush);
    auto counts = [&] {
        return std::pair{GdiLiveObjects(GdiKind::Brush) - live, GdiHeldObjects(GdiKind::Brush) - held};
    };
    using Counts = std::pair<int, int>;
    {
        HeldGdi<HBRUSH> a(CreateSolidBrush(RGB(1, 1, 1)));
        EXPECT_EQ(counts(), Counts(1, 1));
        HeldGdi<HBRUSH> b = std::move(a);
        EXPECT_EQ(counts(), Counts(1, 1)) << "a move keeps it held";
        // Assigning a UniqueGdi deletes the held brush and holds the new one, so both counts stay
        // at one.
        b = UniqueGdi<HBRUSH>(CreateSolidBrush(RGB(2, 2, 2)));  // the first one goes
        EXPECT_EQ(counts(), Counts(1, 1));
        // release ends the holding without deleting: the held count drops while the live count
        // stays.
        UniqueGdi<HBRUSH> handedOn(b.release());
        EXPECT_EQ(counts(), Counts(1, 0)) << "handed on, it is an ordinary object again";
        // Taking the brush back makes it held again. The next reset then deletes it in favour of a
        // stock brush.
        b.reset(handedOn.release());
        b.reset(HBRUSH(GetStockObject(WHITE_BRUSH)));
        EXPECT_EQ(counts(), Counts(0, 0)) << "deleted, and a stock object is not counted";
        // Lets go of the stock brush, so the guard's destructor has nothing to act on.
        b.release();
    }
    EXPECT_EQ(counts(), Counts(0, 0));
    const int dcs = GdiHeldObjects(GdiKind::DC);
    {
        // HeldDC counts under GdiKind::DC in the held count, just as HeldGdi does for its kind.
        HeldDC dc(CreateCompatibleDC(nullptr));
        EXPECT_EQ(GdiHeldObjects(GdiKind::DC), dcs + 1) << "a held drawing context counts as well";
    }
    EXPECT_EQ(GdiHeldObjects(GdiKind::DC), dcs);
}

// A bitmap selected by a guard declared after it is selected out first, so it can be deleted.
TEST(GdiGuards, SelectionIsUndoneBeforeTheObjectGoes) {
    const LiveCounts before;
    {
        // Declared before the DC and the selection guard, the bitmap is destroyed last. By then
        // the guard has selected it out and the DC is gone.
        UniqueGdi<HBITMAP> bitmap = ColourBitmap(2, 2);
        UniqueDC dc(CreateCompatibleDC(nullptr));
        const SelectedObject selected(dc.get(), bitmap.get());
        ASSERT_TRUE(selected);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.get());
        // Recorded so the test can check that the inner scope puts back the pen that was current
        // before it.
        const HGDIOBJ stockPen = GetCurrentObject(dc.get(), OBJ_PEN);
        {
            UniqueGdi<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(9, 9, 9)));
            // Declared after the pen, inner is destroyed first. It selects the previous pen back
            // before the pen itself is deleted.
            const SelectedObject inner(dc.get(), pen.get());
            EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), pen.get());
        }
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), stockPen);
    }
    EXPECT_TRUE(LiveCounts() == before) << "nothing stays selected, so nothing leaks";
}

TEST(GdiGuards, RefusedSelectionRestoresNothing) {
    UniqueGdi<HBITMAP> bitmap = ColourBitmap(2, 2);
    UniqueDC holder(CreateCompatibleDC(nullptr)), other(CreateCompatibleDC(nullptr));
    // holder keeps the bitmap selected for the whole test, which is what makes the second
    // selection fail.
    const SelectedObject held(holder.get(), bitmap.get());
    const HGDIOBJ before = GetCurrentObject(other.get(), OBJ_BITMAP);
    {
        // The refused guard has no previous object to restore, so its destructor selects nothing
        // into other.
        const SelectedObject refused(other.get(), bitmap.get());
        EXPECT_FALSE(refused) << "a bitmap is selected into one DC at a time";
    }
    EXPECT_EQ(GetCurrentObject(other.get(), OBJ_BITMAP), before);
    EXPECT_EQ(GetCurrentObject(holder.get(), OBJ_BITMAP), bitmap.get());
}

TEST(GdiGuards, SavedStateComesBackWhenTheScopeThrows) {
    UniqueDC dc(CreateCompatibleDC(nullptr));
    UniqueGdi<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(7, 7, 7)));
    const HGDIOBJ stockPen = GetCurrentObject(dc.get(), OBJ_PEN);
    SetTextColor(dc.get(), RGB(1, 2, 3));
    // The guard saves the DC on entry and restores to that level as the exception unwinds it. This
    // undoes the colour, the origin and the pen together.
    EXPECT_THROW(
        {
            const SavedDC saved(dc.get());
            SetTextColor(dc.get(), RGB(4, 5, 6));
            SetViewportOrgEx(dc.get(), 3, 4, nullptr);
            SelectObject(dc.get(), pen.get());
            SaveDC(dc.get());  // left unbalanced inside: the guard drops it too
            throw std::runtime_error("drawing failed");
        },
        std::runtime_error);
    EXPECT_EQ(GetTextColor(dc.get()), RGB(1, 2, 3));
    POINT origin{};
    GetViewportOrgEx(dc.get(), &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), stockPen);
    // The extra SaveDC inside the block was dropped along with the guard's own level, so the stack
    // is empty.
    EXPECT_FALSE(RestoreDC(dc.get(), -1)) << "no saved state is left behind";
    const int pens = GdiLiveObjects(GdiKind::Pen);
    // Deletion succeeds only because the restore selected the pen out of the DC.
    pen.reset();
    EXPECT_EQ(GdiLiveObjects(GdiKind::Pen), pens - 1) << "the pen was selected out, so it could go";
}

TEST(GdiGuards, WindowDCIsGivenBack) {
    Headless();
    HWND window = CreateWindowExA(0, "guards", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, DefWindowProcA);
    ASSERT_TRUE(window);
    // The baseline is taken after the window exists, so the count tracks only the DC the guard
    // obtains.
    const int dcs = GdiLiveObjects(GdiKind::DC);
    EXPECT_THROW(
        {
            const WindowDC dc(window);
            EXPECT_TRUE(dc.get());
            EXPECT_EQ(GdiLiveObjects(GdiKind::DC), dcs + 1);
            throw std::runtime_error("drawing failed");
        },
        std::runtime_error);
    // Unwinding the guard gave the DC back even though the block threw.
    EXPECT_EQ(GdiLiveObjects(GdiKind::DC), dcs);
    DestroyWindow(window);
}
