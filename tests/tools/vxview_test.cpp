// The previewer's reload logic, headless: it reads a description file, reads it again when the
// file changes (seen on a real inotify descriptor, looked at without waiting), keeps the last
// good window with the error in a banner when a save does not read, and drops the banner on
// the next good save.
#include "ArtReferences.h"
#include "Previewer.h"

#include "host/Exceptions.h"
#include "host/controls/Panel.h"
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A frameless window of one colour, so that its pixels are the description's.
std::string Window(const std::string& caption, const std::string& color, const std::string& extra = "") {
    return "object frmPreview: TForm\n"
           "  Left = 40\n"
           "  Top = 30\n"
           "  Width = 200\n"
           "  Height = 120\n"
           "  BorderStyle = bsNone\n"
           "  Caption = '" + caption + "'\n"
           "  Color = " + color + "\n" + extra +
           "end\n";
}

class VxviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Headless();
        Application->Initialize();
        // The folder is named after the process id, so that runs in other processes get folders of
        // their own; the file is written before the previewer is made, so the first Load has
        // something to read.
        dir = fs::temp_directory_path() / ("vxview_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = (dir / "window.vxform").string();
        Write(path, Window("first", "clBlue"));
        preview = std::make_unique<Previewer>(path, errors);
    }
    // The previewer is released before Shutdown, so it is destroyed while the application is still
    // running; removing the folder comes last, after nothing holds the file.
    void TearDown() override {
        preview.reset();
        Application->Shutdown();
        fs::remove_all(dir);
    }

    static void Write(const std::string& file, const std::string& text) {
        // Truncating replaces the whole text on each call, and binary mode keeps newlines as
        // written. The temporary stream closes at the end of the statement, so the new text is on
        // disk before the next Poll.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // The window's pixel at (x, y) of its client area, as the screen shows it.
    COLORREF Pixel(int x, int y) const {
        // Pending messages are handled first, so that repaints of a reload or a banner reach the
        // screen before the pixel is captured.
        Application->ProcessMessages();
        const POINT p = preview->Form()->ClientToScreen({x, y});
        return Headless().CaptureScreen(RECT{p.x, p.y, p.x + 1, p.y + 1}).Get(0, 0);
    }

    fs::path dir;
    std::string path;
    std::ostringstream errors;
    std::unique_ptr<Previewer> preview;
};

TEST_F(VxviewTest, BrokenSaveKeepsLastWindowWithBannerAndNextGoodSaveReloadsInPlace) {
    ASSERT_TRUE(preview->Load());
    TCustomForm* first = preview->Form();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(preview->Banner(), nullptr);
    EXPECT_EQ(Pixel(5, 5), RGB(0, 0, 255));
    // Moving the window here checks that a later good reload keeps the place where the user put
    // the window, 123 by 45.
    first->SetBounds(123, 45, first->Width(), first->Height());  // the user moved it
    EXPECT_FALSE(preview->Poll()) << "nothing was saved yet";

    Write(path, Window("second", "clNoSuchColour"));
    EXPECT_TRUE(preview->Poll());
    EXPECT_EQ(preview->Form(), first);
    EXPECT_TRUE(first->Visible());
    ASSERT_NE(preview->Banner(), nullptr);
    EXPECT_NE(preview->Error().find(path + ": line 8, column "), std::string::npos) << preview->Error();
    EXPECT_EQ(preview->Banner()->Caption(), preview->Error());
    EXPECT_NE(errors.str().find(preview->Error()), std::string::npos) << "reported on standard error too";
    // At row 5 the banner covers the top of the window. At row 100, still inside the 120-pixel
    // height, the old blue shows through.
    EXPECT_EQ(Pixel(5, 5), RGB(0xC0, 0, 0)) << "the banner lies across the window's top";
    EXPECT_EQ(Pixel(5, 100), RGB(0, 0, 255)) << "the last good window stays under it";

    Write(path, Window("third", "clLime"));
    EXPECT_TRUE(preview->Poll());
    ASSERT_NE(preview->Form(), nullptr);
    EXPECT_NE(preview->Form(), first);
    EXPECT_EQ(preview->Form()->Caption(), "third");
    EXPECT_EQ(preview->Banner(), nullptr);
    EXPECT_TRUE(preview->Error().empty());
    EXPECT_EQ(preview->Form()->Left(), 123);
    EXPECT_EQ(preview->Form()->Top(), 45);
    EXPECT_EQ(Pixel(5, 5), RGB(0, 255, 0));
}

TEST_F(VxviewTest, PollTimerReloadsOnTheMessageLoopsClock) {
    ASSERT_TRUE(preview->Load());
    Write(path, Window("later", "clLime"));
    // Advancing the headless clock by PollMs lets the previewer's own timer fire inside
    // ProcessMessages, with no real waiting.
    Headless().Advance(Previewer::PollMs);
    Application->ProcessMessages();
    ASSERT_NE(preview->Form(), nullptr);
    EXPECT_EQ(preview->Form()->Caption(), "later");
}

