// Translating SDL keys and text into the window system's virtual keys and 8-bit characters.
#pragma once
#include <SDL2/SDL_keyboard.h>

#include <string>

// The virtual-key code of an SDL key, or 0.
int VirtualKey(SDL_Keycode key);
// The control character a key types (Enter, Backspace, Tab, Escape, Ctrl+letter), or 0.
int ControlChar(SDL_Keycode key, Uint16 mod);
// UTF-8 text as Windows-1252 bytes; characters outside it become '?'.
std::string Latin1(const char* utf8);
// Windows-1252 bytes as UTF-8 text: the inverse of Latin1 for the characters it keeps.
std::string Utf8(const std::string& latin1);
