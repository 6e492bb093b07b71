// vxshot: renders windows of vxdemo to PNG files without a display.
//   vxshot FORM OUT.png   FORM is a window of vxdemo by name (frmMain, FrmBtns, ...) or the
//                         path of a window description file of a form class of vxdemo
//   vxshot --all DIR      every window of vxdemo, as DIR/<name>.png
#include "demo/StartUp.h"
#include "host/Streams.h"
#include "host/ClassInfo.h"
#include "host/descriptions/DescriptionParser.h"
#include "host/forms/Application.h"
#include "host/forms/FormImage.h"
#include "platform/codecs/Png.h"
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace {

int Usage() {
    std::fputs("usage: vxshot FORM OUT.png   (FORM: a window of vxdemo such as frmMain, or a description file)\n"
               "       vxshot --all DIR\n",
               stderr);
    return 2;
}

// A window description starts with its root object on the first line that is not blank, so
// this much of a file tells whether it is one before the rest is read.
constexpr std::int64_t kHeadBytes = 4096;

// The file's text, or an error naming it when its head is not a window description: a large
// file of anything else is refused without being read whole.
std::string DescriptionFile(const std::string& path) {
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    const std::int64_t size = file.Size(), head = std::min(size, kHeadBytes);
    std::string text(std::size_t(head), '\0');
    file.ReadBuffer(text.data(), head);
    std::string name, className;
    if (!ParseDescriptionHeader(text, name, className))
        throw EReadError(path + ": not a window description (it must start with \"object Name: TClass\")");
    text.resize(std::size_t(size));
    file.ReadBuffer(text.data() + head, size - head);
    return text;
}

// A form made from a description file, owned by the application.
TCustomForm* FormFromFile(const std::string& path) {
    const std::string text = DescriptionFile(path);
    const TDescObject root = ParseDescription(text, path);
    const TClassInfo* cls = GetClass(root.className);
    auto fail = [&](const std::string& what) {
        throw EParserError(path, root.classPos.line, root.classPos.column, what);
    };
    if (!cls) fail("unknown class " + root.className);
    if (!IsFormClass(*cls) || !cls->create) fail(root.className + " is not a form class");
    std::unique_ptr<TObject> made(cls->create(Application));
    auto* form = dynamic_cast<TCustomForm*>(made.get());
    if (!form) fail(root.className + " did not make a form");
    // A window of the program with the same name gives way to the one from the file.
    if (TComponent* same = Application->FindComponent(root.name); same && same != form) delete same;
    form->LoadFromDescriptionText(text, path);
    made.release();
    return form;
}

TCustomForm* FindForm(const std::string& what) {
    const auto& names = DemoFormNames();
    if (std::find(names.begin(), names.end(), what) != names.end())
        return dynamic_cast<TCustomForm*>(Application->FindComponent(what));
    if (std::filesystem::is_regular_file(what)) return FormFromFile(what);
    throw EInvalidOperation("no window of vxdemo and no description file is called " + what);
}

void Write(TCustomForm* form, const std::string& path) {
    WritePng(FormImage(form), path);
    std::printf("%s\n", path.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string what = argv[1], where = argv[2];
    Headless();
    try {
        StartDemo();
        if (what == "--all") {
            std::filesystem::create_directories(where);
            for (const std::string& name : DemoFormNames())
                Write(dynamic_cast<TCustomForm*>(Application->FindComponent(name)),
                      (std::filesystem::path(where) / (name + ".png")).string());
        } else {
            Write(FindForm(what), where);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxshot: %s\n", e.what());
        Application->Shutdown();
        return 1;
    }
    Application->Shutdown();
    return 0;
}
