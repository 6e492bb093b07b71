#include "Previewer.h"

#include "ArtReferences.h"

#include "host/ClassInfo.h"
#include "host/Exceptions.h"
#include "host/controls/Panel.h"
#include "host/controls/Timer.h"
#include "host/descriptions/DescriptionParser.h"
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "host/graphics/Font.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr int BannerHeight = 24;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EReadError(path + ": cannot read the file (" + std::strerror(errno) + ")");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw EReadError(path + ": cannot read the file");
    return text.str();
}

// A preview has no program code behind the description: a handler that the window's class does
// not have is set to nothing rather than refusing the description. Collects the value positions
// and names of such handlers.
void FindUnknownHandlers(const TDescObject& object, const TClassInfo& cls, const TClassInfo& root,
                         std::vector<TSourcePos>& where, std::set<std::string>& names) {
    for (const TDescProperty& p : object.properties) {
        const TPropInfo* prop = p.name.find('.') == std::string::npos ? cls.FindProp(p.name) : nullptr;
        if (!prop || prop->kind != TTypeKind::Method || p.value.kind != TDescValue::Kind::Ident) continue;
        if (SameText(p.value.text, "nil") || root.FindMethod(p.value.text)) continue;
        names.insert(p.value.text);
        where.push_back(p.value.pos);
    }
    for (const TDescObject& child : object.children) {
        const TClassInfo* childClass = root.FindFieldClass(child.className);
        if (!childClass) childClass = GetClass(child.className);
        if (childClass) FindUnknownHandlers(child, *childClass, root, where, names);
    }
}

// The text with the identifier at each position replaced by nil. A handler's name ends its line,
// so every other position in the text stays where the reader will report it.
std::string NilAt(std::string text, const std::vector<TSourcePos>& where) {
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts.push_back(i + 1);
    // From the end, so that earlier offsets stay valid.
    for (auto it = where.rbegin(); it != where.rend(); ++it) {
        const std::size_t at = lineStarts.at(std::size_t(it->line - 1)) + std::size_t(it->column - 1);
        std::size_t end = at;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        text.replace(at, end - at, "nil");
    }
    return text;
}

} // namespace

// Hears when the window is freed (closing may free it) and runs the poll timer.
class Previewer::Lifeline : public TComponent {
public:
    explicit Lifeline(Previewer& owner) : TComponent(nullptr), owner_(owner), timer_(this) {
        timer_.SetInterval(PollMs);
        timer_.SetOnTimer([this](TObject*) { owner_.Poll(); });
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation != opRemove) return;
        if (AComponent == owner_.form_) owner_.form_ = nullptr, owner_.banner_ = nullptr;
        if (AComponent == owner_.banner_) owner_.banner_ = nullptr;
    }

private:
    Previewer& owner_;
    TTimer timer_;
};

Previewer::Previewer(const std::string& path, std::ostream& errors)
    : path_(path), errors_(errors), watch_(path), lifeline_(std::make_unique<Lifeline>(*this)) {}

Previewer::~Previewer() {
    lifeline_.reset();
    delete form_;
}

bool Previewer::Load() {
    // The window on show keeps its name until the new one has read.
    std::string oldName;
    if (form_) oldName = form_->Name(), form_->SetName("");
    try {
        Replace(Read());
        return true;
    } catch (const std::exception& e) {
        if (form_) form_->SetName(oldName);
        ShowError(e.what());
        return false;
    }
}

bool Previewer::Poll() {
    if (!watch_.TakeChange()) return false;
    Load();
    return true;
}

TCustomForm* Previewer::Read() {
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    std::string text = ExpandArtReferences(ReadFile(path_), folder.empty() ? "." : folder, path_);
    const TDescObject tree = ParseDescription(text, path_);
    const TClassInfo* cls = GetClass(tree.className);
    const auto fail = [&](const std::string& what) {
        throw EParserError(path_, tree.classPos.line, tree.classPos.column, what);
    };
    if (!cls) fail("unknown class " + tree.className);
    if (!IsFormClass(*cls) || !cls->create) fail(tree.className + " is not a window class");
    std::vector<TSourcePos> where;
    std::set<std::string> silenced;
    FindUnknownHandlers(tree, *cls, *cls, where, silenced);
    std::sort(where.begin(), where.end(), [](TSourcePos a, TSourcePos b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    if (!where.empty()) text = NilAt(std::move(text), where);
    std::unique_ptr<TObject> made(cls->create(Application));
    auto* form = dynamic_cast<TCustomForm*>(made.get());
    if (!form) fail(tree.className + " did not make a window");
    form->LoadFromDescriptionText(text, path_);
    made.release();
    ReportHandlers(silenced);
    return form;
}

void Previewer::Replace(TCustomForm* fresh) {
    TCustomForm* old = form_;
    if (old) {
        // The new window takes the place where the old one is now, wherever the user moved it.
        fresh->SetPosition(poDesigned);
        fresh->SetBounds(old->Left(), old->Top(), fresh->Width(), fresh->Height());
    }
    form_ = fresh;
    banner_ = nullptr;
    error_.clear();
    fresh->FreeNotification(lifeline_.get());
    fresh->Show();
    delete old;
}

void Previewer::ShowError(const std::string& message) {
    error_ = message;
    errors_ << "vxview: " << message << std::endl;
    if (!form_) {
        // Nothing has read yet: an empty window carries the banner.
        form_ = new TForm(Application);
        form_->SetCaption("vxview: " + path_);
        form_->SetBounds(80, 80, 560, 120);
        form_->FreeNotification(lifeline_.get());
        form_->Show();
    }
    if (!banner_) {
        banner_ = new TPanel(form_);
        banner_->SetParent(form_);
        banner_->SetColor(TColor(0x0000C0));  // a red the eye catches on any window
        banner_->Font()->SetColor(clWhite);
        banner_->SetBevelOuter(bvNone);
        banner_->SetAlignment(taLeftJustify);
        banner_->FreeNotification(lifeline_.get());
    }
    banner_->SetBounds(0, 0, form_->ClientWidth(), BannerHeight);
    banner_->SetCaption(message);
    banner_->BringToFront();
}

void Previewer::ReportHandlers(const std::set<std::string>& names) {
    std::string fresh;
    for (const std::string& name : names)
        if (reportedHandlers_.insert(name).second) fresh += (fresh.empty() ? "" : ", ") + name;
    if (!fresh.empty())
        errors_ << "vxview: handlers without program code in a preview do nothing: " << fresh << std::endl;
}
