// Turns a description tree into text, in the layout the parser reads: two spaces of indent per
// level, string lists one string a line, binary values 32 bytes a line.
#pragma once
#include "host/descriptions/DescriptionTree.h"
#include <string>

std::string PrintDescription(const TDescObject& root);
// A string literal: printable runs in quotes, other characters as #nn.
std::string QuoteString(const std::string& s);
