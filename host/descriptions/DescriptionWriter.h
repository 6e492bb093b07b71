// Describes components as a window description: for each object its published properties that
// differ from their stored defaults, in declaration order (sub-objects as dotted properties),
// then the values it defines in DefineProperties, then the components nested in it.
#pragma once
#include "host/Component.h"
#include "host/descriptions/DescriptionTree.h"

TDescObject DescribeComponent(TComponent* Root);
std::string WriteDescription(TComponent* Root);
