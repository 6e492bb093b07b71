// TComponent: the owned, named building block of forms. An owner frees what it owns, last
// created first; components of one owner hear of each other's arrival and removal through
// Notification, and any component can ask another for a removal notice (FreeNotification).
#pragma once
#include "host/Persistent.h"
#include <functional>
#include <vector>

VX_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating,
        csFixups, csFreeNotification, csInline, csDesignInstance)
using TComponentState = TSet<TComponentStateItem>;

VX_ENUM(TOperation, opInsert, opRemove)

class TComponent : public TPersistent {
    VX_CLASS(TComponent, TPersistent)

    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    // An empty name or a valid identifier not used by another component of the owner;
    // EComponentError otherwise.
    void SetName(const std::string& Value);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t Value) { FTag = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int Index) const;
    int ComponentIndex() const;
    // The owned component of that name (case-insensitive), or nullptr.
    TComponent* FindComponent(std::string_view AName) const;

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    void DestroyComponents();
    void Destroying();

    // AComponent will hear (Notification opRemove) when this one is freed, and the other way round.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    void SetDesigning(bool Value, bool SetChildren = true);
    // Called once every property of a component read from a description has been set.
    virtual void Loaded();

    // The nesting of window descriptions: the components written inside this one, who owns
    // what is read inside it, and which component it is nested in.
    virtual void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root);
    virtual TComponent* GetChildOwner();
    virtual TComponent* GetChildParent();
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* Value);

    // Used by the description reader and writer: the state flags of streaming.
    void SetReading(bool on);
    void SetLoading(bool on);
    void SetWriting(bool on);

protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    virtual void ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName);
    // Points the owner's form field of this component's name at it (or clears it).
    void SetReference(bool Enable);

private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    // Delivers a notice to this component, the components it owns and theirs.
    void Notify(TComponent* AComponent, TOperation Operation);
    void ClearReferencesTo(TComponent* AComponent);

    TComponent* FOwner = nullptr;
    std::string FName;
    std::int32_t FTag = 0;
    TComponentState FComponentState;
    bool FLoadedRoot = false;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    friend class TReaderCreateScope;
    friend void AddLoadedRoot(TComponent*);
};

// The roots read from window descriptions, by name, for references from one form to a
// component of another ("Form2.Button1"). A root leaves the list when it is freed.
void AddLoadedRoot(TComponent* Root);
TComponent* FindLoadedRoot(std::string_view Name);

// While it lives, the next TComponent constructed starts with csLoading and csReading, so that
// a constructor can tell it is building a component out of a window description.
class TReaderCreateScope {
public:
    TReaderCreateScope();
    ~TReaderCreateScope();
};
