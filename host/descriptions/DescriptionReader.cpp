/*
 * Applies a parsed description to a live root component. Reader walks the tree, creates each child
 * through its class's create function, sets its name and parent, and assigns properties through
 * type information. Component references are collected as fixups and set only after the whole tree
 * is read, so forward references work. A name with no type-info property is offered to the
 * object's DefineProperties through ReadFiler, which feeds the value to the callback with a
 * ValueReader or a memory stream. After the fixups, Reading is cleared on every component, then
 * each one gets Loaded in read order; on failure the created components are deleted and the error
 * is rethrown.
 */
#include "host/descriptions/DescriptionReader.h"
#include "host/Streams.h"
#include "host/descriptions/DescriptionParser.h"
#include <memory>

namespace {

using Kind = TDescValue::Kind;

class Reader {
public:
    Reader(const std::string& source, TComponent* root) : source_(source), root_(root) {}

    void Read(const TDescObject& d) {
        try {
            root_->SetLoading(true);
            root_->SetReading(true);
            // The root goes first in loaded_, so its Loaded runs before any child's.
            loaded_.push_back(root_);
            CheckRootClass(d);
            // An unnamed root description leaves the root's current name unchanged.
            if (!d.name.empty()) Guard(d.namePos, "", [&] { root_->SetName(d.name); });
            Body(root_, d);
            // Runs only after the whole body, so a property may name a component declared later in
            // the text.
            ResolveReferences();
            // Reading is cleared on every component before any Loaded runs, so each Loaded call
            // finds none of them still reading.
            for (TComponent* c : loaded_) c->SetReading(false);
            // A component that refuses what was read (Loaded throws) fails the whole read too.
            for (TComponent* c : loaded_) {
                c->Loaded();
                c->SetLoading(false);
            }
        } catch (...) {
            // Deletes in reverse order of creation. Only the root's flags are reset, since every
            // other component touched is deleted here.
            for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
            root_->SetReading(false);
            root_->SetLoading(false);
            throw;
        }
        // Reached only when the whole read succeeded.
        AddLoadedRoot(root_);
    }

    [[noreturn]] void Fail(TSourcePos p, const std::string& what) const {
        throw EParserError(source_, p.line, p.column, what);
    }

    // Runs f, reporting any failure other than a description error at p.
    template <class F>
    void Guard(TSourcePos p, const std::string& property, F&& f) const {
        // An EParserError passes unchanged so it keeps its own position. Any other std::exception
        // is reported at p, prefixed with the property name when one is given; non-std exceptions
        // pass through untouched.
        try {
            f();
        } catch (const EParserError&) {
            throw;
        } catch (const std::exception& e) {
            Fail(p, property.empty() ? e.what() : "error reading " + property + ": " + e.what());
        }
    }

private:
    // instance is the object that owns the property, holder the component being read (used for
    // free notification), ref the written name and path the full property name for messages.
    struct Fixup {
        TObject* instance;
        const TPropInfo* prop;
        TComponent* holder;
        std::string ref, path;
        TSourcePos pos;
    };

    void CheckRootClass(const TDescObject& d) {
        // Accepts the root's own class or any ancestor, compared by name, so a description of a
        // base class loads into a derived root.
        for (const TClassInfo* c = &root_->ClassType(); c; c = c->parent)
            if (SameText(c->name, d.className)) return;
        Fail(d.classPos, "the description is of a " + d.className + ", not of a " + root_->ClassName());
    }

    void Body(TComponent* c, const TDescObject& d) {
        for (const TDescProperty& p : d.properties) Property(c, p);
        // Children are parented to whatever GetChildParent returns for c, not necessarily c
        // itself.
        for (const TDescObject& child : d.children) Child(child, c->GetChildParent());
    }

    void Child(const TDescObject& d, TComponent* parent) {
        // The root class's field classes are searched before the global GetClass registry.
        const TClassInfo* cls = root_->ClassType().FindFieldClass(d.className);
        if (!cls) cls = GetClass(d.className);
        if (!cls) Fail(d.classPos, "unknown class " + d.className);
        if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->create)
            Fail(d.classPos, d.className + " is not a component class that can be created");
        // The owner comes from the parent's GetChildOwner and falls back to the root.
        TComponent* owner = parent ? parent->GetChildOwner() : nullptr;
        if (!owner) owner = root_;
        // The duplicate check comes before creation, so a clash leaves nothing to delete.
        if (!d.name.empty() && owner->FindComponent(d.name))
            Fail(d.namePos, "duplicate name: a component named " + d.name + " already exists");

