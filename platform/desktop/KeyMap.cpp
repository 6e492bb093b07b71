/*
 * Translates SDL keyboard input for the window system. VirtualKey maps keycodes to virtual keys,
 * and ControlChar gives the character that keys without a text event type. Latin1 and Utf8 convert
 * text between UTF-8 and single bytes, and byte 0x80 stands for the euro sign in both directions.
 */
#include "KeyMap.h"
#include "../User.h"

int VirtualKey(SDL_Keycode k) {
    // Letters become upper-case 'A' to 'Z', digits '0' to '9', and F1 to F12 follow VK_F1 in
    // order, by offset within each SDL range.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    default: return 0;
    }
}

int ControlChar(SDL_Keycode k, Uint16 mod) {
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return '\r';
    case SDLK_BACKSPACE: return '\b';
    case SDLK_TAB: return '\t';
    case SDLK_ESCAPE: return 27;
    default: break;
    }
    // Ctrl plus a letter gives 1 to 26: Ctrl+C is 1 + 2 = 3.
    if ((mod & KMOD_CTRL) && k >= SDLK_a && k <= SDLK_z) return 1 + (k - SDLK_a);
    return 0;
}

std::string Latin1(const char* s) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        unsigned cp;
        int extra;
        // The lead byte sets how many continuation bytes follow. Any other lead, a stray
        // continuation byte included, is treated as a four-byte lead.
        if (*p < 0x80) cp = *p, extra = 0;
        else if ((*p & 0xE0) == 0xC0) cp = *p & 0x1F, extra = 1;
        else if ((*p & 0xF0) == 0xE0) cp = *p & 0x0F, extra = 2;
        else cp = *p & 0x07, extra = 3;
        ++p;
        // Stops at the first byte that is not a continuation, so a cut-short sequence never
        // swallows the next character or the terminating 0.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
        if (cp == 0x20AC) cp = 0x80; // the euro sign has its own byte
        // "é" (C3 A9) gives 0xE9 and is kept; code points above 0xFF become '?'.
        out.push_back(cp < 0x100 ? char(cp) : '?');
    }
    return out;
}

std::string Utf8(const std::string& latin1) {
    std::string out;
    for (unsigned char c : latin1) {
        // Byte 0x80 maps back to U+20AC, which takes three bytes (E2 82 AC); other bytes from 0x81
        // up take two.
        const unsigned cp = c == 0x80 ? 0x20AC : c;
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}
