// The clipboard that cut, copy and paste use: on the desktop it is shared with other programs;
// on the headless screen it lives in the process.
#pragma once
#include <string>

class TClipboard {
public:
    bool HasText() const;
    // Empty when the clipboard holds no text.
    std::string AsText() const;
    void SetAsText(const std::string& Value);
    void Clear();
};

TClipboard& Clipboard();
