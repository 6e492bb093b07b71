/*
 * Components form an ownership tree: each one joins its owner's list when constructed, and its
 * destructor marks its subtree as destroying, tells linked components, frees what it owns and then
 * leaves its owner. Renaming and insertion check the name against the owner's other components and
 * the owner's field of that name, and SetReference then points that field at the component.
 * Insertion and removal notices reach the owner first and, unless the owner is destroying, its
 * other components and theirs; a removal also clears published component references to the
 * departing one. A thread-local flag marks the next component built under TReaderCreateScope as
 * loading and reading, and a static list keeps the loaded roots.
 */
#include "host/Component.h"
#include <algorithm>

const TClassInfo& TComponent::StaticClass() {
    // Both properties go through their setters, so a name set by property access passes the same
    // checks as SetName; Name is not stored and Tag defaults to 0.
    static const TClassInfo info = ClassOf<TComponent>("TComponent").Props({
        Prop("Name", &TComponent::Name, &TComponent::SetName).Stored(false),
        Prop("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0),
    });
    return info;
}
VX_REGISTER_CLASS(TComponent);

namespace {
// It is per thread, so a reader on one thread never marks a component constructed on another; the
// first TComponent constructor that sees it clears it.
thread_local bool tCreatingForReader = false;

// Removes every occurrence of c, and does nothing when c is absent.
void Erase(std::vector<TComponent*>& list, TComponent* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

// Built on first use; it holds raw pointers, and each root's destructor takes its own entry out.
std::vector<TComponent*>& LoadedRoots() {
    static std::vector<TComponent*> roots;
    return roots;
}
}  // namespace

void AddLoadedRoot(TComponent* Root) {
    // The flag keeps a root listed at most once, and it tells the destructor that there is an
    // entry to erase.
    if (Root->FLoadedRoot) return;
    Root->FLoadedRoot = true;
    LoadedRoots().push_back(Root);
}

// No uniqueness is checked on adding, so of two roots whose names match case-insensitively, the
// one added first is found.
TComponent* FindLoadedRoot(std::string_view Name) {
    for (TComponent* root : LoadedRoots())
        if (SameText(root->Name(), Name)) return root;
    return nullptr;
}

TReaderCreateScope::TReaderCreateScope() { tCreatingForReader = true; }
// The flag is cleared even when the scope built nothing, so it cannot carry over to a later,
// unrelated construction.
TReaderCreateScope::~TReaderCreateScope() { tCreatingForReader = false; }

TComponent::TComponent(TComponent* AOwner) {
    if (tCreatingForReader) {
        FComponentState = {csLoading, csReading};
        tCreatingForReader = false;  // only the component the reader asked for
    }
    // FName is still empty here, so the name checks in InsertComponent pass, and the owner's
    // components hear of the insertion while only the TComponent part of this object exists.
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Leaving the list first means FindLoadedRoot cannot return a component that is being freed.
    if (FLoadedRoot) Erase(LoadedRoots(), this);
    // The whole subtree is marked csDestroying before any notice goes out, so Notify stops fanning
    // out and field and reference clearing are skipped on these components.
    Destroying();
    // Each link is dropped from both sides before the other component's Notification runs, so
    // nothing is left for it to undo; the emptiness test is repeated because a handler may remove
    // further links.
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        Erase(other->FFreeNotifies, this);
        other->Notification(this, opRemove);
        other->ClearReferencesTo(this);
    }
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    // Recursion marks every descendant before any of them is freed.
    for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::DestroyComponents() {
    // Each child is removed before it is deleted, so its destructor finds no owner to leave;
    // taking from the back frees the last created first, e.g. A, B, C are freed as C, B, A.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        RemoveComponent(last);
        delete last;
    }
}

TComponent* TComponent::Components(int Index) const {
    // Valid indexes are 0 .. ComponentCount() - 1; with 3 components, index 3 throws "List index
    // out of bounds (3)".
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[std::size_t(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    // Several components may be unnamed, so the empty name never finds any of them.
    if (AName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName)) return c;
    return nullptr;
}

namespace {
// The owner's form field named like the component must be able to hold it.
void ValidateField(const TComponent* owner, const TComponent* c, const std::string& name) {
    // Without an owner or a name there is nothing to check; a field that exists but is declared
    // for a class the component does not inherit from makes the name unusable.
    if (!owner || name.empty()) return;
    const TFieldEntry* field = owner->ClassType().FindField(name);
    if (field && !c->InheritsFrom(field->fieldClass()))
        throw EComponentError("Field " + owner->ClassName() + "." + name + " is a " + field->fieldClass().name +
                              ", which a " + c->ClassName() + " is not");
}
}  // namespace

void TComponent::SetName(const std::string& Value) {
    // The comparison is exact, so a change of letter case alone goes on, and ValidateRename then
    // lets it pass.
    if (FName == Value) return;
    if (!Value.empty() && !IsValidIdent(Value))
        throw EComponentError("Component name \"" + Value + "\" is not a valid identifier");
    if (FOwner) FOwner->ValidateRename(this, FName, Value);
    ValidateField(FOwner, this, Value);
    // The field of the old name is cleared before the change and that of the new name set after
    // it; if a check above throws, the name and the fields stay as they were.
    SetReference(false);
    FName = Value;
    SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) {
    if (NewName.empty() || SameText(CurName, NewName)) return;
    TComponent* other = FindComponent(NewName);
    // Finding the renamed component itself is no collision.
    if (other && other != AComponent) throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::SetReference(bool Enable) {
    // A destroying owner's fields are left alone.
    if (!FOwner || FName.empty() || FOwner->FComponentState.Contains(csDestroying)) return;
    if (const TFieldEntry* field = FOwner->ClassType().FindField(FName))
        field->set(*FOwner, Enable ? this : nullptr);
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner == this) return;
    // The checks run before the component leaves its old owner, so a rejected insertion leaves it
    // where it was; CurName is empty, so any other owned component with that name fails it.
    ValidateRename(AComponent, "", AComponent->FName);
    ValidateField(this, AComponent, AComponent->FName);
    // The old owner clears its field and sends its opRemove notices before this owner takes the
    // component.
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    AComponent->SetReference(true);
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    Notify(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner != this) return;
    // The field is cleared and the component taken off the list before the notice, so handlers see
    // it no longer owned.
    AComponent->SetReference(false);
    Remove(AComponent);
    Notify(AComponent, opRemove);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
    Erase(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::Notify(TComponent* AComponent, TOperation Operation) {
    Notification(AComponent, Operation);
    // Runs after this component's own Notification, so a handler still sees its references before
    // they are reset to nullptr.
    if (Operation == opRemove) ClearReferencesTo(AComponent);
    // A destroying owner frees all its components anyway; they no longer hear of each other.
    if (FComponentState.Contains(csDestroying)) return;
    const std::vector<TComponent*> owned = FComponents;  // a notice may free or add components
    // Each copied entry is looked up in the live list, so one freed or removed by an earlier
    // notice is skipped.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (*it != AComponent && std::find(FComponents.begin(), FComponents.end(), *it) != FComponents.end())
            (*it)->Notify(AComponent, Operation);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    // Removing a component leaves no stale entry for it in this list.
    if (Operation == opRemove) Erase(FFreeNotifies, AComponent);
}

namespace {
// Clears obj's published references to `gone`, and those of the objects it owns.
void ClearReferences(TObject& obj, TComponent* gone, int depth) {
    for (const TPropInfo& p : obj.ClassType().props) {
        // Object-valued properties are walked into down to depth 8; component properties without a
        // setter are left as they are.
        if (p.kind == TTypeKind::Class && depth < 8) {
            if (TObject* sub = std::get<TObject*>(p.get(obj))) ClearReferences(*sub, gone, depth + 1);
        } else if (p.kind == TTypeKind::Component && p.set &&
                   std::get<TObject*>(p.get(obj)) == static_cast<TObject*>(gone)) {
            p.set(obj, static_cast<TObject*>(nullptr));
        }
    }
}
}  // namespace

// A safety net under every component's own Notification: a published reference to a
// component that is going away is cleared, so that no reference outlives its target.
void TComponent::ClearReferencesTo(TComponent* AComponent) {
    // A destroying component's own references are left alone, as its fields go with it.
    if (!FComponentState.Contains(csDestroying)) ClearReferences(*this, AComponent, 0);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    // Components of the same owner get no link, since ownership notices already reach them;
    // otherwise the link is made both ways, at most once each.
    if (!FOwner || AComponent->FOwner != FOwner) {
        if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
            FFreeNotifies.push_back(AComponent);
        if (std::find(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this) ==
            AComponent->FFreeNotifies.end())
            AComponent->FFreeNotifies.push_back(this);
    }
    // The flag is set even when no link was added.
    FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    Erase(FFreeNotifies, AComponent);
    Erase(AComponent->FFreeNotifies, this);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    // Children are called with the default SetChildren, so the whole subtree changes.
    if (Value) FComponentState.Include(csDesigning);
    else FComponentState.Exclude(csDesigning);
    if (SetChildren)
        for (TComponent* c : FComponents) c->SetDesigning(Value);
}

void TComponent::SetReading(bool on) {
    if (on) FComponentState.Include(csReading);
    else FComponentState.Exclude(csReading);
}

void TComponent::SetLoading(bool on) {
    if (on) FComponentState.Include(csLoading);
    else FComponentState.Exclude(csLoading);
}

void TComponent::SetWriting(bool on) {
    if (on) FComponentState.Include(csWriting);
    else FComponentState.Exclude(csWriting);
}

// Only csLoading is cleared; csReading is left to SetReading.
void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    if (Root != this) return;
    // Only the root asked for lists its children, and owned components that report a parent are
    // left out.
    for (TComponent* c : FComponents)
        if (!c->HasParent()) Proc(c);
}

TComponent* TComponent::GetChildOwner() { return nullptr; }
TComponent* TComponent::GetChildParent() { return this; }
void TComponent::SetParentComponent(TComponent*) {}
