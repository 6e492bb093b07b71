// The window descriptions compiled into the program, by the class of their root (see
// vx_add_descriptions in host/CMakeLists.txt), and descriptions loaded from files for tools.
#pragma once
#include "host/Component.h"
#include <string>
#include <string_view>

struct TDescriptionSource {
    std::string className;  // the root object's class, from the first line
    std::string sourceName;
    std::string_view text;  // static storage
};

// Registers text (which must stay alive) under the class named in its first line.
void RegisterDescription(std::string_view sourceName, std::string_view text);
const TDescriptionSource* FindDescription(std::string_view className);

// Reads the description registered for Root's class, or for its nearest ancestor that has one,
// into Root; false when none is registered.
bool ReadRegisteredDescription(TComponent* Root);

// Creates the component a description file describes (EFOpenError when the file cannot be
// read, EParserError when it is malformed).
TComponent* LoadDescriptionFile(const std::string& path, TComponent* Owner);
