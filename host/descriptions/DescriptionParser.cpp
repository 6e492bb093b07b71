/*
 * Turns description text into a TDescObject tree using a recursive-descent parser over a
 * string_view. The parser tracks the line and column of each step so that every error points at
 * its place. Root reads one object and then allows only whitespace. Header reads just the opening
 * "object Name: Class" words. Object reads properties and nested objects until 'end'. Property
 * reads a dotted name, '=' and a Value, and Value picks String, Number, identifier, Set, List or
 * Binary from the first character. Every failure throws EParserError through Fail, and
 * ParseDescriptionHeader turns those into false.
 */
#include "host/descriptions/DescriptionParser.h"
#include "host/Exceptions.h"
#include "host/TypeInfo.h"
#include "platform/text/Cp1252.h"
#include <charconv>
#include <cmath>

namespace {

// Object depth grows by one for each nested object. Value depth grows by one for a property's
// value and again for each list level, so every path of recursion meets a check against this
// bound.
constexpr int kMaxDepth = 100;  // objects and lists nested deeper than this are refused

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Identifiers are ASCII only: bytes of 128 and above never start or continue one.
bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
// Returns -1 for a non-hex character, which is what ends each digit loop that calls it.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Inner quotes are not doubled, since the result only goes into error messages.
std::string Quoted(std::string_view s) {
    std::string q(1, '\'');
    q.append(s);
    q += '\'';
    return q;
}

// Strings are 8-bit Windows-1252, as the text calls take them: #0..#255 are those bytes, a
// larger code is the Unicode character, which must have a Windows-1252 byte.
bool CodeToByte(std::uint32_t code, char& byte) {
    // Codes 0..255 are taken as the bytes themselves, so #128..#159 give the raw Windows-1252
    // bytes and not Unicode control characters.
    if (code <= 0xFF) {
        byte = char(code);
        return true;
    }
    // Only 0x80..0x9F needs a search, because Windows-1252 bytes 0xA0..0xFF equal their Unicode
    // code points, which the test above already accepts; a larger code found at byte b yields b.
    for (unsigned b = 0x80; b < 0xA0; ++b)
        if (Cp1252ToUnicode(static_cast<unsigned char>(b)) == code) {
            byte = char(b);
            return true;
        }
    return false;
}

// i_ is the read index, lineStart_ the index where the current line begins, and line_ is 1-based;
// together they give Here() its column.
class Parser {
public:
    // source_ is kept by reference, so the name passed in must outlive the parser; both entry
    // points below keep it alive for the whole call.
    Parser(std::string_view text, const std::string& source) : t_(text), source_(source) {
        // lineStart_ moves past the mark as well, so columns on the first line count from the
        // first character after it.
        if (t_.substr(0, 3) == "\xEF\xBB\xBF") i_ = lineStart_ = 3;  // a UTF-8 byte order mark
    }

    TDescObject Root() {
        SkipSpace();
        TDescObject root = Object(0);
        SkipSpace();
        if (!AtEnd()) Fail(Here(), "expected the end of the description after the root object's 'end' but found " + Describe());
        return root;
    }

