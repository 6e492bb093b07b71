// Where each window of vxdemo has its own close control, read from the windows themselves (made
// headless from their descriptions), for launcher.sh, which clicks it on the real desktop. Prints
// one line per window that has one: "name x y", the control's middle in client coordinates.
// A close control is, in this order: a visible control with a click handler captioned "Close" or "Ok" (an accelerator
// "&" aside), a visible control whose name says Close, or the close button of a skinned caption.
#include "demo/StartUp.h"
#include "host/controls/Control.h"
#include "host/forms/Application.h"
#include "host/forms/FormImage.h"
#include "platform/headless/HeadlessBackend.h"
#include "schemes/scheme.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

namespace {

std::string Lower(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Something a click acts on: a label that says "Close" beside the real control is not one.
bool Clickable(const TControl* c) { return bool(c->OnClick()); }

bool Shown(const TControl* c, const TCustomForm* form) {
    for (; c && c != form; c = c->Parent())
        if (!c->Visible()) return false;
    return c == form;
}

std::optional<POINT> Middle(const TControl* c, const TCustomForm* form) {
    const POINT p = c->ClientToScreen({c->Width() / 2, c->Height() / 2}), o = form->ClientToScreen({0, 0});
    return POINT{p.x - o.x, p.y - o.y};
}

std::optional<POINT> CloseControl(TCustomForm* form) {
    auto find = [&](auto matches) -> const TControl* {
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<const TControl*>(form->Components(i));
                c && Shown(c, form) && Clickable(c) && matches(c))
                return c;
        return nullptr;
    };
    if (auto* c = find([](const TControl* c) {
            const std::string caption = Lower(c->Caption());
            return caption == "close" || caption == "ok";
        }))
        return Middle(c, form);
    if (auto* c = find([](const TControl* c) { return Lower(c->Name()).find("close") != std::string::npos; }))
        return Middle(c, form);
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* frame = dynamic_cast<TvxSchemeForm*>(form->Components(i))) {
            FormImage(form);  // the caption buttons are placed when the frame paints
            for (const auto& b : frame->CaptionButtons())
                if (b.Action == TvxSchemeForm::TCaptionAction::Close)
                    return POINT{(b.Rect.left + b.Rect.right) / 2 + frame->Left(),
                                 (b.Rect.top + b.Rect.bottom) / 2 + frame->Top()};
        }
    return std::nullopt;
}

} // namespace

int main() {
    Headless();
    StartDemo();
    for (const std::string& name : DemoFormNames()) {
        auto* form = dynamic_cast<TCustomForm*>(Application->FindComponent(name));
        if (!form || form == Application->MainForm()) continue;
        if (const auto p = CloseControl(form)) std::printf("%s %ld %ld\n", name.c_str(), long(p->x), long(p->y));
    }
    Application->Shutdown();
    return 0;
}
