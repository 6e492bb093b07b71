// String lists and streams.
#include "host/Streams.h"
#include "host/Strings.h"
#include <gtest/gtest.h>

namespace {

// Copies the list through its indexer, so tests compare whole contents with one EXPECT_EQ.
std::vector<std::string> Items(const TStrings& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.Count(); ++i) out.push_back(s[i]);
    return out;
}

// Sorted lists compare without case here: "banana" counts as equal to "Banana", and
// IndexOf("CHERRY") finds the last item.
TEST(StringList, SortedListsKeepOrderAndTheirDuplicateRule) {
    struct Case {
        TDuplicates rule;
        std::vector<std::string> expected;
        bool throws;
    } cases[] = {
        {dupIgnore, {"apple", "Banana", "cherry"}, false},
        {dupAccept, {"apple", "banana", "Banana", "cherry"}, false},  // a new equal goes first
        {dupError, {"apple", "Banana", "cherry"}, true},
    };
    for (const Case& k : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(k.rule);
        for (const char* s : {"cherry", "Banana", "apple"}) list.Add(s);
        // With dupError the equal string is refused and the list is left as it was.
        if (k.throws) EXPECT_THROW(list.Add("banana"), EStringListError);
        else list.Add("banana");
        EXPECT_EQ(Items(list), k.expected);
        EXPECT_EQ(list.IndexOf("CHERRY"), int(k.expected.size()) - 1);
        // A sorted list rejects Insert at a chosen index, whatever the duplicate rule.
        EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    }
}

TEST(StringList, UnsortedEditingAndObjects) {
    TStringList list;
    TStringList marker;
    list.Add("b");
    list.Insert(0, "a");
    list.AddObject("c", &marker);
    // Moves "c" from index 2 to the front and shifts the others down; its object moves with it.
    list.Move(2, 0);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(list.Objects(0), &marker);
    list.Exchange(0, 2);
    EXPECT_EQ(list.IndexOfObject(&marker), 2);
    list.Delete(1);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"b", "c"}));
    // After this, "B" no longer matches "b".
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("B"), -1);
    list.SetSorted(true);  // sorts now
    list.SetSorted(false);
    try {
        // Index 5 is past the two items, and the message names the index.
        list.Strings(5);
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (5)");
    }
    EXPECT_THROW(list.Delete(-1), EStringListError);
}

TEST(StringList, TextSplitsAtEveryLineBreak) {
    TStringList list;
    list.SetText("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"one", "two", "three", "four"}));
    // Text ends every item with CR LF, including the last.
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
    list.SetText("\n\nx\n");
    // A trailing break ends the last line and adds no empty item, while leading breaks do give
    // empty items.
    EXPECT_EQ(Items(list), (std::vector<std::string>{"", "", "x"}));
}

TEST(StringList, ChangesAreSignalledOncePerUpdate) {
    TStringList list;
    std::vector<std::string> log;
    list.SetOnChanging([&](TObject*) { log.push_back("changing"); });
    list.SetOnChange([&](TObject*) { log.push_back("change"); });
    list.Add("a");
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change"}));
    log.clear();
    list.BeginUpdate();
    list.Add("b");
    list.Add("c");
    // Inside BeginUpdate/EndUpdate the three changes are reported as one changing/change pair,
    // sent when updates begin and end.
    list.Clear();
    list.EndUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change"}));
    TStringList copy;
    copy.Assign(&list);
    log.clear();
    list.Assign(&copy);  // an assignment is one change too
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change"}));
}

TEST(MemoryStream, ReadsWritesAndSeeks) {
    TMemoryStream s;
    s.WriteBuffer("hello", 5);
    EXPECT_EQ(s.Size(), 5);
    // From the end of 5 bytes, -2 puts the position at 3, before "lo".
    s.Seek(-2, soEnd);
    char two[2];
    s.ReadBuffer(two, 2);
    EXPECT_EQ(std::string(two, 2), "lo");
    // Read reports a short read by its count, here 0 at the end, while ReadBuffer throws for the
    // same shortfall.
    EXPECT_EQ(s.Read(two, 2), 0);
    try {
        s.ReadBuffer(two, 1);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
    EXPECT_THROW(s.Seek(-1, soBeginning), EStreamError);
    // Position 7 is two past the end; writing there zero-fills bytes 5 and 6 and makes the size 8.
    s.SetPosition(7);  // beyond the end: writing fills the gap
    s.WriteBuffer("!", 1);
    EXPECT_EQ(s.Size(), 8);
    EXPECT_EQ(s.Memory()[6], 0);
    TMemoryStream copy;
    // A count of 0 copies the whole source from its start: all 8 bytes, although s is positioned
    // at its end.
    EXPECT_EQ(copy.CopyFrom(s, 0), 8);
    EXPECT_EQ(copy.Bytes(), s.Bytes());
}

TEST(FileStream, ErrorsNameTheFile) {
    const std::string missing = "/nonexistent-dir/none.bin";
    try {
        TFileStream f(missing, fmOpenRead);
        FAIL();
    } catch (const EFOpenError& e) {
        // rfind at position 0 tests that the message starts with the quoted path.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + missing + "\"", 0), 0u) << e.what();
    }
    EXPECT_THROW(TFileStream(missing, fmCreate), EFCreateError);
    TMemoryStream fromDir;
    EXPECT_THROW(fromDir.LoadFromFile("/tmp"), EFOpenError) << "a directory is no file to read";
    // The output directory may not exist yet.
    std::system(("mkdir -p '" + std::string(VX_TEST_OUT) + "'").c_str());
    const std::string path = std::string(VX_TEST_OUT) + "/stream.bin";
    TMemoryStream out;
    out.WriteBuffer("data", 4);
    out.SaveToFile(path);
    TMemoryStream in;
    in.LoadFromFile(path);
    EXPECT_EQ(in.Bytes(), out.Bytes());
    TFileStream f(path, fmOpenRead);
    char buffer[8];
    // The file holds 4 bytes, so a read of 8 returns 4.
    EXPECT_EQ(f.Read(buffer, 8), 4);
    // The file was opened only for reading, so a write fails.
    EXPECT_THROW(f.WriteBuffer("x", 1), EWriteError);
}

}  // namespace
