/*
 * Wires the box-controls window: its class table names the list, combo and open boxes, the
 * picture, seven check boxes and eight handlers. Each handler reads one check box and pushes its
 * state into one control, so the form keeps no state of its own. The two selection handlers also
 * choose colours to suit the chosen look.
 */
#include "demo/forms/Tfmboxs.h"

#include "controls/BoxCtrls.h"
#include "controls/VXCtrls.h"
#include "host/ClassInfo.h"
#include "host/stdctrls2/Buttons.h"

// The table is a function-local static, built on the first call and reused afterwards; each string
// pairs a name with the member it reaches.
const TClassInfo& Tfmboxs::StaticClass() {
    using T = Tfmboxs;
    static const TClassInfo info = ClassOf<T>("Tfmboxs")
                                       .Fields({
                                           Field("vxListBox1", &T::vxListBox1),
                                           Field("vxComboBox1", &T::vxComboBox1),
                                           Field("vxOpenBox1", &T::vxOpenBox1),
                                           Field("AImage1", &T::AImage1),
                                           Field("CBListTransparentSelect", &T::CBListTransparentSelect),
                                           Field("CBMultiSelect", &T::CBMultiSelect),
                                           Field("CBComboTransparentSelect", &T::CBComboTransparentSelect),
                                           Field("CBBtnTransparent", &T::CBBtnTransparent),
                                           Field("CBTransparent", &T::CBTransparent),
                                           Field("CBStretch", &T::CBStretch),
                                           Field("CBWallStyle", &T::CBWallStyle),
                                       })
                                       .Methods({
                                           Method("ListTransparentSelectClick", &T::ListTransparentSelectClick),
                                           Method("MultiSelectClick", &T::MultiSelectClick),
                                           Method("ComboTransparentSelectClick", &T::ComboTransparentSelectClick),
                                           Method("BtnTransparentClick", &T::BtnTransparentClick),
                                           Method("TransparentClick", &T::TransparentClick),
                                           Method("StretchClick", &T::StretchClick),
                                           Method("WallStyleClick", &T::WallStyleClick),
                                           Method("CloseClick", &T::CloseClick),
                                       });
    return info;
}
VX_REGISTER_CLASS(Tfmboxs);

// A transparent selection is marked by its text colour alone; an opaque one shows the selection
// wallpaper, on which yellow text reads.
void Tfmboxs::ListTransparentSelectClick(TObject*) {
    // The state is read once, so the transparency and the text colour are switched from the same
    // value.
    const bool on = CBListTransparentSelect->Checked();
    vxListBox1->SetTransparentSelect(on);
    vxListBox1->SetSelectTextColor(on ? clMaroon : clYellow);
}

// Multiple selection follows the box on each click.
void Tfmboxs::MultiSelectClick(TObject*) { vxListBox1->SetMultiSelect(CBMultiSelect->Checked()); }

void Tfmboxs::ComboTransparentSelectClick(TObject*) {
    // One box switches four settings together: checked gives white inner and gray outer focus
    // colours with blue text, unchecked gives silver and black with lime text.
    const bool on = CBComboTransparentSelect->Checked();
    vxComboBox1->SetTransparentSelect(on);
    vxComboBox1->SetInnerFocusColor(on ? clWhite : clSilver);
    vxComboBox1->SetOuterFocusColor(on ? clGray : clBlack);
    vxComboBox1->SetSelectTextColor(on ? clBlue : clLime);
}

void Tfmboxs::BtnTransparentClick(TObject*) { vxOpenBox1->SetBtnTransparent(CBBtnTransparent->Checked()); }

// Each of the next three handlers sets one property of the same image from its own box.
void Tfmboxs::TransparentClick(TObject*) { AImage1->SetGlyphTransparent(CBTransparent->Checked()); }

void Tfmboxs::StretchClick(TObject*) { AImage1->SetStretch(CBStretch->Checked()); }

void Tfmboxs::WallStyleClick(TObject*) { AImage1->SetWallStyle(CBWallStyle->Checked()); }

void Tfmboxs::CloseClick(TObject*) { Close(); }