TEST_F(VxviewTest, AtomicSaveByRenameIsSeen) {
    ASSERT_TRUE(preview->Load());
    const std::string temp = (dir / ".window.vxform.tmp").string();
    Write(temp, Window("renamed", "clLime"));
    // A change to another file of the same folder is not a reload; only the rename onto the
    // watched name is seen.
    EXPECT_FALSE(preview->Poll()) << "another file of the folder changed";
    fs::rename(temp, path);
    EXPECT_TRUE(preview->Poll());
    EXPECT_EQ(preview->Form()->Caption(), "renamed");
}

TEST_F(VxviewTest, BadInputIsReportedAndTheLastGoodWindowStays) {
    ASSERT_TRUE(preview->Load());
    TCustomForm* good = preview->Form();
    const struct {
        const char* what;
        std::string text;  // empty: the file is deleted
        std::string expected;
    } cases[] = {
        {"deleted", "", "cannot read the file"},
        {"not a description", "hello\n", path + ": line 1, column 1"},
        {"bad hex", Window("x", "clRed",
                           "  object img: TImage\n    Picture.Data = {07544269746D61G0}\n  end\n"),
         path + ": line 10, column "},
        {"unknown class", Window("x", "clRed", "  object b: TNoSuchThing\n  end\n"),
         "line 9, column 13: unknown class TNoSuchThing"},
        {"not a window", "object b: TPanel\nend\n", "line 1, column 11: TPanel is not a window class"},
    };
    // All the cases run against one previewer, each breaking the file again. Every one must keep
    // the first good form and give a banner whose error names the expected place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty text stands for deletion, which must still be reported and not crash the
        // reload.
        if (c.text.empty()) fs::remove(path);
        else Write(path, c.text);
        EXPECT_TRUE(preview->Poll());
        EXPECT_EQ(preview->Form(), good);
        ASSERT_NE(preview->Banner(), nullptr);
        EXPECT_NE(preview->Error().find(c.expected), std::string::npos) << preview->Error();
    }
    Write(path, Window("back", "clLime"));
    EXPECT_TRUE(preview->Poll());
    EXPECT_EQ(preview->Banner(), nullptr);
    EXPECT_EQ(preview->Form()->Caption(), "back");
}

TEST_F(VxviewTest, FirstReadFailingShowsTheBannerOnAnEmptyWindow) {
    // The quoted string sits where a number is expected. Column 11 is the opening quote: two
    // spaces, "Width", a space, "=" and a space come before it.
    Write(path, "object f: TForm\n  Width = 'wide'\nend\n");
    // A failed first read still yields a form, an empty window, so that the banner has something
    // to lie on.
    EXPECT_FALSE(preview->Load());
    ASSERT_NE(preview->Form(), nullptr);
    ASSERT_NE(preview->Banner(), nullptr);
    EXPECT_NE(preview->Error().find("line 2, column 11"), std::string::npos) << preview->Error();
    Write(path, Window("fixed", "clLime"));
    EXPECT_TRUE(preview->Poll());
    EXPECT_EQ(preview->Banner(), nullptr);
    EXPECT_EQ(preview->Form()->Caption(), "fixed");
}

TEST_F(VxviewTest, UnknownHandlersDoNothingAndAreListedOnce) {
    Write(path, Window("handlers", "clLime",
                       "  OnClick = FormClick\n"
                       "  object b: TButton\n    OnClick = ButtonClick\n  end\n"));
    ASSERT_TRUE(preview->Load()) << preview->Error();
    // The names appear sorted, ButtonClick before FormClick, although the form's handler comes
    // first in the text.
    EXPECT_EQ(errors.str(), "vxview: handlers without program code in a preview do nothing: ButtonClick, FormClick\n");
    // A second Load of the same text must not print the list again.
    ASSERT_TRUE(preview->Load());
    EXPECT_EQ(errors.str(), "vxview: handlers without program code in a preview do nothing: ButtonClick, FormClick\n")
        << "listed once";
}

TEST_F(VxviewTest, ArtReferencesExpandInPlaceAsTheBuildDoes) {
    // The art file holds three bytes. Each reference form expands to its own brace text in place,
    // and the rest of the description is left untouched.
    Write((dir / "a.bin").string(), "BM!");
    const std::string text = "object f: TForm\n  A = {@bitmap a.bin}\n  B = {@picture a.bin}\n  C = {@file a.bin}\nend\n";
    EXPECT_EQ(ExpandArtReferences(text, dir.string(), "f.vxform"),
              "object f: TForm\n"
              "  A = {03000000424D21}\n"
              "  B = {07544269746D617003000000424D21}\n"
              "  C = {424D21}\n"
              "end\n");
    try {
        ExpandArtReferences("object f: TForm\n  A = {@bitmap gone.bmp}\nend\n", dir.string(), "f.vxform");
        FAIL() << "a missing art file read";
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_EQ(e.Column(), 7);
    }
}

} // namespace
