/*
 * Turns a component tree into a description tree. DescribeComponent flags every owned component as
 * being written, then Writer::Object builds each object's name, class and properties, and recurses
 * into its children. Properties walks the published properties of the object and of its
 * class-typed sub-objects, under dotted prefixes, and keeps only stored, writable values that
 * differ from their defaults. It then collects the values from DefineProperties through
 * WriteFiler, which captures them with ValueWriter or with a memory stream. WriteDescription
 * prints the finished tree.
 */
#include "host/descriptions/DescriptionWriter.h"
#include "host/Streams.h"
#include "host/descriptions/DescriptionPrinter.h"
#include <cmath>

namespace {

using Kind = TDescValue::Kind;

// Deeper nesting means a cycle: the reader refuses far less deep descriptions anyway.
constexpr int kMaxDepth = 1000;

// The value of a defined (non-binary) property, built through the TWriter calls.
class ValueWriter : public TWriter {
public:
    void WriteBoolean(bool v) override { Add(TDescValue::Of(Kind::Ident, v ? "True" : "False")); }
    void WriteInteger(std::int64_t v) override { Add(TDescValue::Integer(v)); }
    void WriteFloat(double v) override {
        TDescValue d = TDescValue::Of(Kind::Float);
        d.real = v;
        Add(std::move(d));
    }
    void WriteString(std::string_view v) override { Add(TDescValue::Of(Kind::String, std::string(v))); }
    void WriteIdent(std::string_view v) override { Add(TDescValue::Of(Kind::Ident, std::string(v))); }
    // A list stays on open_ until it ends, so values written in between become its items, and
    // nested lists nest the same way.
    void WriteListBegin() override { open_.push_back(TDescValue::Of(Kind::List)); }
    void WriteListEnd() override {
        if (open_.empty()) throw EWriteError("List ended that was not begun");
        TDescValue list = std::move(open_.back());
        open_.pop_back();
        Add(std::move(list));
    }

    // Needs exactly one top-level value with every list closed: begin, 1, 2, end gives one List of
    // two items, while two bare integers throw.
    TDescValue Result() {
        if (!open_.empty() || values_.size() != 1) throw EWriteError("A defined property must write exactly one value");
        return std::move(values_.front());
    }

private:
    void Add(TDescValue v) {
        if (open_.empty()) values_.push_back(std::move(v));
        else open_.back().items.push_back(std::move(v));
    }
    std::vector<TDescValue> open_;
    std::vector<TDescValue> values_;
};

class WriteFiler : public TFiler {
public:
    WriteFiler(std::string prefix, std::vector<TDescProperty>& out) : prefix_(std::move(prefix)), out_(out) {}

    // Nothing is written when hasData is false. The name gets the prefix of the sub-object being
    // walked, so prefix "Font." and name "Data" give "Font.Data". The position stays empty because
    // no text was parsed.
    void DefineProperty(std::string_view name, const TReaderProc&, const TWriterProc& writeData, bool hasData) override {
        if (!hasData) return;
        ValueWriter w;
        writeData(w);
        out_.push_back({prefix_ + std::string(name), {}, w.Result()});
    }

    void DefineBinaryProperty(std::string_view name, const TStreamProc&, const TStreamProc& writeData,
                              bool hasData) override {
        if (!hasData) return;
        TMemoryStream stream;
        // The stream's bytes are copied byte for byte into the Binary value's text.
        writeData(stream);
        const auto& bytes = stream.Bytes();
        out_.push_back({prefix_ + std::string(name), {},
                        TDescValue::Of(Kind::Binary, std::string(bytes.begin(), bytes.end()))});
    }

private:
    std::string prefix_;
    std::vector<TDescProperty>& out_;
};

class Writer {
public:
    explicit Writer(TComponent* root) : root_(root) {}

    TDescObject Object(TComponent* c, int depth = 0) {
        // Depth counts component nesting; each child is described recursively after the object's
        // own properties.
        if (depth > kMaxDepth) throw EWriteError("Components are nested too deeply to be written");
        TDescObject o;
        o.name = c->Name();
        o.className = c->ClassName();
        Properties(c, "", o.properties);
        // Children come in the order GetChildren reports them, with root_ passed along.
        c->GetChildren([&](TComponent* child) { o.children.push_back(Object(child, depth + 1)); }, root_);
        return o;
    }

private:
    void Properties(TObject* obj, const std::string& prefix, std::vector<TDescProperty>& out, int depth = 0) {
        // A separate depth counter for sub-objects reached through class-typed properties.
        if (depth > kMaxDepth) throw EWriteError("Objects are nested too deeply to be written: " + prefix);
        for (const TPropInfo& prop : obj->ClassType().props) {
            // A stored predicate that returns false drops the property entirely.
            if (prop.stored && !prop.stored(*obj)) continue;
            const TValue v = prop.get(*obj);
            // Class-typed properties are never written themselves. A non-null sub-object
            // contributes its own properties under "Name.", and a null one contributes nothing.
            if (prop.kind == TTypeKind::Class) {
                if (TObject* sub = std::get<TObject*>(v)) Properties(sub, prefix + prop.name + ".", out, depth + 1);
                continue;
            }
            // Read-only properties, and values equal to their declared default, are left out.
            if (!prop.set) continue;
            if (prop.hasDefault && v == prop.defaultValue) continue;
            TDescValue d;
            if (!Describe(prop, v, d)) continue;
            out.push_back({prefix + prop.name, {}, std::move(d)});
        }
        // Defined values follow the published ones and share their prefix, so a sub-object's
        // defined data is dotted too.
        if (auto* persistent = dynamic_cast<TPersistent*>(obj)) {
            WriteFiler filer(prefix, out);
            persistent->DefineProperties(filer);
        }
    }

