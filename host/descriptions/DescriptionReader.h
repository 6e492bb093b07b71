// Builds components from a window description: creates the nested objects by class name,
// sets their published and defined properties, binds events to the root's handler methods,
// resolves references once the whole tree is read and then calls Loaded on everything read.
// On an error nothing read so far is left behind: the components created are freed.
#pragma once
#include "host/Component.h"
#include "host/descriptions/DescriptionTree.h"
#include <string_view>

// Reads into Root, an instance of the description's root class (or of one derived from it).
void ReadDescription(const TDescObject& description, const std::string& sourceName, TComponent* Root);
void ReadDescriptionText(std::string_view text, const std::string& sourceName, TComponent* Root);
// Creates the description's root class with Owner and reads it; nothing remains on an error.
TComponent* CreateFromDescription(std::string_view text, const std::string& sourceName, TComponent* Owner);
