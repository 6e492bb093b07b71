// String lists: TStrings, the abstract list of strings with an object per string, and
// TStringList, its stored, optionally sorted implementation with change events.
#pragma once
#include "host/Events.h"
#include "host/Persistent.h"
#include <string>
#include <vector>

VX_ENUM(TDuplicates, dupIgnore, dupAccept, dupError)

class TStrings : public TPersistent {
    VX_CLASS(TStrings, TPersistent)

    virtual int Count() const = 0;
    virtual const std::string& Strings(int Index) const = 0;
    virtual void SetStrings(int Index, const std::string& S);
    virtual TObject* Objects(int Index) const = 0;
    virtual void SetObjects(int Index, TObject* AObject) = 0;
    const std::string& operator[](int Index) const { return Strings(Index); }

    int Add(const std::string& S) { return AddObject(S, nullptr); }
    virtual int AddObject(const std::string& S, TObject* AObject);
    void Insert(int Index, const std::string& S) { InsertObject(Index, S, nullptr); }
    virtual void InsertObject(int Index, const std::string& S, TObject* AObject) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    virtual int IndexOf(const std::string& S) const;
    int IndexOfObject(const TObject* AObject) const;
    void AddStrings(const TStrings& Strings);
    bool Equals(const TStrings& Strings) const;

    // Every string followed by a line break (CR LF); setting splits at CR, LF or CR LF.
    std::string Text() const;
    void SetText(const std::string& Value);

    // Changes between BeginUpdate and EndUpdate signal one change at the end.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(TPersistent* Source) override;
    // Stored in descriptions as the list property "Strings".
    void DefineProperties(TFiler& Filer) override;

protected:
    virtual void SetUpdateState(bool) {}
    [[noreturn]] void Error(const std::string& Msg) const;
    void CheckIndex(int Index, int Limit) const;

private:
    int FUpdateCount = 0;
};

class TStringList : public TStrings {
    VX_CLASS(TStringList, TStrings)

    TStringList() = default;
    int Count() const override { return int(FList.size()); }
    const std::string& Strings(int Index) const override;
    void SetStrings(int Index, const std::string& S) override;
    TObject* Objects(int Index) const override;
    void SetObjects(int Index, TObject* AObject) override;
    int AddObject(const std::string& S, TObject* AObject) override;
    void InsertObject(int Index, const std::string& S, TObject* AObject) override;
    void Delete(int Index) override;
    void Clear() override;
    int IndexOf(const std::string& S) const override;

    // Sorted lists keep their order on Add; Insert is then an error.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    virtual void Sort();
    // Compare returns <0, 0 or >0 for the strings at two indexes.
    void CustomSort(const std::function<int(TStringList&, int, int)>& Compare);
    // Binary search of a sorted list: true when found; Index is where S is or would go.
    bool Find(const std::string& S, int& Index) const;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    const TNotifyEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(const TNotifyEvent& Value) { FOnChanging = Value; }

protected:
    virtual void Changed();
    virtual void Changing();
    void SetUpdateState(bool Updating) override;
    int CompareStrings(const std::string& a, const std::string& b) const;

private:
    struct Item {
        std::string text;
        TObject* object = nullptr;
    };
    void InsertItem(int Index, const std::string& S, TObject* AObject);

    std::vector<Item> FList;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = dupIgnore;
    TNotifyEvent FOnChange, FOnChanging;
};