        TComponent* c = nullptr;
        Guard(d.pos, "", [&] {
            TReaderCreateScope scope;
            // If create returns something that is not a TComponent, the unique_ptr deletes it and
            // c stays null.
            std::unique_ptr<TObject> made(cls->create(owner));
            c = dynamic_cast<TComponent*>(made.get());
            if (c) made.release();
        });
        if (!c) Fail(d.classPos, d.className + " did not create a component");
        // Recorded before naming and parenting, so a failure in those steps still deletes the
        // component.
        created_.push_back(c);
        c->SetLoading(true);
        c->SetReading(true);
        Guard(d.namePos, "", [&] { c->SetName(d.name); });
        Guard(d.pos, "", [&] { c->SetParentComponent(parent); });
        loaded_.push_back(c);
        Body(c, d);
    }

    // The column of a part of a dotted name: "Font.Style" at column 5 puts Style, offset 5, at
    // column 10.
    static TSourcePos PartPos(const TDescProperty& p, std::size_t offset) {
        return {p.pos.line, p.pos.column + int(offset)};
    }

    // Walks a dotted name from the component. Each part before the last must be a Class property
    // holding an object, and only the last part is offered to DefineProperties.
    void Property(TComponent* component, const TDescProperty& p) {
        TObject* obj = component;
        std::size_t start = 0;
        for (;;) {
            const std::size_t dot = p.name.find('.', start);
            const std::string part = p.name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            const TPropInfo* prop = obj->ClassType().FindProp(part);
            if (dot == std::string::npos) {
                // component is passed as well as obj, because fixups need the component being read
                // even when the property belongs to a sub-object.
                if (prop) Assign(component, obj, *prop, p);
                else if (!Defined(obj, part, p))
                    Fail(PartPos(p, start), "unknown property " + part + " of " + obj->ClassName());
                return;
            }
            if (!prop) Fail(PartPos(p, start), "unknown property " + part + " of " + obj->ClassName());
            if (prop->kind != TTypeKind::Class)
                Fail(PartPos(p, start), part + " is not an object, so it has no property " + p.name.substr(dot + 1));
            TObject* sub = std::get<TObject*>(prop->get(*obj));
            if (!sub) Fail(PartPos(p, start), "property " + part + " holds no object");
            obj = sub;
            start = dot + 1;
        }
    }

    [[noreturn]] void Expected(const TDescProperty& p, const std::string& what) const {
        Fail(p.value.pos, "wrong value for " + p.name + ": expected " + what);
    }

    void Assign(TComponent* component, TObject* obj, const TPropInfo& prop, const TDescProperty& p) {
        const TDescValue& v = p.value;
        TValue value;
        switch (prop.kind) {
        case TTypeKind::Integer:
        case TTypeKind::Color:
            // Identifiers are accepted here only when the property has idents; the text is left
            // for CoerceValue.
            if (v.kind == Kind::Integer) value = v.integer;
            else if (v.kind == Kind::Ident && prop.idents) value = v.text;
            else Expected(p, prop.kind == TTypeKind::Color ? "a colour" : "an integer");
            break;
        case TTypeKind::Boolean:
            if (v.kind != Kind::Ident) Expected(p, "True or False");
            // The identifier text is passed on, and CoerceValue decides whether it is a valid
            // Boolean.
            value = v.text;
            break;
        case TTypeKind::Enum:
            if (v.kind != Kind::Ident) Expected(p, "a value of " + prop.TypeName());
            value = v.text;
            break;
        case TTypeKind::Set: {
            if (v.kind != Kind::Set) Expected(p, "a set in brackets");
            std::uint64_t mask = 0;
            for (const TDescValue& item : v.items) {
                // Each element sets the bit at its enum value, so elements with values 0 and 2
                // give mask 5.
                const int bit = prop.enumInfo->Value(item.text);
                if (bit < 0) Fail(item.pos, "'" + item.text + "' is not a value of " + prop.enumInfo->TypeName());
                mask |= std::uint64_t(1) << bit;
            }
            value = std::int64_t(mask);
            break;
        }
        case TTypeKind::String:
            if (v.kind != Kind::String) Expected(p, "a string");
            value = v.text;
            break;
        case TTypeKind::Float:
            if (v.kind == Kind::Float) value = v.real;
            else if (v.kind == Kind::Integer) value = double(v.integer);
            else Expected(p, "a number");
            break;
        case TTypeKind::Component:
            if (v.kind != Kind::Ident) Expected(p, "a component name");
            // nil is set at once; only real names wait for the fixups.
            if (SameText(v.text, "nil")) {
                value = static_cast<TObject*>(nullptr);
                break;
            }
            // Read-only is checked now, so the error names this line and not the fixup pass.
            if (!prop.set) Fail(p.pos, "property " + p.name + " is read-only");
            fixups_.push_back({obj, &prop, component, v.text, p.name, v.pos});
            return;
        case TTypeKind::Class:
            // Fail does not return, so this case never falls into Method.
            Fail(v.pos, p.name + " is an object: set its properties instead (" + p.name + ".Property = value)");
        case TTypeKind::Method:
            if (v.kind != Kind::Ident) Expected(p, "the name of a handler method");
            if (SameText(v.text, "nil")) {
                value = TMethodValue{};
            } else {
                // Handlers are looked up on the root's class and bound to the root, not to the
                // component that has the event.
                const TMethodEntry* m = root_->ClassType().FindMethod(v.text);
                if (!m) Fail(v.pos, root_->ClassName() + " has no handler named " + v.text);
                value = TMethodValue{m->name, m->bind(*root_)};
            }
            break;
        }
        if (!prop.set) Fail(p.pos, "property " + p.name + " is read-only");
        Guard(v.pos, p.name, [&] { prop.set(*obj, CoerceValue(prop, value)); });
    }

