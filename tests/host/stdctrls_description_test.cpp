// The standard controls read from a window description: every published property lands where
// it belongs, and a bad range is reported.
#include "host/descriptions/DescriptionWriter.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/MaskEdit.h"
#include "host/stdctrls/Memo.h"
#include "host/stdctrls/ScrollBar.h"
#include "stdctrls_testing.h"

namespace {

// Some values exercise conversions on reading. CharCase upper-cases 'hello'. Sorted reorders b, a.
// The combo's Text 'y' selects item 1. The scroll bar has a negative range, with Max written
// before Min.
const char* const kDescription = R"(object Form1: TForm
  Left = 100
  Top = 80
  Width = 400
  Height = 300
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 100
    Height = 21
    MaxLength = 5
    ReadOnly = True
    CharCase = ecUpperCase
    Text = 'hello'
  end
  object Memo1: TMemo
    Left = 8
    Top = 40
    Width = 120
    Height = 60
    Lines.Strings = (
      'one'
      'two')
    ScrollBars = ssVertical
    WordWrap = False
    WantTabs = True
  end
  object ListBox1: TListBox
    Left = 140
    Top = 8
    Width = 100
    Height = 80
    Style = lbOwnerDrawFixed
    ItemHeight = 20
    MultiSelect = True
    Columns = 2
    Items.Strings = (
      'b'
      'a')
    Sorted = True
  end
  object ComboBox1: TComboBox
    Left = 140
    Top = 100
    Width = 100
    Style = csDropDownList
    DropDownCount = 3
    Items.Strings = (
      'x'
      'y')
    Text = 'y'
  end
  object MaskEdit1: TMaskEdit
    Left = 8
    Top = 110
    Width = 100
    Height = 21
    EditMask = '00/00;1;_'
    Text = '12/34'
  end
  object ScrollBar1: TScrollBar
    Left = 260
    Top = 8
    Width = 16
    Height = 100
    Kind = sbVertical
    Max = -100
    Min = -200
    PageSize = 10
    Position = -150
  end
end
)";

// The fixture supplies form and Settle unchanged.
class Descriptions : public StdCtrlsTest {};

template <class T>
T* Find(TComponent* root, const char* name) {
    // A missing component or one of another type records a failure with its name and comes back as
    // null.
    auto* c = dynamic_cast<T*>(root->FindComponent(name));
    EXPECT_TRUE(c) << name;
    return c;
}

} // namespace

TEST_F(Descriptions, EveryControlTakesItsPublishedProperties) {
    form->LoadFromDescriptionText(kDescription, "controls.vxform");
    Settle();
    auto* edit = Find<TEdit>(form, "Edit1");
    // The stored text comes out upper-cased because CharCase is ecUpperCase.
    EXPECT_EQ(edit->Text(), "HELLO");
    EXPECT_EQ(edit->MaxLength(), 5);
    EXPECT_TRUE(edit->ReadOnly());
    auto* memo = Find<TMemo>(form, "Memo1");
    // Each line from Lines.Strings gets its own CRLF, the last one included.
    EXPECT_EQ(memo->Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(memo->ScrollBars(), ssVertical);
    EXPECT_FALSE(memo->WordWrap());
    EXPECT_TRUE(memo->WantTabs());
    auto* list = Find<TListBox>(form, "ListBox1");
    // Sorted = True puts 'a' before 'b', although 'b' is stored first.
    EXPECT_EQ(list->Items()->Text(), "a\r\nb\r\n");
    EXPECT_EQ(list->ItemHeight(), 20);
    EXPECT_EQ(list->Columns(), 2);
    EXPECT_TRUE(list->MultiSelect());
    auto* combo = Find<TComboBox>(form, "ComboBox1");
    // Text 'y' matches the second of the items x, y.
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->DropDownCount(), 3);
    auto* mask = Find<TMaskEdit>(form, "MaskEdit1");
    // The mask '00/00;1;_' keeps its literal slash in EditText.
    EXPECT_EQ(mask->EditText(), "12/34");
    auto* bar = Find<TScrollBar>(form, "ScrollBar1");
    // Min -200 holds even though Max -100 is listed first in the description.
    EXPECT_EQ(bar->Min(), -200);
    EXPECT_EQ(bar->Position(), -150);
    EXPECT_EQ(bar->Height(), 100);  // read as stored, not turned
    // Written back, the controls keep their values; a combo box's edit is its own business.
    const std::string written = WriteDescription(form);
    // Each fragment must appear in the written text, checked one by one so a failure names it.
    for (const char* expected : {"Text = 'HELLO'", "ScrollBars = ssVertical", "Style = lbOwnerDrawFixed",
                                 "EditMask = '00/00;1;_'", "Kind = sbVertical", "Min = -200", "DropDownCount = 3"})
        EXPECT_NE(written.find(expected), std::string::npos) << expected;
    // The written form must not contain Caption, TComboEdit or TCustomEdit anywhere.
    EXPECT_EQ(written.find("Caption"), std::string::npos);
    EXPECT_EQ(written.find("TComboEdit"), std::string::npos);
    EXPECT_EQ(written.find("TCustomEdit"), std::string::npos);
}

TEST_F(Descriptions, AScrollBarRangeThatCannotBeIsAnError) {
    const std::string bad = R"(object Form1: TForm
  object ScrollBar1: TScrollBar
    Min = 10
    Max = 5
  end
end
)";
    // If the load does not throw, ADD_FAILURE reports it. The catch then checks that the message
    // names the scroll bar range, as Min 10 is above Max 5.
    try {
        form->LoadFromDescriptionText(bad, "bad.vxform");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("Scroll bar property out of range"), std::string::npos) << e.Message();
    }
}
