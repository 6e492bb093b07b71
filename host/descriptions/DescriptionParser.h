// Parses the text of a window description:
//
//   object Form1: TForm1
//     Caption = 'Demo'#13#10 +
//       'second line'
//     Font.Style = [fsBold, fsItalic]
//     Items.Strings = ('one' 'two')
//     Glyph.Data = {0A0B0C0D}
//     object Button1: TButton
//       OnClick = Button1Click
//     end
//   end
//
// Errors are EParserError naming the source, the line and column and what was expected.
#pragma once
#include "host/descriptions/DescriptionTree.h"
#include <string>
#include <string_view>

TDescObject ParseDescription(std::string_view text, const std::string& sourceName);

// Reads only the first line's "object Name: TClass"; false when the text does not start so.
bool ParseDescriptionHeader(std::string_view text, std::string& name, std::string& className);
