/*
 * Writes a TDescObject tree back to description text in one string. Printer::Object writes the
 * "object" line, the properties indented two more spaces, the children by recursion, and then
 * "end". Value picks a writer by the value's kind. Integers with the hex flag come out with '$',
 * floats always carry '.' or 'e' so they read back as floats, and strings go through QuoteString.
 * A non-finite float is the only case here that throws.
 */
#include "host/descriptions/DescriptionPrinter.h"
#include "host/Exceptions.h"
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// 32 bytes give 64 hex digits on each line of a binary value.
constexpr int kBytesPerLine = 32;

std::string Integer(const TDescValue& v) {
    if (!v.hex) return std::to_string(v.integer);
    char text[24];
    // A negative colour is printed as its 32-bit pattern, which reads back to the same colour.
    const std::uint64_t bits = v.integer < 0 && v.integer >= INT32_MIN ? std::uint32_t(v.integer) : std::uint64_t(v.integer);
    // Below INT32_MIN a 32-bit pattern would drop bits, so such values are written in decimal even
    // when marked hex.
    if (v.integer < INT32_MIN) return std::to_string(v.integer);
    // Pads to at least eight digits: 255 gives "$000000FF". Larger values widen to at most 16
    // digits, which the 24-byte buffer holds.
    std::snprintf(text, sizeof text, "$%08llX", static_cast<unsigned long long>(bits));
    return text;
}

std::string Float(double d) {
    if (!std::isfinite(d)) throw EWriteError("A number that is not finite cannot be stored");
    char text[40];
    // to_chars gives the shortest form that reads back to the same double, such as "3" for 3.0 and
    // "1e+20" for 1e20.
    auto [end, ec] = std::to_chars(text, text + sizeof text, d);
    std::string s(text, end);
    // Appends ".0" when the text has neither '.' nor 'e', so "3" becomes "3.0" and parses as a
    // Float and not an Integer.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

class Printer {
public:
    // Moves the text out, leaving the Printer's buffer empty.
    std::string Take() { return std::move(out_); }

    void Object(const TDescObject& o, int indent) {
        Indent(indent);
        out_ += "object ";
        // An unnamed object prints as "object TClass", which the parser reads back with an empty
        // name.
        if (!o.name.empty()) out_ += o.name + ": ";
        out_ += o.className + "\n";
        // Properties always come before children, whatever order the parsed text had.
        for (const TDescProperty& p : o.properties) {
            Indent(indent + 2);
            out_ += p.name + " = ";
            Value(p.value, indent + 2);
            out_ += "\n";
        }
        for (const TDescObject& child : o.children) Object(child, indent + 2);
        Indent(indent);
        out_ += "end\n";
    }

private:
    void Indent(int n) { out_.append(std::size_t(n), ' '); }

    void Value(const TDescValue& v, int indent) {
        switch (v.kind) {
        case TDescValue::Kind::Integer: out_ += Integer(v); break;
        case TDescValue::Kind::Float: out_ += Float(v.real); break;
        case TDescValue::Kind::String: out_ += QuoteString(v.text); break;
        case TDescValue::Kind::Ident: out_ += v.text; break;
        case TDescValue::Kind::Set:
            out_ += "[";
            for (std::size_t i = 0; i < v.items.size(); ++i) {
                if (i) out_ += ", ";
                out_ += v.items[i].text;
            }
            out_ += "]";
            break;
        // Each item goes on its own line, two spaces deeper; ')' follows the last item directly,
        // and an empty list prints "()".
        case TDescValue::Kind::List:
            out_ += "(";
            for (const TDescValue& item : v.items) {
                out_ += "\n";
                Indent(indent + 2);
                Value(item, indent + 2);
            }
            out_ += ")";
            break;
        case TDescValue::Kind::Binary: Binary(v.text, indent); break;
        }
    }

    // A line break and indent come before every 32nd byte, so lines break only between whole
    // bytes, as the parser requires. An empty value prints "{}".
    void Binary(const std::string& bytes, int indent) {
        static const char kHex[] = "0123456789ABCDEF";
        out_ += "{";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i % kBytesPerLine == 0) {
                out_ += "\n";
                Indent(indent + 2);
            }
            const auto b = static_cast<unsigned char>(bytes[i]);
            out_ += kHex[b >> 4];
            out_ += kHex[b & 15];
        }
        out_ += "}";
    }

    std::string out_;
};

}  // namespace

std::string QuoteString(const std::string& s) {
    // Empty input gives '' because the loop below would write nothing.
    if (s.empty()) return "''";
    std::string out;
    bool quoted = false;
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        // Control characters and 127 leave the quotes as #n: "a'b" then CR LF gives 'a''b'#13#10.
        // Bytes of 128 and above stay inside quotes as raw bytes.
        if (b < 32 || b == 127) {
            if (quoted) out += '\'';
            quoted = false;
            out += '#';
            out += std::to_string(b);
        } else {
            if (!quoted) out += '\'';
            quoted = true;
            out += c;
            if (c == '\'') out += '\'';
        }
    }
    if (quoted) out += '\'';
    return out;
}

std::string PrintDescription(const TDescObject& root) {
    Printer p;
    p.Object(root, 0);
    return p.Take();
}
