// The clipboard of the program: text that cut, copy and paste move between its controls. It
// lives in the process only; nothing is exchanged with other programs.
#pragma once
#include <string>

class TClipboard {
public:
    bool HasText() const { return FHasText; }
    // Empty when the clipboard holds no text.
    const std::string& AsText() const { return FText; }
    void SetAsText(const std::string& Value) { FText = Value, FHasText = true; }
    void Clear() { FText.clear(), FHasText = false; }

private:
    std::string FText;
    bool FHasText = false;
};

TClipboard& Clipboard();
