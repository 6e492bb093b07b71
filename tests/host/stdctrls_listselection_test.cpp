// The item state of list boxes: selection by clicks, drags and keys in the single, multiple and
// extended modes, items inserted and deleted under a selection, and the top index.
#include "host/stdctrls/ListSelection.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// "x" for selected items, "." for the others, with the focus in brackets: ".[x].".
std::string Show(const TListSelection& s) {
    std::string out;
    for (int i = 0; i < s.Count(); ++i) {
        const char c = s.Selected(i) ? 'x' : '.';
        out += i == s.FocusIndex() ? std::string("[") + c + "]" : std::string(1, c);
    }
    return out;
}

TListSelection List(int n, bool multi, bool extended) {
    TListSelection s;
    s.SetMode(multi, extended);
    for (int i = 0; i < n; ++i) s.Insert(i);
    return s;
}

enum Mode { Single, Multiple, Extended };

struct Gesture {
    char kind;  // p press, d drag, k key, t toggle (Space)
    int index;
    bool shift = false, ctrl = false;
};

} // namespace

TEST(ListSelection, GesturesSelectAsEachModeDoes) {
    struct Case {
        const char* name;
        Mode mode;
        std::vector<Gesture> gestures;
        std::string expect;
    } cases[] = {
        {"single: click selects one", Single, {{'p', 1}, {'p', 3}}, "...[x]."},
        {"single: drag follows the pointer", Single, {{'p', 1}, {'d', 2}, {'d', 4}}, "....[x]"},
        {"single: keys select", Single, {{'k', 2}, {'k', 0}}, "[x]...."},
        {"multiple: clicks toggle", Multiple, {{'p', 1}, {'p', 3}, {'p', 1}}, ".[.].x."},
        {"multiple: keys move the focus only", Multiple, {{'p', 1}, {'k', 4}}, ".x..[.]"},
        {"multiple: space toggles the focused item", Multiple, {{'k', 2}, {'t', 0}}, "..[x].."},
        {"extended: click selects one", Extended, {{'p', 1}, {'p', 3}}, "...[x]."},
        {"extended: shift click selects the range", Extended, {{'p', 1}, {'p', 3, true}}, ".xx[x]."},
        {"extended: shift click again moves the range end", Extended, {{'p', 3}, {'p', 1, true}, {'p', 4, true}},
         "...x[x]"},
        {"extended: ctrl click toggles", Extended, {{'p', 0}, {'p', 2, false, true}, {'p', 0, false, true}}, "[.].x.."},
        {"extended: ctrl shift adds a range", Extended, {{'p', 0}, {'p', 2, false, true}, {'p', 4, true, true}},
         "x.xx[x]"},
        {"extended: drag selects from the press", Extended, {{'p', 1}, {'d', 3}}, ".xx[x]."},
        {"extended: drag back shrinks the range", Extended, {{'p', 1}, {'d', 4}, {'d', 2}}, ".x[x].."},
        {"extended: ctrl drag keeps the rest", Extended, {{'p', 0}, {'p', 3, false, true}, {'d', 4}}, "x..x[x]"},
        {"extended: shift keys extend", Extended, {{'k', 1}, {'k', 2, true}, {'k', 3, true}}, ".xx[x]."},
        {"extended: ctrl keys move the focus", Extended, {{'k', 1}, {'k', 3, false, true}}, ".x.[.]."},
        {"extended: ctrl space toggles", Extended, {{'k', 1}, {'k', 3, false, true}, {'t', 0, false, true}}, ".x.[x]."},
        {"extended: plain key collapses", Extended, {{'p', 0}, {'p', 3, true}, {'k', 4}}, "....[x]"},
    };
    for (const Case& c : cases) {
        TListSelection s = List(5, c.mode != Single, c.mode == Extended);
        for (const Gesture& g : c.gestures) {
            switch (g.kind) {
            case 'p': s.Press(g.index, g.shift, g.ctrl); break;
            case 'd': s.DragTo(g.index); break;
            case 'k': s.Navigate(g.index, g.shift, g.ctrl); break;
            default: s.Toggle(g.ctrl); break;
            }
        }
        EXPECT_EQ(Show(s), c.expect) << c.name;
    }
}

TEST(ListSelection, ItemIndexSelCountAndSelectedFollowTheMode) {
    TListSelection single = List(4, false, true);
    EXPECT_EQ(single.ItemIndex(), -1);
    single.SetItemIndex(2);
    EXPECT_EQ(Show(single), "..[x].");
    EXPECT_EQ(single.SelCount(), -1);
    single.SetSelected(1, true);  // selecting in single mode moves the item index
    EXPECT_EQ(single.ItemIndex(), 1);
    single.SetSelected(1, false);
    EXPECT_EQ(single.ItemIndex(), -1);
    single.SetItemIndex(9);  // out of range: nothing selected
    EXPECT_EQ(single.ItemIndex(), -1);

    TListSelection multi = List(4, true, false);
    multi.SetSelected(0, true);
    multi.SetSelected(3, true);
    multi.SetItemIndex(2);  // the focus, not the selection
    EXPECT_EQ(Show(multi), "x.[.]x");
    EXPECT_EQ(multi.SelCount(), 2);
    EXPECT_EQ(multi.ItemIndex(), 2);
    multi.SetMode(true, true);  // between the multiple modes the selection stays
    EXPECT_EQ(Show(multi), "x.[.]x");
    multi.SetSelected(2, true);
    multi.SetMode(false, false);  // leaving multi-select keeps the focused item if selected
    EXPECT_EQ(Show(multi), "..[x].");
    EXPECT_EQ(multi.ItemIndex(), 2);
    TListSelection fresh = List(3, false, true);
    fresh.SetMode(true, false);  // nothing selected stays so
    EXPECT_EQ(fresh.SelCount(), 0);
}

TEST(ListSelection, InsertAndDeleteKeepTheSelectionOnItsItems) {
    TListSelection s = List(5, true, true);
    s.Press(1, false, false);
    s.Press(3, false, true);
    s.Insert(0);
    EXPECT_EQ(Show(s), "..x.[x].");
    s.Delete(2);
    EXPECT_EQ(Show(s), "...[x].");
    s.Delete(3);  // the focused item goes: the focus stays at its place
    EXPECT_EQ(Show(s), "...[.]");
    s.Delete(3);
    EXPECT_EQ(Show(s), "..[.]");
    s.Clear();
    EXPECT_EQ(s.ItemIndex(), -1);
    EXPECT_EQ(s.FocusIndex(), -1);
    EXPECT_FALSE(s.Press(0, false, false));  // nothing to press in an empty list
}

TEST(ListSelection, TopIndexScrollsJustEnoughToShowAnItem) {
    TListSelection s = List(20, false, true);
    s.MakeVisible(12, 5);
    EXPECT_EQ(s.TopIndex(), 8);
    s.MakeVisible(10, 5);
    EXPECT_EQ(s.TopIndex(), 8);
    s.MakeVisible(3, 5);
    EXPECT_EQ(s.TopIndex(), 3);
    s.SetTopIndex(50);
    EXPECT_EQ(s.TopIndex(), 19);
    s.Delete(19);
    EXPECT_EQ(s.TopIndex(), 18);
}
