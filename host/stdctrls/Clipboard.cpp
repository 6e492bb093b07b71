/*
 * Forwards clipboard text to the current backend, where no value means no text. Clipboard()
 * returns one shared instance created on first use.
 */
#include "host/stdctrls/Clipboard.h"
#include "platform/Backend.h"

bool TClipboard::HasText() const { return CurrentBackend().ClipboardText().has_value(); }

std::string TClipboard::AsText() const { return CurrentBackend().ClipboardText().value_or(""); }

void TClipboard::SetAsText(const std::string& Value) { CurrentBackend().SetClipboardText(Value); }

void TClipboard::Clear() { CurrentBackend().SetClipboardText(std::nullopt); }

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