    // False when the value is not stored: no reference, an unnamed component, a handler
    // assigned in code.
    bool Describe(const TPropInfo& prop, const TValue& v, TDescValue& d) const {
        switch (prop.kind) {
        case TTypeKind::Integer:
        case TTypeKind::Color: {
            const std::int64_t i = std::get<std::int64_t>(v);
            // A value that has a name in the idents table is written as that name. Otherwise a
            // Color value is flagged hex, so it prints in hex form.
            const char* ident = prop.idents ? prop.idents->Name(i) : nullptr;
            d = ident ? TDescValue::Of(Kind::Ident, ident) : TDescValue::Integer(i, prop.kind == TTypeKind::Color);
            return true;
        }
        case TTypeKind::Boolean: d = TDescValue::Of(Kind::Ident, std::get<bool>(v) ? "True" : "False"); return true;
        case TTypeKind::Enum:
            d = TDescValue::Of(Kind::Ident, prop.enumInfo->Name(int(std::get<std::int64_t>(v))));
            return true;
        case TTypeKind::Set: {
            d = TDescValue::Of(Kind::Set);
            // Bit i selects the i-th enumeration name: mask 5 (binary 101) gives items 0 and 2.
            const auto mask = std::uint64_t(std::get<std::int64_t>(v));
            for (int i = 0; i < prop.enumInfo->Count(); ++i)
                if (mask >> i & 1) d.items.push_back(TDescValue::Of(Kind::Ident, prop.enumInfo->Name(i)));
            return true;
        }
        case TTypeKind::String: d = TDescValue::Of(Kind::String, std::get<std::string>(v)); return true;
        case TTypeKind::Float:
            d = TDescValue::Of(Kind::Float);
            d.real = std::get<double>(v);
            // An infinite or NaN value has no written form, so writing stops with an error instead
            // of storing it.
            if (!std::isfinite(d.real))
                throw EWriteError("Property " + prop.name + " holds a number that is not finite and cannot be stored");
            return true;
        case TTypeKind::Component: {
            const std::string ref = ReferenceName(dynamic_cast<TComponent*>(std::get<TObject*>(v)));
            if (ref.empty()) return false;
            d = TDescValue::Of(Kind::Ident, ref);
            return true;
        }
        case TTypeKind::Method: {
            const TMethodValue& m = std::get<TMethodValue>(v);
            if (m.name.empty() || !m.function.has_value()) return false;
            d = TDescValue::Of(Kind::Ident, m.name);
            return true;
        }
        case TTypeKind::Class: return false;
        }
        return false;
    }

    // "Name" for the root and its components, "Form.Name" for a component of another root.
    std::string ReferenceName(TComponent* c) const {
        if (!c || c->Name().empty()) return {};
        if (c == root_ || c->Owner() == root_) return c->Name();
        // A component outside the root is qualified by its owner: Button1, owned by a form named
        // Main, gives "Main.Button1". An absent or unnamed owner leaves the reference unstored.
        if (c->Owner() && !c->Owner()->Name().empty()) return c->Owner()->Name() + "." + c->Name();
        return {};
    }

    TComponent* root_;
};

// Marks the components as being written for as long as the writer runs.
struct WritingScope {
    explicit WritingScope(TComponent* c) : root(c) { Set(root, true); }
    ~WritingScope() { Set(root, false); }
    // Recurses through the owned components, so the whole ownership tree is flagged. The
    // destructor clears the flags even when writing throws.
    static void Set(TComponent* c, bool on) {
        c->SetWriting(on);
        for (int i = 0; i < c->ComponentCount(); ++i) Set(c->Components(i), on);
    }
    TComponent* root;
};

}  // namespace

TDescObject DescribeComponent(TComponent* Root) {
    // The scope lives until the returned tree is fully built.
    WritingScope writing(Root);
    return Writer(Root).Object(Root);
}

std::string WriteDescription(TComponent* Root) { return PrintDescription(DescribeComponent(Root)); }
