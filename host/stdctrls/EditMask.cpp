/*
 * Parses an edit mask into input and literal slots, and uses them to fit, type into, clear and
 * check text. An edit text holds one character per slot, and its input slots show the blank
 * character until they are filled. Type, Clear and EditTextOf produce edit text, TextOf turns it
 * back into stored text, and FirstInvalid checks it.
 */
#include "host/stdctrls/EditMask.h"

#include <cstring>

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Letters of Windows-1252: ASCII and the accented Latin-1 range (without × and ÷).
bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
char Upper(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<unsigned char>(c - 0x20);
    return char(c);
}
char Lower(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<unsigned char>(c + 0x20);
    return char(c);
}

} // namespace

TEditMask::TEditMask(const std::string& Mask) {
    const std::size_t n = Mask.size();
    std::size_t i = 0;
    // 0 keeps the case, 1 makes input uppercase and 2 lowercase; each slot takes the mode that is
    // current when it is parsed, and '><' or '<>' returns to 0.
    int caseMode = 0;
    auto literal = [&](char c) { FSlots.push_back({0, c, 0}); };
    for (; i < n && Mask[i] != ';'; ++i) {
        const char c = Mask[i];
        switch (c) {
        case '\\':
            if (i + 1 < n) literal(Mask[++i]);
            break;
        case '!': FFromRight = true; break;
        case '>':
            if (i + 1 < n && Mask[i + 1] == '<') ++i, caseMode = 0;
            else caseMode = 1;
            break;
        case '<':
            if (i + 1 < n && Mask[i + 1] == '>') ++i, caseMode = 0;
            else caseMode = 2;
            break;
        case '_': literal(' '); break;
        default:
            if (std::strchr("LlAaCc09#", c)) FSlots.push_back({c, 0, caseMode});
            else literal(c);
        }
    }
    if (i >= n) return;
    // The fields after the mask: save-literals, then the blank character.
    const std::string rest = Mask.substr(i + 1);
    // Only '0' turns literals off in TextOf; an empty field leaves the default.
    if (!rest.empty() && rest[0] != ';') FSaveLiterals = rest[0] != '0';
    const std::size_t sep = rest.find(';');
    if (sep != std::string::npos && sep + 1 < rest.size()) FBlank = rest[sep + 1];
}

bool TEditMask::IsRequired(int Pos) const {
    const char k = Slot(Pos).kind;
    return k == 'L' || k == 'A' || k == 'C' || k == '0';
}

std::string TEditMask::BlankText() const {
    std::string s;
    for (const TSlot& slot : FSlots) s += slot.kind ? FBlank : slot.literal;
    return s;
}

char TEditMask::Accept(int Pos, char C) const {
    if (Pos < 0 || Pos >= Length()) return 0;
    const TSlot& slot = Slot(Pos);
    const auto c = static_cast<unsigned char>(C);
    bool ok = false;
    switch (slot.kind) {
    case 'L': case 'l': ok = IsLetter(c); break;
    case 'A': case 'a': ok = IsLetter(c) || IsDigit(c); break;
    case 'C': case 'c': ok = c >= ' '; break;
    case '0': case '9': ok = IsDigit(c); break;
    case '#': ok = IsDigit(c) || c == '+' || c == '-'; break;
    default: break;  // a literal takes no input
    }
    if (!ok) return 0;
    // 0 means rejected, so callers use the result both as a test and as the character to store.
    return slot.caseMode == 1 ? Upper(c) : slot.caseMode == 2 ? Lower(c) : C;
}

int TEditMask::NextInput(int Pos) const {
    for (int i = Pos < 0 ? 0 : Pos; i < Length(); ++i)
        if (!IsLiteral(i)) return i;
    return -1;
}

int TEditMask::PrevInput(int Pos) const {
    for (int i = (Pos > Length() ? Length() : Pos) - 1; i >= 0; --i)
        if (!IsLiteral(i)) return i;
    return -1;
}

int TEditMask::Type(std::string& EditText, int Pos, char C) const {
    // Edit text of the wrong length is refitted first, so that indexing by slot stays in range.
    if (EditText.size() != FSlots.size()) EditText = EditTextOf(EditText);
    auto after = [&](int p) {
        const int next = NextInput(p + 1);
        return next < 0 ? Length() : next;
    };
    // Typing the literal under the caret moves past it. With mask "00/00", a '2' typed at 1 is
    // stored and 3 is returned, which skips the '/'.
    if (Pos >= 0 && Pos < Length() && IsLiteral(Pos) && C == Slot(Pos).literal) return after(Pos);
    const int p = NextInput(Pos);
    const char stored = p < 0 ? 0 : Accept(p, C);
    if (!stored) {
        // The literal the caret has just skipped, typed by the user as well.
        if (Pos > 0 && Pos <= Length() && IsLiteral(Pos - 1) && C == Slot(Pos - 1).literal) return Pos;
        return -1;
    }
    EditText[std::size_t(p)] = stored;
    return after(p);
}

void TEditMask::Clear(std::string& EditText, int Start, int End) const {
    if (EditText.size() != FSlots.size()) EditText = EditTextOf(EditText);
    for (int i = Start < 0 ? 0 : Start; i < End && i < Length(); ++i)
        if (!IsLiteral(i)) EditText[std::size_t(i)] = FBlank;
}

std::string TEditMask::TextOf(const std::string& EditText) const {
    std::string s;
    for (int i = 0; i < Length(); ++i) {
        if (IsLiteral(i)) {
            if (FSaveLiterals) s += Slot(i).literal;
            continue;
        }
        const char c = std::size_t(i) < EditText.size() ? EditText[std::size_t(i)] : FBlank;
        // A blank input slot is stored as a space.
        s += c == FBlank ? ' ' : c;
    }
    return s;
}

std::string TEditMask::EditTextOf(const std::string& Text) const {
    std::string edit = BlankText();
    const int n = Length(), t = int(Text.size());
    const int step = FFromRight ? -1 : 1;
    int k = FFromRight ? t - 1 : 0;
    // A literal slot consumes a text character only when it matches; an input slot always consumes
    // one and stays blank if Accept refuses it. Mask "00/00" with "1234" gives "12/34"; with '!'
    // and the text "5", only the last slot is filled.
    for (int i = FFromRight ? n - 1 : 0; i >= 0 && i < n && k >= 0 && k < t; i += step) {
        const char c = Text[std::size_t(k)];
        if (IsLiteral(i)) {
            if (c == Slot(i).literal) k += step;
            continue;
        }
        if (const char stored = Accept(i, c)) edit[std::size_t(i)] = stored;
        k += step;
    }
    return edit;
}

int TEditMask::FirstInvalid(const std::string& EditText) const {
    for (int i = 0; i < Length(); ++i) {
        if (IsLiteral(i)) continue;
        const char c = std::size_t(i) < EditText.size() ? EditText[std::size_t(i)] : FBlank;
        // A blank fails only in a required slot (L, A, C or 0); any other character must pass
        // Accept for its slot.
        if (c == FBlank ? IsRequired(i) : !Accept(i, c)) return i;
    }
    return -1;
}

std::string FormatMaskText(const std::string& EditMask, const std::string& Value) {
    const TEditMask mask(EditMask);
    // Otherwise blanks become spaces while literals stay, whatever the save-literals field says.
    if (mask.Empty()) return Value;
    std::string s = mask.EditTextOf(Value);
    for (int i = 0; i < mask.Length(); ++i)
        if (!mask.IsLiteral(i) && s[std::size_t(i)] == mask.BlankChar()) s[std::size_t(i)] = ' ';
    return s;
}