    // A property the object declares in DefineProperties; false when it declares none so named.
    bool Defined(TObject* obj, const std::string& name, const TDescProperty& p);

    TComponent* Resolve(const std::string& ref) const {
        const std::size_t dot = ref.find('.');
        // A bare name is the root itself or a component owned by the root.
        if (dot == std::string::npos) return SameText(ref, root_->Name()) ? root_ : root_->FindComponent(ref);
        const std::string form = ref.substr(0, dot), name = ref.substr(dot + 1);
        // "Form.Name" looks up another root, with one dot at most; a deeper path returns null and
        // is reported as unresolved.
        TComponent* base = SameText(form, root_->Name()) ? root_ : FindLoadedRoot(form);
        return base && name.find('.') == std::string::npos ? base->FindComponent(name) : nullptr;
    }

    void ResolveReferences() {
        for (const Fixup& f : fixups_) {
            TComponent* target = Resolve(f.ref);
            if (!target) Fail(f.pos, "unresolved reference " + f.ref + " in " + f.path);
            Guard(f.pos, f.path, [&] { f.prop->set(*f.instance, CoerceValue(*f.prop, static_cast<TObject*>(target))); });
            // A component of another form must tell the holder when it goes away.
            if (target->Owner() != f.holder->Owner() && target != f.holder->Owner() && target != f.holder)
                target->FreeNotification(f.holder);
        }
    }

    const std::string& source_;
    TComponent* root_;
    std::vector<TComponent*> created_;  // freed again on an error
    std::vector<TComponent*> loaded_;   // the root, then every component read, in order
    std::vector<Fixup> fixups_;
};

// The value of a defined (non-binary) property, read through the TReader calls.
class ValueReader : public TReader {
public:
    // Hands the callback one value through the TReader calls; a list value is read item by item
    // between ReadListBegin and ReadListEnd.
    ValueReader(const Reader& reader, const TDescValue& top) : reader_(reader), top_(top) {}

    bool ReadBoolean() override {
        const TDescValue& v = Next("True or False");
        if (v.kind == Kind::Ident && SameText(v.text, "True")) return true;
        if (v.kind == Kind::Ident && SameText(v.text, "False")) return false;
        reader_.Fail(v.pos, "expected True or False");
    }
    std::int64_t ReadInteger() override { return Take(Kind::Integer, "an integer").integer; }
    double ReadFloat() override {
        const TDescValue& v = Next("a number");
        if (v.kind == Kind::Float) return v.real;
        if (v.kind == Kind::Integer) return double(v.integer);
        reader_.Fail(v.pos, "expected a number");
    }
    std::string ReadString() override { return Take(Kind::String, "a string").text; }
    std::string ReadIdent() override { return Take(Kind::Ident, "an identifier").text; }
    void ReadListBegin() override { lists_.push_back({&Take(Kind::List, "a list in parentheses"), 0}); }
    // With no open list, this reports the end at once.
    bool EndOfList() override { return lists_.empty() || lists_.back().next >= lists_.back().list->items.size(); }
    void ReadListEnd() override {
        if (lists_.empty()) reader_.Fail(top_.pos, "list ended that was not begun");
        const Open& open = lists_.back();
        // Every item must be read before the list is closed.
        if (open.next < open.list->items.size()) reader_.Fail(open.list->items[open.next].pos, "unexpected value in the list");
        lists_.pop_back();
    }

    // Everything the value holds was read.
    void Finish() const {
        // Fails if the callback read nothing or left a list open.
        if (!taken_ || !lists_.empty()) reader_.Fail(top_.pos, "value not understood");
    }

private:
    struct Open {
        const TDescValue* list;
        std::size_t next;
    };

