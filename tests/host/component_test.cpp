// Ownership, names, removal notices and assignment errors of the component model.
#include "support/KindsComponents.h"
#include <gtest/gtest.h>

namespace {

// Fixture whose Make builds named TTestKinds components; the tests expect each one to append its
// name to freed when it is destroyed, so they can check destruction order.
struct Family : ::testing::Test {
    std::vector<std::string> freed;
    // Pass nullptr as owner for a root. Setting FreeLog on every component made here lets one
    // vector collect the whole tree's destruction order.
    TTestKinds* Make(TComponent* owner, const std::string& name) {
        auto* c = new TTestKinds(owner);
        c->SetName(name);
        c->FreeLog = &freed;
        return c;
    }
};

// The owner's own name comes first, then its components in reverse creation order (C, B, A for A,
// B, C). Each component's own children follow it, so A1 comes right after A.
TEST_F(Family, OwnerFreesWhatItOwnsLastCreatedFirst) {
    TTestKinds* root = Make(nullptr, "Root");
    TTestKinds* a = Make(root, "A");
    Make(a, "A1");
    Make(root, "B");
    Make(root, "C");
    // ComponentCount counts only direct children, so A1 under A does not count: 3, not 4.
    ASSERT_EQ(root->ComponentCount(), 3);
    delete root;
    EXPECT_EQ(freed, (std::vector<std::string>{"Root", "C", "B", "A", "A1"}));
    // Zero live objects means deleting the root reached every level of the tree.
    EXPECT_EQ(LiveTestObjects(), 0);
}

// Inserting or freeing a component under Root is expected to notify Root, every sibling, and
// components owned by a sibling.
TEST_F(Family, SiblingsHearInsertionAndRemovalBeforeTheComponentGoes) {
    TTestKinds* root = Make(nullptr, "Root");
    TTestKinds* a = Make(root, "A");
    TTestKinds* b = Make(root, "B");
    TTestKinds* nested = Make(a, "Nested");  // owned by a sibling: hears through its owner
    // Clearing after the tree is built drops the insertion notices from making A, B and Nested, so
    // only C's arrival and removal remain.
    a->Heard.clear();
    b->Heard.clear();
    nested->Heard.clear();
    root->Heard.clear();
    // C is created with an empty name, so its insertion is heard as a bare "+". The removal notice
    // already carries the later name, "-C".
    TTestKinds* c = Make(root, "");
    c->SetName("C");
    delete c;
    EXPECT_EQ(root->Heard, (std::vector<std::string>{"+", "-C"}));
    EXPECT_EQ(a->Heard, (std::vector<std::string>{"+", "-C"}));
    EXPECT_EQ(b->Heard, (std::vector<std::string>{"+", "-C"}));
    EXPECT_EQ(nested->Heard, (std::vector<std::string>{"+", "-C"}));
    delete root;
}

// Deleting Target clears every sibling reference that pointed at it, including one held by
// Holder's Sub object.
TEST_F(Family, FreedComponentClearsReferencesItsSiblingsHeld) {
    TTestKinds* root = Make(nullptr, "Root");
    TTestKinds* target = Make(root, "Target");
    TTestKinds* holder = Make(root, "Holder");
    TTestKinds* other = Make(root, "Other");
    holder->SetBuddy(target);
    holder->Sub()->SetPartner(target);  // held by an object the sibling owns
    other->SetBuddy(holder);
    delete target;
    EXPECT_EQ(holder->Buddy(), nullptr);
    EXPECT_EQ(holder->Sub()->Partner(), nullptr);
    EXPECT_EQ(other->Buddy(), holder);  // untouched: it referred to someone else
    delete root;
}

// FreeNotification links components with different owners, which would otherwise not hear each
// other. Freeing Form1 frees Target, so Holder hears "-Target" and its Buddy is cleared.
TEST_F(Family, FreeNotificationReachesAComponentOfAnotherOwner) {
    TTestKinds* form1 = Make(nullptr, "Form1");
    TTestKinds* form2 = Make(nullptr, "Form2");
    TTestKinds* target = Make(form1, "Target");
    TTestKinds* holder = Make(form2, "Holder");
    holder->SetBuddy(target);
    target->FreeNotification(holder);
    holder->Heard.clear();
    delete form1;
    EXPECT_EQ(holder->Heard, (std::vector<std::string>{"-Target"}));
    EXPECT_EQ(holder->Buddy(), nullptr);
    delete form2;  // the link went with the target: nothing dangles
}

// RemoveFreeNotification undoes the link, so freeing Target's owner sends Holder nothing.
TEST_F(Family, RemovedFreeNotificationIsNotHeard) {
    TTestKinds* form1 = Make(nullptr, "Form1");
    TTestKinds* form2 = Make(nullptr, "Form2");
    TTestKinds* target = Make(form1, "Target");
    TTestKinds* holder = Make(form2, "Holder");
    target->FreeNotification(holder);
    target->RemoveFreeNotification(holder);
    holder->Heard.clear();
    delete form1;
    EXPECT_TRUE(holder->Heard.empty());
    delete form2;
}

TEST_F(Family, HolderFreedFirstLeavesNoLinkBehind) {
    TTestKinds* form1 = Make(nullptr, "Form1");
    TTestKinds* form2 = Make(nullptr, "Form2");
    TTestKinds* target = Make(form1, "Target");
    TTestKinds* holder = Make(form2, "Holder");
    target->FreeNotification(holder);
    target->Heard.clear();
    delete form2;
    EXPECT_EQ(target->Heard, std::vector<std::string>{"-Holder"});  // the link works both ways
    delete form1;  // must not notify the freed holder (ASan would see it)
}

// Probe reads its own state while being destroyed by its owner, to check that csDestroying was
// already set on owned components.
TEST_F(Family, DestroyingStateReachesEveryOwnedComponent) {
    struct Probe : TTestKinds {
        using TTestKinds::TTestKinds;
        bool* sawDestroying = nullptr;
        // sawDestroying is dereferenced without a check, so it must be set before the owner is
        // deleted.
        ~Probe() override { *sawDestroying = ComponentState().Contains(csDestroying); }
    };
    bool saw = false;
    TTestKinds* root = Make(nullptr, "Root");
    (new Probe(root))->sawDestroying = &saw;
    delete root;
    EXPECT_TRUE(saw);
}

// Accepted cases show that empty names are allowed and that a case-only change of a component's
// own name is not a clash. Uniqueness ignores case, so TAKEN is refused.
TEST_F(Family, NamesMustBeIdentifiersAndUniqueAmongTheOwnersComponents) {
    TTestKinds* root = Make(nullptr, "Root");
    Make(root, "Taken");
    TTestKinds* c = Make(root, "Mine");
    struct Case {
        const char* name;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {"Button1", nullptr}, {"_x", nullptr},  {"", nullptr},
        {"mine", nullptr},  // its own name in other case
        {"1abc", "Component name \"1abc\" is not a valid identifier"},
        {"a b", "Component name \"a b\" is not a valid identifier"},
        {"Taken", "A component named Taken already exists"},
        {"TAKEN", "A component named TAKEN already exists"},
    };
    // Each case starts from "Mine". A rejected name can then be checked to leave the name
    // unchanged, and an accepted one cannot collide with the next case.
    for (const Case& k : cases) {
        c->SetName("Mine");
        if (!k.error) {
            EXPECT_NO_THROW(c->SetName(k.name)) << k.name;
            EXPECT_EQ(c->Name(), k.name);
            continue;
        }
        try {
            c->SetName(k.name);
            ADD_FAILURE() << "accepted " << k.name;
        } catch (const EComponentError& e) {
            EXPECT_STREQ(e.what(), k.error);
            EXPECT_EQ(c->Name(), "Mine");
        }
    }
    // FindComponent matches names case-insensitively, and an empty name finds nothing.
    EXPECT_EQ(root->FindComponent("TAKEN")->Name(), "Taken");
    EXPECT_EQ(root->FindComponent(""), nullptr);
    delete root;
}

// InsertComponent moves C from A to B, where it becomes index 0. Inserting a second "Dup" into A
// throws and leaves dup with its old owner B.
TEST_F(Family, InsertingMovesAComponentBetweenOwners) {
    TTestKinds* a = Make(nullptr, "A");
    TTestKinds* b = Make(nullptr, "B");
    TTestKinds* c = Make(a, "C");
    b->InsertComponent(c);
    EXPECT_EQ(c->Owner(), b);
    EXPECT_EQ(a->ComponentCount(), 0);
    EXPECT_EQ(c->ComponentIndex(), 0);
    Make(a, "Dup");
    TTestKinds* dup = Make(b, "Dup");
    EXPECT_THROW(a->InsertComponent(dup), EComponentError);
    EXPECT_EQ(dup->Owner(), b);
    delete a;
    delete b;
    EXPECT_EQ(LiveTestObjects(), 0);
}

// TTestForm's First field tracks the owned component named First. It is cleared when that
// component is renamed away or deleted.
TEST_F(Family, FormFieldFollowsTheComponentOfItsName) {
    auto* form = new TTestForm(nullptr);
    TTestKinds* c = Make(form, "First");
    EXPECT_EQ(form->First, c);
    c->SetName("Renamed");
    EXPECT_EQ(form->First, nullptr);
    c->SetName("First");
    delete c;
    EXPECT_EQ(form->First, nullptr);
    delete form;
}

// Assigning from an unrelated class throws EConvertError naming the source class, then the
// destination. A null source also throws, and a same-class source copies Text.
TEST(Persistent, AssignReportsTheTwoClasses) {
    TTestSub sub;
    TStringList list;
    try {
        sub.Assign(&list);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TStringList to a TTestSub");
    }
    EXPECT_THROW(list.Assign(nullptr), EConvertError);
    TTestSub other;
    other.SetText("copied");
    sub.Assign(&other);
    EXPECT_EQ(sub.Text(), "copied");
}

}  // namespace
