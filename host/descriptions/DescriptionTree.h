// A window description as a tree: what the parser produces from text, what the reader turns
// into components, what the writer makes of components and what the printer turns into text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TSourcePos {
    int line = 0, column = 0;  // from 1
};

struct TDescValue {
    enum class Kind { Integer, Float, String, Ident, Set, List, Binary };
    Kind kind = Kind::Integer;
    TSourcePos pos;
    std::int64_t integer = 0;
    bool hex = false;              // Integer: written as $hex
    double real = 0;
    std::string text;              // String, Ident (possibly dotted), Binary bytes
    std::vector<TDescValue> items; // Set (identifiers), List

    static TDescValue Integer(std::int64_t v, bool hex = false) {
        TDescValue d;
        d.integer = v;
        d.hex = hex;
        return d;
    }
    static TDescValue Of(Kind kind, std::string text = {}) {
        TDescValue d;
        d.kind = kind;
        d.text = std::move(text);
        return d;
    }
};

struct TDescProperty {
    std::string name;  // dotted path: "Caption.Font.Height"
    TSourcePos pos;
    TDescValue value;
};

struct TDescObject {
    std::string name, className;
    TSourcePos pos, namePos, classPos;
    std::vector<TDescProperty> properties;
    std::vector<TDescObject> children;
};
