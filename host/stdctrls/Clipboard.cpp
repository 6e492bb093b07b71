#include "host/stdctrls/Clipboard.h"

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
