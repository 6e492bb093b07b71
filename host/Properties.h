// Published properties by name. A name may be a dotted path through owned sub-objects
// ("Font.Height"). Values are TValue in the forms CoerceValue accepts: enumeration and set
// elements by name or number, colours by name or number, objects as TObject*.
#pragma once
#include "host/ClassInfo.h"

// EPropertyError when the object publishes no such property.
const TPropInfo& GetPropInfo(const TObject& obj, std::string_view name);
TValue GetPropValue(const TObject& obj, std::string_view name);
// EPropertyError for unknown or read-only properties, EPropertyConvertError for bad values.
void SetPropValue(TObject& obj, std::string_view name, const TValue& value);
// The handler `method` of a root object, ready to be set into an event property.
TMethodValue MethodValue(TObject& root, std::string_view method);
