// hello: a window made in code (a label and a button) and one made from a window description,
// which names a class of the pack itself. On the desktop the button opens the second window;
// without a display both windows are made and painted, and their contents printed.
#include "framework/wavctrl.h"
#include "host/forms/Application.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/Label.h"
#include "platform/desktop/SdlBackend.h"

#include <cstdio>

namespace {
constexpr const char* kAboutDescription = R"(object About: TForm
  Caption = 'About hello'
  ClientWidth = 240
  ClientHeight = 80
  Position = poMainFormCenter
  object Info: TLabel
    Left = 16
    Top = 24
    Caption = 'Made from a description'
  end
  object Chime: TvxWavePlayer
  end
end
)";

void Print(TComponent* root) {
    std::printf("%s:", root->Name().empty() ? "(form made in code)" : root->Name().c_str());
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* c = root->Components(i);
        auto* control = dynamic_cast<TControl*>(c);
        std::printf(" %s '%s'", c->ClassName().c_str(), control ? control->Caption().c_str() : c->Name().c_str());
    }
    std::printf("\n");
}
} // namespace

int main() {
    const bool desktop = SelectBackend().desktop;

    auto* hello = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    hello->SetCaption("Hello");
    hello->SetBounds(100, 100, 240, 100);
    auto* label = new TLabel(hello);
    label->SetParent(hello);
    label->SetBounds(16, 16, 200, 20);
    label->SetCaption("Hello, Vexora");
    auto* button = new TButton(hello);
    button->SetParent(hello);
    button->SetBounds(16, 48, 96, 28);
    button->SetCaption("About...");

    auto* about = new TForm(Application);
    about->LoadFromDescriptionText(kAboutDescription, "about");
    button->SetOnClick([about](TObject*) { about->ShowModal(); });

    if (desktop) {
        Application->Run();
    } else {
        hello->Show();
        about->Show();
        Application->ProcessMessages();
        Print(hello);
        Print(about);
    }
    Application->Shutdown();
    return Application->ExitCode();
}