    // Reports a malformed header by returning false instead of failing, and looks no further than
    // the class name.
    bool Header(std::string& name, std::string& className) {
        SkipSpace();
        if (!PeekKeyword("object")) return false;
        // Consumes the 'object' keyword that PeekKeyword only tested for.
        Ident();
        SkipSpace();
        if (!IsIdentStart(Peek())) return false;
        name = Ident();
        SkipSpace();
        // A single word is the class name, as in Object: "object TForm1" gives className TForm1
        // and an empty name.
        if (Peek() != ':') {
            className = name;
            name.clear();
            return true;
        }
        Advance();
        SkipSpace();
        if (!IsIdentStart(Peek())) return false;
        className = Ident();
        return true;
    }

private:
    // ---- characters ----
    bool AtEnd() const { return i_ >= t_.size(); }
    // Returns '\0' past the end, so lookahead never reads outside the text; code that must tell
    // the end from a NUL byte uses AtEnd.
    char Peek(std::size_t k = 0) const { return i_ + k < t_.size() ? t_[i_ + k] : '\0'; }
    void Advance() {
        // Must not be called at the end. Only '\n' starts a new line, so a lone '\r' leaves line
        // and column counting on the same line.
        if (t_[i_] == '\n') {
            ++line_;
            lineStart_ = i_ + 1;
        }
        ++i_;
    }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(t_[i_])) Advance();
    }
    // Columns are 1-based: i_ four past lineStart_ gives column 5.
    TSourcePos Here() const { return {line_, int(i_ - lineStart_) + 1}; }

    [[noreturn]] void Fail(TSourcePos p, const std::string& what) const {
        throw EParserError(source_, p.line, p.column, what);
    }

    // What stands at the current position, for messages.
    std::string Describe() const {
        if (AtEnd()) return "the end of the text";
        const char c = Peek();
        if (IsIdentStart(c)) {
            std::size_t j = i_;
            while (j < t_.size() && IsIdentChar(t_[j]) && j - i_ < 40) ++j;
            return Quoted(t_.substr(i_, j - i_));
        }
        if (IsDigit(c)) return "a number";
        if (c == '\'') return "a string";
        // Printable ASCII is quoted; anything else is shown by code, so a tab gives "character
        // #9".
        if (static_cast<unsigned char>(c) > 32 && static_cast<unsigned char>(c) < 127) return Quoted({&c, 1});
        std::string code = "character #";
        code += std::to_string(static_cast<unsigned char>(c));
        return code;
    }

    bool PeekKeyword(std::string_view kw) const {
        // Does not advance. The match must end at a word boundary, so "objects" or "endX" is not
        // the keyword. i_ never exceeds the size, so the subtraction cannot wrap.
        if (t_.size() - i_ < kw.size() || !SameText(t_.substr(i_, kw.size()), kw)) return false;
        return !IsIdentChar(Peek(kw.size()));
    }

    // Returns an empty string when not at an identifier character; every caller checks
    // IsIdentStart first.
    std::string Ident() {
        const std::size_t start = i_;
        while (!AtEnd() && IsIdentChar(t_[i_])) Advance();
        return std::string(t_.substr(start, i_ - start));
    }

    std::string DottedIdent() {
        std::string s = Ident();
        // No space is allowed around the dots: "Font .Style" stops at "Font", and the '=' check in
        // Property then fails.
        while (Peek() == '.') {
            Advance();
            if (!IsIdentStart(Peek())) Fail(Here(), "expected an identifier after '.' but found " + Describe());
            s += '.';
            s += Ident();
        }
        return s;
    }

    // ---- objects and properties ----
    TDescObject Object(int depth) {
        if (depth > kMaxDepth) Fail(Here(), "objects are nested too deeply");
        TDescObject o;
        o.pos = Here();
        if (!PeekKeyword("object")) {
            // The loop below sends inherited and inline here as child objects, only so they get
            // this clearer message.
            if (PeekKeyword("inherited") || PeekKeyword("inline"))
                Fail(Here(), "inherited and inline objects are not supported; expected 'object'");
            Fail(Here(), "expected 'object' but found " + Describe());
        }
        Ident();
        SkipSpace();
        if (!IsIdentStart(Peek())) Fail(Here(), "expected a component name or class name but found " + Describe());
        // The first word's position is taken before reading it, because it becomes namePos or,
        // without a colon, both namePos and classPos.
        const TSourcePos first = Here();
        std::string word = Ident();
        SkipSpace();
        if (Peek() == ':') {
            Advance();
            SkipSpace();
            o.name = std::move(word);
            o.namePos = first;
            if (!IsIdentStart(Peek())) Fail(Here(), "expected a class name but found " + Describe());
            o.classPos = Here();
            o.className = Ident();
        } else {
            o.className = std::move(word);
            o.namePos = o.classPos = first;
        }
        for (;;) {
            SkipSpace();
            // The message names the unclosed object and the line it began on, since the end of
            // text may be far from it.
            if (AtEnd())
                Fail(Here(), "expected 'end' of object " + (o.name.empty() ? o.className : o.name) + " (line " +
                                 std::to_string(o.pos.line) + ") but found the end of the text");
            if (PeekKeyword("end")) {
                Ident();
                return o;
            }
            // Keywords are tested before properties, so a property named exactly object, end,
            // inherited or inline cannot be written here.
            if (PeekKeyword("object") || PeekKeyword("inherited") || PeekKeyword("inline")) {
                o.children.push_back(Object(depth + 1));
            } else if (IsIdentStart(Peek())) {
                o.properties.push_back(Property(depth));
            } else {
                Fail(Here(), "expected a property, 'object' or 'end' but found " + Describe());
            }
        }
    }

    TDescProperty Property(int depth) {
        TDescProperty p;
        p.pos = Here();
        p.name = DottedIdent();
        SkipSpace();
        if (Peek() != '=') Fail(Here(), "expected '=' after " + p.name + " but found " + Describe());
        Advance();
        // The value is one level deeper than the object holding the property.
        p.value = Value(depth + 1);
        return p;
    }

    // ---- values ----
    TDescValue Value(int depth) {
        if (depth > kMaxDepth) Fail(Here(), "values are nested too deeply");
        SkipSpace();
        const TSourcePos p = Here();
        const char c = Peek();
        TDescValue v;
        // c is '\0' at the end, so this check must come before the dispatch to give the clearer
        // message.
        if (AtEnd()) Fail(p, "expected a value but found the end of the text");
        // '#' starts a string too, so #13#10 alone is a string value.
        if (c == '\'' || c == '#') v = String();
        else if (c == '-' || c == '+' || c == '$' || IsDigit(c)) v = Number();
        else if (IsIdentStart(c)) v = TDescValue::Of(TDescValue::Kind::Ident, DottedIdent());
        else if (c == '[') v = Set();
        else if (c == '(') v = List(depth);
        else if (c == '{') v = Binary();
        else Fail(p, "expected a value but found " + Describe());
        // Overwrites any position the sub-parsers set, so every value points at its first
        // character after leading space.
        v.pos = p;
        return v;
    }

    TDescValue Number() {
        const TSourcePos p = Here();
        bool negative = false;
        // Only one sign is taken: "--1" and "- 1" fail at the digit check below.
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            Advance();
        }
        TDescValue v;
        if (Peek() == '$') {
            Advance();
            if (HexValue(Peek()) < 0) Fail(Here(), "expected a hexadecimal digit but found " + Describe());
            std::uint64_t value = 0;
            while (HexValue(Peek()) >= 0) {
                // Fails before the multiply when the top four bits are in use, so value * 16
                // cannot overflow; a 17th significant hex digit fails here.
                if (value >> 60) Fail(p, "number out of range");
                value = value * 16 + std::uint64_t(HexValue(Peek()));
                Advance();
            }
            // $FFFFFFFF fits, but anything above INT64_MAX, such as $FFFFFFFFFFFFFFFF, fails.
            if (value > std::uint64_t(INT64_MAX)) Fail(p, "number out of range");
            // Passes true only on this '$' path; the sign is applied after the magnitude.
            v = TDescValue::Integer(negative ? -std::int64_t(value) : std::int64_t(value), true);
        } else {
            if (!IsDigit(Peek())) Fail(Here(), "expected a digit but found " + Describe());
            const std::size_t start = i_;
            bool real = false;
            while (IsDigit(Peek())) Advance();
            // A '.' counts only with a digit after it, so "1." leaves the '.' unread and the check
            // at the end fails.
            if (Peek() == '.' && IsDigit(Peek(1))) {
                real = true;
                Advance();
                while (IsDigit(Peek())) Advance();
            }
            // An exponent needs digits, with an optional sign, so "1e" leaves the 'e' for the
            // final check to reject.
            if ((Peek() == 'e' || Peek() == 'E') &&
                (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
                real = true;
                Advance();
                if (Peek() == '+' || Peek() == '-') Advance();
                while (IsDigit(Peek())) Advance();
            }
            // The parsed range holds only the digits; the sign read earlier is applied to the
            // result.
            const char* first = t_.data() + start;
            const char* last = t_.data() + i_;
            if (real) {
                double d = 0;
                auto [end, ec] = std::from_chars(first, last, d);
                // from_chars reports an error for a magnitude such as 1e400, and isfinite guards
                // any infinite result as well.
                if (ec != std::errc() || end != last || !std::isfinite(d)) Fail(p, "number out of range");
                v.kind = TDescValue::Kind::Float;
                v.real = negative ? -d : d;
            } else {
                std::uint64_t value = 0;
                auto [end, ec] = std::from_chars(first, last, value);
                // The magnitude may reach INT64_MAX + 1 only when negative, so
                // -9223372036854775808 is accepted and 9223372036854775808 is not.
                if (ec != std::errc() || end != last || value > std::uint64_t(INT64_MAX) + (negative ? 1 : 0))
                    Fail(p, "number out of range");
                // Negating in unsigned arithmetic avoids signed overflow: a magnitude of 2^63
                // wraps to INT64_MIN.
                v = TDescValue::Integer(negative ? std::int64_t(0 - value) : std::int64_t(value));
            }
        }
        // Rejects numbers glued to letters or dots, such as "12abc" or "1.2.3".
        if (IsIdentChar(Peek()) || Peek() == '.') Fail(Here(), "unexpected " + Describe() + " after a number");
        return v;
    }

    // Quoted pieces and #character codes side by side, joined across lines by '+'.
    TDescValue String() {
        TDescValue v = TDescValue::Of(TDescValue::Kind::String);
        for (;;) {
            // Reads pieces that touch with no space, as in 'a'#13'b'; only '+' may join pieces
            // across whitespace or lines.
            StringPieces(v.text);
            SkipSpace();
            if (Peek() != '+') return v;
            Advance();
            SkipSpace();
            // Only another string may follow '+', so "'a' + 1" fails here.
            if (Peek() != '\'' && Peek() != '#') Fail(Here(), "expected a string after '+' but found " + Describe());
        }
    }

    void StringPieces(std::string& out) {
        while (Peek() == '\'' || Peek() == '#') {
            const TSourcePos start = Here();
            if (Peek() == '\'') {
                Advance();
                for (;;) {
                    // A quoted piece cannot run past its line.
                    if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(start, "unterminated string");
                    // A doubled quote stands for one quote: 'it''s' gives it's. A single quote
                    // ends the piece.
                    if (Peek() == '\'') {
                        Advance();
                        if (Peek() != '\'') break;
                    }
                    // Bytes inside quotes are copied as they stand, with no code-page conversion.
                    out += Peek();
                    Advance();
                }
            } else {
                Advance();
                std::uint32_t code = 0;
                // "#$41" gives the code in hex; a plain '#' takes decimal digits.
                const bool hex = Peek() == '$';
                if (hex) Advance();
                const int base = hex ? 16 : 10;
                auto digit = [&] { return hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1); };
                if (digit() < 0) Fail(Here(), "expected a character code after '#' but found " + Describe());
                while (digit() >= 0) {
                    code = code * std::uint32_t(base) + std::uint32_t(digit());
                    // Checked after each digit, so the uint32 never overflows: the largest value
                    // carried in is 0x10FFFF, and times 16 plus 15 still fits.
                    if (code > 0x10FFFF) Fail(start, "character code out of range");
                    Advance();
                }
                char byte = 0;
                // Codes from 0x100 up with no Windows-1252 byte fail at the '#'.
                if (!CodeToByte(code, byte)) Fail(start, "character #" + std::to_string(code) + " has no Windows-1252 code");
                out += byte;
            }
        }
    }

    TDescValue Set() {
        TDescValue v = TDescValue::Of(TDescValue::Kind::Set);
        Advance();  // [
        SkipSpace();
        if (Peek() == ']') {
            Advance();
            return v;
        }
        for (;;) {
            SkipSpace();
            // Elements are bare identifiers only, with no dots or numbers; a trailing comma as in
            // "[a,]" fails here.
            if (!IsIdentStart(Peek())) Fail(Here(), "expected a set element but found " + Describe());
            TDescValue item;
            item.pos = Here();
            item.kind = TDescValue::Kind::Ident;
            item.text = Ident();
            v.items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ',') {
                Advance();
                continue;
            }
            if (Peek() == ']') {
                Advance();
                return v;
            }
            Fail(Here(), "expected ',' or ']' but found " + Describe());
        }
    }

    // Items are separated by whitespace only, not commas, as in ('one' 'two'), and any value kind
    // may be nested.
    TDescValue List(int depth) {
        const TSourcePos open = Here();
        TDescValue v = TDescValue::Of(TDescValue::Kind::List);
        Advance();  // (
        for (;;) {
            SkipSpace();
            if (Peek() == ')') {
                Advance();
                return v;
            }
            if (AtEnd())
                Fail(Here(), "expected ')' to close the list of line " + std::to_string(open.line) +
                                 " but found the end of the text");
            v.items.push_back(Value(depth + 1));
        }
    }

    TDescValue Binary() {
        const TSourcePos open = Here();
        TDescValue v = TDescValue::Of(TDescValue::Kind::Binary);
        Advance();  // {
        int high = -1;
        // The column of the first digit on a line is where an odd-digit line is blamed.
        TSourcePos lineDigits;  // the first digit on the current line: where a short line is reported
        bool digitsOnLine = false;
        // Fails if a high nibble is still waiting for its partner.
        auto wholeBytes = [&] {
            if (high >= 0) Fail(lineDigits, "bad hex: odd number of digits on this line of the binary value");
        };
        for (;;) {
            // Reported at the opening brace, since the missing '}' has no place of its own.
            if (AtEnd()) Fail(open, "missing '}' at the end of the binary value");
            const char c = Peek();
            if (c == '}') {
                wholeBytes();
                Advance();
                return v;
            }
            if (IsSpace(c)) {
                // A byte may not be split across a line break, so "0A0" then "B" on the next line
                // fails even though the total is even. Spaces within a line do not split a byte.
                if (c == '\n') {
                    wholeBytes();
                    digitsOnLine = false;
                }
                Advance();
                continue;
            }
            const int d = HexValue(c);
            if (d < 0) Fail(Here(), "bad hex: expected a hexadecimal digit but found " + Describe());
            if (!digitsOnLine) {
                lineDigits = Here();
                digitsOnLine = true;
            }
            if (high < 0) {
                high = d;
            } else {
                // Each completed pair becomes one byte of v.text: "0A" gives 0x0A.
                v.text += char(high * 16 + d);
                high = -1;
            }
            Advance();
        }
    }

    std::string_view t_;
    const std::string& source_;
    std::size_t i_ = 0, lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

TDescObject ParseDescription(std::string_view text, const std::string& sourceName) {
    // The temporary Parser lives until Root returns, which keeps sourceName and text valid
    // throughout.
    return Parser(text, sourceName).Root();
}

bool ParseDescriptionHeader(std::string_view text, std::string& name, std::string& className) {
    // An empty source name is enough, because no error raised with it leaves this function.
    const std::string source;
    try {
        return Parser(text, source).Header(name, className);
    } catch (const EParserError&) {
        return false;
    }
}
