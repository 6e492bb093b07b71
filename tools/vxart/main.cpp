// vxart: draws every picture and synthesises every sound that the demo's window descriptions
// store, always the same bytes for the same catalogue.
//
//   vxart <folder> [name...]         write all (or the named) items into <folder>
//   vxart --list                     the names, one a line
//   vxart --catalogue                one Markdown table row per item
//   vxart --contact-sheet <file.png> every picture on one sheet, numbered as in the catalogue
//
// Bad input (an unknown name, a folder that cannot be written) exits with 2 and leaves no
// half-written file behind: each file is written beside its place and renamed into it.
#include "Art.h"
#include "ContactSheet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kBadInput = 2;

std::string Format(const Art& a) {
    if (a.IsSound()) return "PCM mono 16-bit " + std::to_string(a.rate) + " Hz";
    return std::to_string(a.depth) + "-bit";
}

void PrintCatalogue() {
    int n = 0;
    for (const Art& a : Catalogue()) {
        std::string size;
        if (!a.IsSound()) {
            const Picture p = a.draw();
            size = std::to_string(p.Width()) + " x " + std::to_string(p.Height());
        } else {
            size = std::to_string(a.synthesise().size() * 1000 / std::size_t(a.rate)) + " ms";
        }
        std::cout << "| " << ++n << " | `" << a.FileName() << "` | " << a.window << " | `" << a.component << "` | " << size
                  << " | " << Format(a) << " | " << a.about << " |\n";
    }
}

bool WriteFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temp, path, error);
    if (error) fs::remove(temp, error);
    return !error;
}

int WriteArt(const fs::path& folder, const std::vector<std::string>& names) {
    std::vector<const Art*> chosen;
    for (const std::string& name : names) {
        const Art* a = FindArt(name);
        if (!a) {
            std::cerr << "vxart: no picture or sound is named '" << name << "' (vxart --list names them)\n";
            return kBadInput;
        }
        chosen.push_back(a);
    }
    if (names.empty())
        for (const Art& a : Catalogue()) chosen.push_back(&a);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::cerr << "vxart: the output folder '" << folder.string() << "' does not exist\n";
        return kBadInput;
    }
    // Everything is drawn before the first file is written, so a failure leaves the folder as it was.
    std::vector<std::vector<unsigned char>> files;
    for (const Art* a : chosen) files.push_back(Render(*a));
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (!WriteFile(folder / chosen[i]->FileName(), files[i])) {
            std::cerr << "vxart: cannot write '" << (folder / chosen[i]->FileName()).string() << "'\n";
            return kBadInput;
        }
    return 0;
}

int Usage() {
    std::cerr << "usage: vxart <folder> [name...] | --list | --catalogue | --contact-sheet <file.png>\n";
    return kBadInput;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    try {
        if (args[0] == "--list") {
            for (const Art& a : Catalogue()) std::cout << a.name << "\n";
            return 0;
        }
        if (args[0] == "--catalogue") return PrintCatalogue(), 0;
        if (args[0] == "--contact-sheet") {
            if (args.size() != 2) return Usage();
            WriteContactSheet(args[1]);
            return 0;
        }
        if (args[0].starts_with("-")) return Usage();
        return WriteArt(args[0], {args.begin() + 1, args.end()});
    } catch (const std::exception& e) {
        std::cerr << "vxart: " << e.what() << "\n";
        return kBadInput;
    }
}