    // Outside a list the top value can be taken once only; inside a list, items come in order from
    // the innermost open list.
    const TDescValue& Next(const std::string& what) {
        if (lists_.empty()) {
            if (taken_) reader_.Fail(top_.pos, "expected " + what + " after the value");
            taken_ = true;
            return top_;
        }
        Open& open = lists_.back();
        if (open.next >= open.list->items.size()) reader_.Fail(open.list->pos, "expected " + what + " in the list");
        return open.list->items[open.next++];
    }

    const TDescValue& Take(Kind kind, const std::string& what) {
        const TDescValue& v = Next(what);
        if (v.kind != kind) reader_.Fail(v.pos, "expected " + what);
        return v;
    }

    const Reader& reader_;
    const TDescValue& top_;
    bool taken_ = false;
    std::vector<Open> lists_;
};

class ReadFiler : public TFiler {
public:
    ReadFiler(const Reader& reader, const std::string& name, const TDescProperty& p)
        : reader_(reader), name_(name), p_(p) {}
    bool found = false;

    // Only the first definition with the matching name is used; later ones and other names are
    // ignored.
    void DefineProperty(std::string_view name, const TReaderProc& readData, const TWriterProc&, bool) override {
        if (found || !SameText(name, name_)) return;
        found = true;
        if (p_.value.kind == Kind::Binary) reader_.Fail(p_.value.pos, "wrong value for " + p_.name + ": binary data is not expected");
        ValueReader values(reader_, p_.value);
        reader_.Guard(p_.value.pos, p_.name, [&] { readData(values); });
        // Checked after the callback, so a value the callback only partly read still fails.
        values.Finish();
    }

    void DefineBinaryProperty(std::string_view name, const TStreamProc& readData, const TStreamProc&, bool) override {
        if (found || !SameText(name, name_)) return;
        found = true;
        if (p_.value.kind != Kind::Binary) reader_.Fail(p_.value.pos, "wrong value for " + p_.name + ": expected binary data in braces");
        TMemoryStream stream;
        // The bytes are copied into a fresh stream that is rewound to position 0 before the
        // callback reads it.
        stream.WriteBuffer(p_.value.text.data(), std::int64_t(p_.value.text.size()));
        stream.SetPosition(0);
        reader_.Guard(p_.value.pos, p_.name, [&] { readData(stream); });
        // Any bytes the callback leaves unread count as an error.
        const std::int64_t left = stream.Size() - stream.Position();
        if (left > 0)
            reader_.Fail(p_.value.pos, "binary value of " + p_.name + " holds " + std::to_string(left) +
                                           " bytes more than its content");
    }

private:
    const Reader& reader_;
    const std::string& name_;
    const TDescProperty& p_;
};

bool Reader::Defined(TObject* obj, const std::string& name, const TDescProperty& p) {
    // A non-persistent object cannot define properties, so the name stays unknown.
    auto* persistent = dynamic_cast<TPersistent*>(obj);
    if (!persistent) return false;
    ReadFiler filer(*this, name, p);
    Guard(p.value.pos, p.name, [&] { persistent->DefineProperties(filer); });
    return filer.found;
}

}  // namespace

// The Reader lives only for this call; ReadDescription does no parsing of its own.
void ReadDescription(const TDescObject& description, const std::string& sourceName, TComponent* Root) {
    Reader(sourceName, Root).Read(description);
}

void ReadDescriptionText(std::string_view text, const std::string& sourceName, TComponent* Root) {
    ReadDescription(ParseDescription(text, sourceName), sourceName, Root);
}

TComponent* CreateFromDescription(std::string_view text, const std::string& sourceName, TComponent* Owner) {
    const TDescObject d = ParseDescription(text, sourceName);
    // Only the global class registry is searched here; no field classes are looked up.
    const TClassInfo* cls = GetClass(d.className);
    auto fail = [&](const std::string& what) {
        throw EParserError(sourceName, d.classPos.line, d.classPos.column, what);
    };
    if (!cls) fail("unknown class " + d.className);
    if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->create)
        fail(d.className + " is not a component class that can be created");
    std::unique_ptr<TComponent> root;
    {
        // The create call sits in a TReaderCreateScope, just as in Reader::Child.
        TReaderCreateScope scope;
        std::unique_ptr<TObject> made(cls->create(Owner));
        if (auto* c = dynamic_cast<TComponent*>(made.get())) {
            made.release();
            root.reset(c);
        }
    }
    if (!root) fail(d.className + " did not create a component");
    // If reading throws, the unique_ptr deletes the new root; the pointer is released to the
    // caller only on success.
    ReadDescription(d, sourceName, root.get());
    return root.release();
}
