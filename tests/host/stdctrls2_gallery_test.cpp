// The gallery of standard controls (tools/gallery.vxform) reads into a working form.
#include "host/Streams.h"
#include "support/forms_testing.h"
#include "host/graphics/Picture.h"
#include "host/grids/StringGrid.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/GroupBox.h"
#include "host/stdctrls2/Image.h"
#include "host/stdctrls2/Label.h"

namespace {

// GalleryText loads the whole gallery file into a memory stream and copies its bytes into a
// string. The path is built from VX_TEST_DATA, so the tools directory must sit two levels above
// that directory.
std::string GalleryText() {
    TMemoryStream file;
    file.LoadFromFile(std::string(VX_TEST_DATA) + "/../../tools/gallery.vxform");
    return std::string(reinterpret_cast<const char*>(file.Memory()), file.Bytes().size());
}

template <class T>
T* Named(TComponent* form, const char* name) {
    // A component that is missing, or that has another type, records a failure naming it and comes
    // back as null, so callers have to check before using it.
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

}  // namespace

TEST_F(FormsTest, TheGalleryReadsAndWorks) {
    auto* form = new TForm(Application);
    form->LoadFromDescriptionText(GalleryText(), "gallery.vxform");
    form->Show();
    // Settling after Show lets the form paint, so the screen pixels read below are real.
    Settle();
    auto* direction = Named<TRadioGroup>(form, "Direction");
    auto* bold = Named<TCheckBox>(form, "Bold");
    auto* mixed = Named<TCheckBox>(form, "Mixed");
    auto* picture = Named<TImage>(form, "Picture");
    auto* table = Named<TStringGrid>(form, "Table");
    auto* name = Named<TLabel>(form, "NameLabel");
    auto* ok = Named<TButton>(form, "OkButton");
    // Stopping here keeps every later check from dereferencing a null control.
    ASSERT_TRUE(direction && bold && mixed && picture && table && name && ok);
    EXPECT_EQ(direction->Items()->Count(), 4);
    EXPECT_EQ(direction->ItemIndex(), 0);
    EXPECT_TRUE(direction->Buttons(0)->Checked());
    EXPECT_TRUE(bold->Checked());
    EXPECT_EQ(mixed->State(), cbGrayed);
    EXPECT_EQ(picture->Picture()->Width(), 32);
    EXPECT_EQ(table->RowCount(), 12);
    EXPECT_TRUE(table->Options().Contains(goEditing));
    EXPECT_EQ(name->FocusControl(), form->FindComponent("NameEdit"));
    EXPECT_TRUE(ok->Default());

    // The transparent picture: its sphere shows, its magenta corners do not.
    const POINT o = picture->ClientOrigin();
    // The picture is 32 wide, as checked above, so 16,16 is its centre. 1,1 lies in a key-coloured
    // corner, where the form face shows through.
    EXPECT_NE(ScreenPixel(o.x + 16, o.y + 16), RGB(192, 192, 192));
    EXPECT_EQ(ScreenPixel(o.x + 1, o.y + 1), RGB(192, 192, 192));

    // The accelerator of a label inside the form reaches its edit.
    InjectKey(VK_MENU, true);
    // Alt goes down, then 'n', then Alt comes up, each step settled so the messages are handled in
    // that order.
    Settle();
    InjectChar('n');
    Settle();
    InjectKey(VK_MENU, false);
    Settle();
    EXPECT_TRUE(static_cast<TWinControl*>(form->FindComponent("NameEdit"))->Focused());
}
