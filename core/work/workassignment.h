// The bill's assignments of work to fee earners and counsel.
//
// A work item does not point at the person who did it: it stores the
// position of an assignment in the bill's work-assignment (or
// counsel-assignment) list, and the assignment stores the position of the
// fee earner (or counsel) in the bill's list. Adding, moving or sorting fee
// earners renumbers the assignments' linked positions only, so work items
// never need to be visited. The classes check nothing: the bill's
// ValidateAssignments reports stale or doubled links.
#pragma once

#include "core/model/linkedlist.h"
#include "core/model/recordeditem.h"

#include <cstdint>

class TGenericAssignment : public TkrListItem, public TLinkedAssignment
{
public:
    explicit TGenericAssignment(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Position of the linked fee earner or counsel; -1 unassigned. Written
    // as given, without notification: the linked lists renumber it.
    int32_t LinkedIndex() const override { return FLinkedIndex; }
    void SetLinkedIndex(int32_t Value) override { FLinkedIndex = Value; }

    void Assign(const TGridItem* Source) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    int32_t FLinkedIndex = 0;
};

class TWorkAssignment : public TGenericAssignment
{
public:
    using TGenericAssignment::TGenericAssignment;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t FeeEarnerIndex() const { return LinkedIndex(); }
    void SetFeeEarnerIndex(int32_t Value) { SetLinkedIndex(Value); }
    // "Unassigned" for -1 or outside a bill; else the name of the fee
    // earner at the linked position (a stale position raises the bill's
    // list range error).
    QString FeeEarnerName() const;
};

class TCounselAssignment : public TGenericAssignment
{
public:
    using TGenericAssignment::TGenericAssignment;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    int32_t COunselIndex() const { return LinkedIndex(); }
    void SetCOunselIndex(int32_t Value) { SetLinkedIndex(Value); }
};
