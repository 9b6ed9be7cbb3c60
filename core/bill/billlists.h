// The bill's gathered work lists: each shows, without owning them, the work
// of one kind from every part of the bill (the grids' view of the work of
// all parts), refilled when asked after being marked stale.
#pragma once

#include "core/framework/krlist.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"

#include <cstdint>

class TPart;
class TPartyWork;

// What the gathered lists ask of the current selection: the part shown,
// the position of the party shown and its party work. The case file
// installs it; without one there is no current part or party.
class TBillListsCurrent
{
public:
    virtual ~TBillListsCurrent() = default;
    virtual TPart* CurrentPart() const = 0;
    virtual int PartyWorkIndex() const = 0;
    virtual TPartyWork* CurrentPartyWork() const = 0;
};

namespace kr {
void SetBillListsCurrent(TBillListsCurrent* Current);
TBillListsCurrent* BillListsCurrent();

// The refill state the three list classes share.
class TBillListState
{
public:
    explicit TBillListState(TkrDataType DataType) : FDataType(DataType) {}
    TkrDataType FillType() const { return static_cast<TkrDataType>(FDataType); }
    bool ReloadFlag() const { return FReloadFlag; }
    void SetReloadFlag() { FReloadFlag = true; }
    bool FillingFlag() const { return FFillingFlag; }

protected:
    // Refills through the bill when forced or stale, never while filling;
    // both flags are cleared however the fill ends.
    void FillList(TkrList& List, bool Force);

private:
    uint8_t FDataType;
    bool FReloadFlag = false;
    bool FFillingFlag = false;
};
} // namespace kr

class TkrBillList : public TkrList, public kr::TBillListState
{
public:
    explicit TkrBillList(TGridObject* AParent = nullptr, TkrDataType ListDataType = dtPartAtts,
                             bool OwnsObjects = false);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    TkrBillList* Fill(bool Force)
    {
        FillList(*this, Force);
        return this;
    }
};

class TkrBillAttList : public TAttendanceList, public kr::TBillListState
{
public:
    explicit TkrBillAttList(TGridObject* AParent = nullptr, TkrDataType ListDataType = dtPartAtts,
                             bool OwnsObjects = false);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    TkrBillAttList* Fill(bool Force)
    {
        FillList(*this, Force);
        return this;
    }
};

class TkrBillDisbList : public TDisbursementList, public kr::TBillListState
{
public:
    explicit TkrBillDisbList(TGridObject* AParent = nullptr, TkrDataType ListDataType = dtPartAtts,
                             bool OwnsObjects = false);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    TkrBillDisbList* Fill(bool Force)
    {
        FillList(*this, Force);
        return this;
    }
};
