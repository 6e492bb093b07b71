/*
 * Keeps the registered descriptions in one process-wide list and finds them by root class name. It
 * reads the description for a component's class, or for its nearest ancestor that has one. Files
 * are loaded into memory and handed to the reader.
 */
#include "host/descriptions/DescriptionRegistry.h"
#include "host/Streams.h"
#include "host/descriptions/DescriptionParser.h"
#include "host/descriptions/DescriptionReader.h"
#include <deque>

namespace {
// A deque, so pointers returned by FindDescription stay valid as later sources are appended.
std::deque<TDescriptionSource>& Sources() {
    static std::deque<TDescriptionSource> sources;
    return sources;
}
}  // namespace

void RegisterDescription(std::string_view sourceName, std::string_view text) {
    std::string name, className;
    ParseDescriptionHeader(text, name, className);
    Sources().push_back({className, std::string(sourceName), text});
}

const TDescriptionSource* FindDescription(std::string_view className) {
    // The first registered match wins; entries whose header gave no class name never match.
    for (const TDescriptionSource& s : Sources())
        if (!s.className.empty() && SameText(s.className, className)) return &s;
    return nullptr;
}

bool ReadRegisteredDescription(TComponent* Root) {
    // Starts at Root's own class, so a description registered for it wins over any ancestor's.
    for (const TClassInfo* c = &Root->ClassType(); c; c = c->parent)
        if (const TDescriptionSource* s = FindDescription(c->name)) {
            ReadDescriptionText(s->text, s->sourceName, Root);
            return true;
        }
    return false;
}

TComponent* LoadDescriptionFile(const std::string& path, TComponent* Owner) {
    TMemoryStream file;
    file.LoadFromFile(path);
    // The text views the stream's bytes, so it is valid only while file lives, which covers the
    // CreateFromDescription call.
    const std::string_view text(reinterpret_cast<const char*>(file.Memory()), file.Bytes().size());
    return CreateFromDescription(text, path, Owner);
}
