// Art references in description files ({@bitmap path}, {@picture path}, {@file path}), which the
// build expands for the descriptions it compiles, expanded the same way for a file shown live.
// Each reference becomes hexadecimal digits in braces in its place, on the same line, so every
// line keeps its number for the reader's errors.
#pragma once
#include <string>

// `folder` is where relative paths start. A file that cannot be read is an EParserError at
// the reference.
std::string ExpandArtReferences(const std::string& text, const std::string& folder, const std::string& sourceName);
